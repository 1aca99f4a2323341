// The bathroom: each variant won by the pointer, the wrong tool, and the skip.
#include "minigames/cleaning/clean_game.h"
#include "makeover_fixture.h"

namespace ringlight {
namespace {

struct Variant {
    Game mode;
    const char* target;
    bool marksAcness, marksBath;
};

class Cleaning : public MakeoverPlay, public testing::WithParamInterface<Variant> {
protected:
    CleanGame& cleaning() { return *game().node("CleanGame").get<CleanGame>(); }
};

TEST_P(Cleaning, IsWonByThePointerPaysOnceAndMarksOnlyItsOwnFlag) {
    const Variant variant = GetParam();
    startIn(variant.mode);
    playtest::playToolGame(game(), variant.target);
    EXPECT_EQ(cleaning().currentStep, CleanGame::kSteps);
    claimOnce(variant.mode);
    const TutGroup& seen = GameData::instance->tutGroup;
    EXPECT_EQ(seen.doneAcness.value(), variant.marksAcness);
    EXPECT_EQ(seen.doneBath.value(), variant.marksBath);
    EXPECT_FALSE(seen.doneWashHair.value());
}

INSTANTIATE_TEST_SUITE_P(Variants, Cleaning,
                         testing::Values(Variant{Game::Acness, "faceTarget", true, false},
                                         Variant{Game::WashFace, "faceTarget", false, false},
                                         Variant{Game::Bath, "bodyTarget", false, true}),
                         [](const auto& info) { return std::string(nameOf(info.param.mode)); });

}  // namespace
}  // namespace ringlight
