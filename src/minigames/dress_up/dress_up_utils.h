// Dresses the dress-up model: one outfit number a part, or her plain clothes where none has been chosen yet.
#pragma once

#include <array>

#include "engine/figure/figure.h"

namespace ringlight::inline vantora {

class DressUpUtils {
public:
    static constexpr int kParts = 6;
    /// In turn order: make-up, hair, top, bottom, accessories, shoes. "{0}" is the outfit number.
    static constexpr std::array<std::string_view, kParts> config{
        "Face/{0}-Face", "Hair/{0}-Hair", "Upper/{0}-Top", "Bottom/{0}-Bottom", "Accessories/{0}-Accessories",
        "Shoe/{0}-Shoe"};
    static inline std::array<std::string, kParts> defaultSuit;

    static void buildDefaultSkin();
    /// A number of 0 or less wears the part's default. Names the figure lacks are skipped.
    static void buildSkin(Figure& skeleton, const std::array<int, kParts>& numbers);
};

}  // namespace ringlight::inline vantora
