// Where what floats beside the streamer goes while a guest shares her stream. She steps right to make room for the
// guest's card, and the income number and the gift bubbles keep their places about her, clear of her face.
#pragma once

#include "engine/core/geometry.h"
#include "game/streamer/streamer_character.h"

namespace ringlight::inline vantora {

/// On the live screen, how far she stands from her place alone.
inline constexpr float kBattleStep = (StreamerCharacter::kBesideGuestX - StreamerCharacter::kSoloX) * kPixelsPerUnit;
/// The income number goes with her, and higher, where her head is narrower than her hat's brim and the screen's
/// edge still leaves room for the number.
inline constexpr Vec2 kBattleIncomeShift{kBattleStep, 170};
/// The bubbles float low by her hip, beyond the hand she rests there.
inline constexpr Vec2 kBattleBubbleShift{30, -370};

}  // namespace ringlight::inline vantora
