#include "pack/job.h"

#include "engine/assets/bundle_name.h"
#include "pack/steps.h"

namespace ringlight::pack {

void packAll(Job& job, const Path& assets) {
    packBuiltin(job);
    packArt(job);
    packWardrobe(job);
    packFigures(job);
    packTemplates(job);
    packTexts(job);
    packSound(job);

    const Path bundles = assets / "Android";
    job.atlas.write(bundles / encBundleName("atlas"));
    job.ui.write(bundles / encBundleName("ui"));
    job.text.write(bundles / encBundleName("text"));
    job.audio.write(bundles / encBundleName("audio"));
    job.builtin.write(assets / "builtin.zip");
}

}  // namespace ringlight::pack
