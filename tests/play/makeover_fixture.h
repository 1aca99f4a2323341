// The fixture of the makeover games' tests: a new player who is asked for one game, and its reward.
#pragma once

#include "game/economy/formulas.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "playtest/makeover_moves.h"
#include "support/play_test.h"

namespace ringlight {

class MakeoverPlay : public PlayTest {
protected:
    /// A new player, in the game once its wipe has gone.
    void startIn(Game mode) {
        launch();
        finishSplash();
        playNext(mode);
    }
    /// From wherever the game is.
    void playNext(Game mode) {
        game().play(mode);
        game().untilMode(mode);
    }

    static std::int64_t wallet(Currency::Type type) { return GameData::instance->currency.get(type); }

    /// Claims the popup's single reward and checks that exactly that was paid, and that the stream comes back.
    void claimOnce(Game mode) {
        game().until("UIPopupMiniGameReward/btnClaim");
        const std::int64_t money = wallet(Currency::Type::Money);
        const std::int64_t subs = wallet(Currency::Type::Sub);
        listenForModes();
        game().click("UIPopupMiniGameReward/btnClaim");
        EXPECT_EQ(wallet(Currency::Type::Money) - money, LogicGeneral::calcMiniGameMoneyReward(mode, 1));
        EXPECT_EQ(wallet(Currency::Type::Sub) - subs, LogicGeneral::calcMiniGameSubReward());
        EXPECT_EQ(asked, std::vector{Game::LiveStream});
        game().untilMode(Game::LiveStream);
    }

    /// Records every mode asked for from now on.
    void listenForModes() {
        asked.clear();
        listener.subscribe<EventPlayGame>([this](EventPlayGame e) { asked.push_back(e.game); });
    }

    std::vector<Game> asked;

private:
    Object listener;
};

}  // namespace ringlight
