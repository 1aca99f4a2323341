/*
 * Converts modes to names and back through one table indexed by the mode's number, and starts
 * background music while noting its name.
 */
#include "game/modes.h"

#include <algorithm>
#include <array>

#include "engine/core/run_state.h"
#include "framework/audio/audio_manager.h"

namespace ringlight {
namespace {

// Must follow the order of the enum, as a name's position is its mode's number.
constexpr auto kNames = std::to_array<std::string_view>({
    "None",     "Intro",        "Main",        "LiveStream", "DressUp",      "Acness",       "WashHair",
    "WashFace", "Bath",         "MergeMakeup", "Equip",      "BowlingIntro", "Bowling",      "Tinder",
    "Mukbang",  "MukbangFreak", "IceCream",    "AntSmasher", "ChoiceGame01", "ChoiceGame02", "HairRemoveGame",
});
// Checks the count, not the order. A mode added at the end of the enum must take the place of
// HairRemoveGame here.
static_assert(kNames.size() == static_cast<std::size_t>(Game::HairRemoveGame) + 1);

}  // namespace

std::string_view nameOf(Game game) {
    // A number past the last mode throws instead of reading outside the table.
    return kNames.at(static_cast<std::size_t>(game));
}

std::optional<Game> gameNamed(std::string_view name) {
    // The match is exact, case included; "None" is found like the others, and only an unknown name
    // gives no value.
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Game>(found - kNames.begin());
}

void playBgMusic(std::string_view name) {
    bgMusic = name;
    audioManager().playMusic(name);
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(currentGame, showBtnLivestreamOnHome, bgMusic);

}  // namespace ringlight
