// The player's state on the real tables, with no screens around it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "support/bundles.h"

namespace ringlight {

class GameStateTest : public testing::Test {
protected:
    using enum Currency::Type;

    GameStateTest() {
        using namespace std::chrono_literals;
        WallClock::set(std::chrono::local_days(2027y / 1 / 5) + 10h);
        Random::seed(1);
        mountBundle("text");
        JsonData::load(true);
        startFrom("");
    }
    /// The state, the tables and the clock are the run's: the next test starts as a new run does.
    ~GameStateTest() override {
        Stage::shutDown();
        Preferences::instance().close();
    }

    /// Starts again with only what has been committed.
    static void restart() { GameData::create(true); }
    static void startFrom(const std::string& save) {
        Preferences::instance().setString("g", save);
        restart();
    }
    /// The committed text of a key.
    static std::string saved(std::string_view key) { return DataSaver("g").get(key); }

    /// Runs the economy's tick in frames that add up exactly.
    static void stream(float seconds) {
        constexpr float kFrame = 1.0f / 64;
        for (float left = seconds; left > 0; left -= kFrame) {
            Time::advance(kFrame, false);
            data().update();
        }
    }

    static JsonData& tables() { return *JsonData::instance; }
    static GameData& data() { return *GameData::instance; }
    static UserGroup& user() { return data().userGroup; }
    static Currency& wallet() { return data().currency; }

    /// For a test's own subscriptions.
    Object listener;
};

}  // namespace ringlight
