// A player with no idea, let loose on a new, a middle and a late save under every behaviour of the ads. Built with the
// sanitizers, any fault of memory or arithmetic ends the run with a report; after it the saved state must hold no
// debt, and a sensible player must be able to reach the next level from wherever the monkey left the game, under the
// same ads. `long_monkey.sh` beside this file plays it for hours over many seeds.
#include <fmt/format.h>

#include <cstdlib>

#include "minigames/merge/merge_makeup_game.h"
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

/// A number whose default lies below zero uses that as "none", and may not lie below it; a float that is not a number
/// is a debt too.
template <class Number>
void noteDebt(const FunData& node, std::vector<std::string>& debts) {
    const auto note = [&](Number value, Number none) {
        if (!(value >= std::min(Number{0}, none))) debts.push_back(fmt::format("{}={}", node.key, value));
    };
    if (const auto* single = dynamic_cast<const TypeData<Number>*>(&node)) note(single->value(), single->defaultValue);
    if (const auto* list = dynamic_cast<const arrayF<Number>*>(&node)) {
        for (const Number value : list->listValues()) note(value, list->defaultValue);
    }
}

/// Every saved number below zero, as "key=value".
std::vector<std::string> debtsBelow(const FunData& node, std::vector<std::string> debts = {}) {
    noteDebt<int>(node, debts);
    noteDebt<std::int64_t>(node, debts);
    noteDebt<float>(node, debts);
    for (const auto& child : node.getChilds()) debts = debtsBelow(*child, std::move(debts));
    return debts;
}

enum class Stage { New, Middle, Late };

struct Case {
    Stage stage;
    StandIns::Ads ads;
};

class Saved : public HubPlay {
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

class Monkey : public Saved, public testing::WithParamInterface<Case> {};

TEST_P(Monkey, PlaysOnWithoutAFaultLeavesNoDebtAndTheBotCanGoOn) {
    advanceTo(GetParam().stage);
    options.seed = monkeySeed();
    launch();
    StandIns::behaviour().ads = GetParam().ads;
    finishSplash();
    playtest::monkey(game(), monkeySeconds());

    EXPECT_THAT(debtsBelow(data().dataGroup), testing::IsEmpty());
    EXPECT_GE(user().level(), 1);

    // Whatever the monkey left open, a sensible player must still find her way to the next level, with the ads as
    // they were for the monkey.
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

/// A popup for which she has no answer she plays on under, as it may belong to the game in hand; but one left open,
/// such as the merge board's guide, she closes by its own way out in the end.
TEST_F(Saved, ThePopupsThatTheBotDoesNotKnowSheClosesInTheEnd) {
    launch();
    finishSplash();
    game().play(Game::MergeMakeup);
    game().untilMode(Game::MergeMakeup);
    game().wait(kSettle);
    const std::vector<Node*> cells = playtest::findVisible("MergeMakeupGame/poolCell");
    const auto item = std::ranges::find_if(cells, [](Node* cell) { return cell->get<MergeMakeupCell>()->hasItem(); });
    ASSERT_NE(item, cells.end()) << "the board holds nothing to look up";
    game().tap(playtest::centerOf(**item));
    game().click("btnInfo");
    game().until("UIPopupMergeGuide/btnClose");

    const int next = user().level() + 1;
    EXPECT_NO_THROW(playtest::bot(game(), next));
    EXPECT_GE(user().level(), next);
}

/// Wherever a player is sent, with no ads to be had, a sensible player finds her way on to the next level.
class LeftIn : public Saved, public testing::WithParamInterface<Game> {};

TEST_P(LeftIn, AnyModeTheBotGoesOnToTheNextLevelWithNoAds) {
    advanceTo(Stage::Middle);
    launch();
    StandIns::behaviour().ads = StandIns::Ads::Empty;
    finishSplash();
    game().play(GetParam());
    game().untilMode(GetParam());

    const int next = user().level() + 1;
    EXPECT_NO_THROW(playtest::bot(game(), next));
    EXPECT_GE(user().level(), next);
}

std::vector<Game> everyMode() {
    std::vector<Game> modes;
    for (int mode = static_cast<int>(Game::Intro); mode <= static_cast<int>(Game::HairRemoveGame); ++mode) {
        modes.push_back(static_cast<Game>(mode));
    }
    return modes;
}

INSTANTIATE_TEST_SUITE_P(Mode, LeftIn, testing::ValuesIn(everyMode()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace ringlight
