// Reads the wardrobe's catalogue into the sprites and skins that it stands for.
#pragma once

#include "pack/drawing.h"

namespace ringlight::pack {

struct Wardrobe {
    /// By the name of their atlas.
    std::map<std::string, std::vector<Drawing>> drawings;
    /// A <Figure> document that holds the skins.
    std::string skins;
};

/// Fails, naming the catalogue, on an unknown id, an incomplete outfit, or neighbouring sets that share a shape.
Wardrobe readWardrobe(const Path& content, const Cache& cache);

}  // namespace ringlight::pack
