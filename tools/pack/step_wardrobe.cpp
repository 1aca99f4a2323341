/*
 * Packs the wardrobe's drawings into atlases and leaves its skins in job.figureParts, which
 * packFigures reads, so it has to run first.
 */
#include "pack/steps.h"
#include "pack/wardrobe/catalogue.h"

namespace ringlight::pack {

void packWardrobe(Job& job) {
    if (!std::filesystem::exists(job.content / "wardrobe")) return;
    Wardrobe wardrobe = readWardrobe(job.content, job.cache);
    for (const auto& [name, drawings] : wardrobe.drawings) packAtlas(job, job.atlas, name, drawings);
    job.figureParts["streamer"].push_back(std::move(wardrobe.skins));
}

}  // namespace ringlight::pack
