// How each guest of a versus battle looks and sounds.
#pragma once

#include <array>

#include "game/economy/formulas.h"

namespace ringlight {

struct VersusGuest {
    const char* skin;
    const char* greeting;
};

inline const VersusGuest& versusGuest(ColabChar who) {
    static constexpr std::array<VersusGuest, 3> kGuests{{
        {"Cast/Ferosk", "098_whatisthat_Ferosk"},
        {"Cast/Tavrinex", "095_Tavrinex_01.mp3"},
        {"Cast/Halvorn", "097_Quenbol_01"},
    }};
    return kGuests.at(static_cast<std::size_t>(who));
}

}  // namespace ringlight
