/*
 * Adds JSON files to a bundle unchanged, after a trial parse that stops the packing at malformed
 * text.
 */
#include <nlohmann/json.hpp>

#include "pack/steps.h"

namespace ringlight::pack {

void addJson(const Path& folder, BundleWriter& bundle) {
    for (const Path& file : filesUnder(folder, ".json")) {
        std::string text = readFile(file);
        try {
            [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& error) {
            throw errorIn(file, error.what());
        }
        // The folder is dropped from the name, so tables and texts must not share a file name.
        bundle.add(file.filename(), std::move(text), file);
    }
}

void packTexts(Job& job) {
    addJson(job.content / "tables", job.text);
    addJson(job.content / "texts", job.text);
}

}  // namespace ringlight::pack
