/*
 * Runs the seven steps in a fixed order on one Job, then writes its five bundles. Later steps may
 * rely on what earlier ones left in the Job, so the order matters, and no bundle is written here
 * until the last step has returned.
 */
#include "pack/job.h"

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_name.h"
#include "pack/steps.h"

namespace ringlight::pack {

namespace {

/// Each bundle that the game loads by name says which it is.
void writeNamed(BundleWriter& bundle, std::string_view name, const Path& folder) {
    const Path file = folder / encBundleName(name);
    // The name has to go in before the write below, or the file would lack it.
    bundle.add(std::string(Bundle::kNameEntry), std::string(name), file);
    bundle.write(file);
}

}  // namespace

void packAll(Job& job, const Path& assets) {
    packBuiltin(job);
    packArt(job);
    packWardrobe(job);
    packFigures(job);
    packTemplates(job);
    packTexts(job);
    packSound(job);

    const Path bundles = assets / "Android";
    writeNamed(job.atlas, "atlas", bundles);
    writeNamed(job.ui, "ui", bundles);
    writeNamed(job.text, "text", bundles);
    writeNamed(job.audio, "audio", bundles);
    job.builtin.write(assets / "builtin.zip");
}

}  // namespace ringlight::pack
