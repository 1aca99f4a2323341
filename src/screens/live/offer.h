// What the offers that interrupt a stream have in common.
#pragma once

#include <initializer_list>

#include "engine/scene/node.h"

namespace ringlight {

/// Keeps an offer's buttons away for a moment, so that a player who is busy tapping does not answer by accident.
inline void revealAnswersLate(std::initializer_list<Node*> buttons) {
    constexpr float kDelaySeconds = 1;
    constexpr float kGrowSeconds = 0.25f;
    for (Node* button : buttons) {
        button->killTweens();
        button->scaleTo(1, kGrowSeconds).from(0.0f).delay(kDelaySeconds);
    }
}

}  // namespace ringlight
