// The whole game played to its end by the bot, from an empty folder and by the pointer alone: the story to its last
// step, every minigame met on the way, under every behaviour of the ads.
#include <fstream>
#include <set>

#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "platform/stand_ins/stand_ins.h"
#include "playtest/bot.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

/// The last story step asks for level 50; the day after it she has surely bought it.
constexpr int kPastTheLastStep = 51;

/// Every mode that a viewer's invitation can lead to, by the name that its completion is reported under.
const std::set<std::string> kMinigames{"DressUp",      "WashHair", "Acness",         "WashFace", "Bath",      "Mukbang",
                                       "MukbangFreak", "IceCream", "HairRemoveGame", "Bowling",  "AntSmasher"};

class Bot : public PlayTest, public testing::WithParamInterface<StandIns::Ads> {
protected:
    /// The games whose completion was reported.
    std::set<std::string> minigamesWon() const {
        std::set<std::string> won;
        std::ifstream events(options.app.dataFolder / "analytics.jsonl");
        for (std::string line; std::getline(events, line);) {
            for (const std::string& game : kMinigames) {
                if (line.find("\"event\":\"" + game + "_complete\"") != std::string::npos) won.insert(game);
            }
        }
        return won;
    }
};

TEST_P(Bot, PlaysFromAnEmptyFolderToTheLastStoryStepMeetingEveryMinigame) {
    StandIns::behaviour().ads = GetParam();
    launch();
    const playtest::BotRun run = playtest::bot(game(), kPastTheLastStep);
    // Where ads are to be had, every one that she sat through paid; where they close early or fail to show, she
    // noticed and played on without them.
    const bool adsFail = GetParam() == StandIns::Ads::CloseEarly || GetParam() == StandIns::Ads::FailDisplay;
    EXPECT_EQ(run.adsLetHerDown, adsFail);

    const GameData& data = *GameData::instance;
    EXPECT_EQ(data.userGroup.level(), kPastTheLastStep);
    for (const ProgressData& step : JsonData::instance->progressStory) {
        if (step.Type != static_cast<int>(ProgressType::Story)) continue;
        EXPECT_TRUE(data.progressGroup.isQuestComplete(step)) << step.Name;
    }
    EXPECT_EQ(minigamesWon(), kMinigames);
    for (const auto type : {Currency::Type::Money, Currency::Type::Sub, Currency::Type::Diamond}) {
        EXPECT_GE(data.currency.get(type), 0);
    }
}

std::string nameOf(const testing::TestParamInfo<StandIns::Ads>& info) {
    static constexpr const char* kNames[]{"WithAds", "WithNoAds", "WithAdsClosedEarly", "WithAdsFailingToShow"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ads, Bot,
                         testing::Values(StandIns::Ads::Fill, StandIns::Ads::Empty, StandIns::Ads::CloseEarly,
                                         StandIns::Ads::FailDisplay),
                         nameOf);

}  // namespace
}  // namespace ringlight
