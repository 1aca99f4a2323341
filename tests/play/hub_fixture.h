// The fixture of the hub's play tests: a player set up in the loaded save, then the hub, played by the pointer.
#pragma once

#include "game/state/game_data.h"
#include "support/play_test.h"

namespace ringlight {

inline GameData& data() {
    return *GameData::instance;
}
inline Currency& wallet() {
    return data().currency;
}
inline UserGroup& user() {
    return data().userGroup;
}
inline TutGroup& seen() {
    return data().tutGroup;
}

class HubPlay : public PlayTest {
protected:
    using enum Currency::Type;

    /// A rewarded ad of the stand-in plays this long, and pays.
    static constexpr float kAdSeconds = 4;
    /// Long enough for a popup's entrance or exit.
    static constexpr float kSettle = 0.5f;

    /// Sets the player up in the loaded save, before the splash ends, and commits it.
    static void player(int level, std::int64_t money, std::int64_t diamonds, std::int64_t subs = 0) {
        user().setLevel(level);
        seen().tutPlayGame.setValue(true);
        wallet().set(Money, money).set(Diamond, diamonds).set(Sub, subs);
        data().save();
    }

    /// Plays through the splash into the hub, which is the first mode of a player who has seen the story.
    void openHub() {
        finishSplash();
        game().untilMode(Game::Main);
        game().wait(kSettle);
    }

    /// Waits through a rewarded ad of the stand-in.
    void watchAd() { game().wait(kAdSeconds); }
};

}  // namespace ringlight
