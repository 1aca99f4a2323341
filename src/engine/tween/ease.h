// The curves along which things move.
#pragma once

#include <string_view>

namespace ringlight {

// Each family comes as In, Out and InOut, in that order; `eased` relies on it.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far a move has come at time t; both run from 0 to 1, though some curves overshoot.
float eased(Ease ease, float t);

/// Reads a name as spelled above; throws on any other.
void parseValue(std::string_view text, Ease& ease);

}  // namespace ringlight
