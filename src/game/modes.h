// The game's modes, which of them is running, and the music that goes with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringlight {

/// The numbers are in the save, as the side-quest rotation.
enum class Game {
    None,
    Intro,
    Main,
    LiveStream,
    DressUp,
    Acness,
    WashHair,
    WashFace,
    Bath,
    MergeMakeup,
    Equip,
    BowlingIntro,
    Bowling,
    Tinder,
    Mukbang,
    MukbangFreak,
    IceCream,
    AntSmasher,
    ChoiceGame01,
    ChoiceGame02,
    HairRemoveGame,
};

/// The enumerator's own spelling, as analytics events and ad placements carry it.
std::string_view nameOf(Game game);
std::optional<Game> gameNamed(std::string_view name);

/// Set by the game switch while the screen is covered; `None` until the first switch.
inline Game currentGame = Game::None;

/// Whether the hub should offer a way back to the stream. Claiming the level-up clears it; nothing reads it yet.
inline bool showBtnLivestreamOnHome = false;

/// The name of the background track; empty when there is none.
inline std::string bgMusic;

/// The one way to start background music: it loops, in place of the track before.
void playBgMusic(std::string_view name);

}  // namespace ringlight
