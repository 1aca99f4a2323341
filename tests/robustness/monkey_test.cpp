// A player with no idea, let loose on a new, a middle and a late save under every behaviour of the ads. Built with the
// sanitizers, any fault of memory or arithmetic ends the run with a report; after it the wallet must hold no debt,
// and a sensible player must be able to reach the next level from wherever the monkey left the game.
#include <cstdlib>

#include "platform/stand_ins/stand_ins.h"
#include "play/hub_fixture.h"
#include "playtest/bot.h"
#include "playtest/monkey.h"

namespace ringlight {
namespace {

/// Game seconds a case plays; `RINGLIGHT_MONKEY_SECONDS` lengthens a run by hand.
float monkeySeconds() {
    const char* asked = std::getenv("RINGLIGHT_MONKEY_SECONDS");
    return asked ? std::strtof(asked, nullptr) : 20;
}

std::uint64_t monkeySeed() {
    const char* asked = std::getenv("RINGLIGHT_MONKEY_SEED");
    return asked ? std::strtoull(asked, nullptr, 10) : 1;
}

enum class Stage { New, Middle, Late };

struct Case {
    Stage stage;
    StandIns::Ads ads;
};

class Monkey : public HubPlay, public testing::WithParamInterface<Case> {
protected:
    /// A player some way into the story, written through the state itself, as the game would have saved her.
    void advanceTo(Stage stage) {
        if (stage == Stage::New) return;
        const bool late = stage == Stage::Late;
        inEarlierRun([&] {
            launch();
            TutGroup& tutorials = seen();
            for (const auto& flag : tutorials.getChilds()) {
                if (auto* done = dynamic_cast<boolF*>(flag.get())) done->setValue(true);
            }
            user().chapter.setValue(late ? kLastChapter : 3);
            player(late ? 40 : 12, late ? 50'000'000 : 40'000, late ? 900 : 60, late ? 2'000'000 : 3'000);
        });
    }
};

TEST_P(Monkey, PlaysOnWithoutAFaultLeavesNoDebtAndTheBotCanGoOn) {
    advanceTo(GetParam().stage);
    options.seed = monkeySeed();
    launch();
    StandIns::behaviour().ads = GetParam().ads;
    finishSplash();
    playtest::monkey(game(), monkeySeconds());

    using enum Currency::Type;
    for (const Currency::Type type : {Sub, Money, Diamond, Exp, Ticket}) {
        EXPECT_GE(wallet().get(type), 0) << "entry " << static_cast<int>(type) << " of the wallet";
    }
    EXPECT_GE(user().level(), 1);

    // Whatever the monkey left open, a sensible player must still find her way to the next level. She plays with the
    // ads filled: the monkey's ad behaviour is there to unsettle the game, not her.
    StandIns::behaviour().ads = StandIns::Ads::Fill;
    const int next = user().level() + 1;
    EXPECT_NO_THROW(playtest::bot(game(), next));
    EXPECT_GE(user().level(), next);
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    static constexpr const char* kStages[]{"New", "Middle", "Late"};
    static constexpr const char* kAds[]{"Fill", "Empty", "CloseEarly", "FailDisplay"};
    return std::string(kStages[static_cast<int>(info.param.stage)]) + kAds[static_cast<int>(info.param.ads)];
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const Stage stage : {Stage::New, Stage::Middle, Stage::Late}) {
        for (const auto ads :
             {StandIns::Ads::Fill, StandIns::Ads::Empty, StandIns::Ads::CloseEarly, StandIns::Ads::FailDisplay}) {
            cases.push_back({stage, ads});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryStageAndAdBehaviour, Monkey, testing::ValuesIn(everyCase()), nameOf);

}  // namespace
}  // namespace ringlight
