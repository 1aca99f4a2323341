/*
 * Packs each SVG sheet below a folder into an atlas named after the file's stem, using one shared
 * style read beforehand.
 */
#include "pack/sheet.h"
#include "pack/steps.h"

namespace ringlight::pack {

void addSheets(Job& job, const Path& folder, BundleWriter& bundle) {
    const std::string style = sharedStyle(job.content);
    for (const Path& file : filesUnder(folder, ".svg")) {
        packAtlas(job, bundle, file.stem(), readSheet(readFile(file), file, style));
    }
}

void packArt(Job& job) {
    addSheets(job, job.content / "art", job.atlas);
}

}  // namespace ringlight::pack
