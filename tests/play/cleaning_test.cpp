// The cleaning games: each variant in its room, won by the pointer; the wrong tool, and the skip.
#include "makeover_fixture.h"
#include "minigames/cleaning/clean_game.h"

namespace ringlight {
namespace {

struct Variant {
    Game mode;
    const char* target;
    // The flags expected to be set after a win. Washing the face sets neither, so its row has
    // false twice.
    bool marksAcness, marksBath;
    /// Where a player holds the second tool, in points of the screen from the middle of its target.
    Vec2 secondFrom;
};

// Every test here runs once per Variant, and starts its own mode with startIn before it touches
// the game's nodes.
class Cleaning : public MakeoverPlay, public testing::WithParamInterface<Variant> {
protected:
    CleanGame& cleaning() { return *game().node("CleanGame").get<CleanGame>(); }
};

TEST_P(Cleaning, IsWonByThePointerPaysOnceAndMarksOnlyItsOwnFlag) {
    const Variant variant = GetParam();
    startIn(variant.mode);
    playtest::playToolGame(game(), variant.target);
    // currentStep counts the steps finished, so it equals kSteps only when the last one is done.
    EXPECT_EQ(cleaning().currentStep, CleanGame::kSteps);
    claimOnce(variant.mode);
    const TutGroup& seen = GameData::instance->tutGroup;
    EXPECT_EQ(seen.doneAcness.value(), variant.marksAcness);
    EXPECT_EQ(seen.doneBath.value(), variant.marksBath);
    // No variant may set the hair-washing flag, so this is expected false for all three.
    EXPECT_FALSE(seen.doneWashHair.value());
}

TEST_P(Cleaning, EachToolReachesItsTargetFromWhereAPlayerWouldHoldIt) {
    const Variant variant = GetParam();
    startIn(variant.mode);
    const Vec2 target = playtest::centerOf(game().node(variant.target));
    // Indexed by step: the first tool is held right on the target, the second at the variant's
    // offset. For Bath that is 240 to the side and 260 the other way along y. A third step would
    // need a third entry here.
    const Vec2 holds[]{{0, 0}, variant.secondFrom};
    for (int step = 0; step < CleanGame::kSteps; ++step) {
        SCOPED_TRACE(step);
        // The steps count from 0 but the tools from look[1], so step 0 takes look[1] and step 1
        // takes look[2].
        game().press(playtest::centerOf(game().node(fmt::format("toolGroup/look[{}]", step + 1))));
        game().move(target + holds[step]);
        // The pointer stays down and still while the step runs; it is released only after the step
        // has moved on or six seconds have passed.
        EXPECT_TRUE(game().waitFor([&] { return cleaning().currentStep > step; }, 6));
        game().release();
        game().wait(1);
    }
}

// Each variant has a place of its own, not the same bathroom three times, and a pose of its own until she is clean.
TEST_P(Cleaning, PlaysInItsOwnRoomAndHoldsItsPoseUntilSheIsClean) {
    const Variant variant = GetParam();
    startIn(variant.mode);
    for (const Game other : {Game::Acness, Game::WashFace, Game::Bath}) {
        // Exactly one of the three rooms may be visible, the one named after the mode being
        // played.
        EXPECT_EQ(game().sees(fmt::format("rooms/{}", nameOf(other))), other == variant.mode) << nameOf(other);
    }
    Figure& streamer = *game().node("playerAnimation").get<Figure>();
    // The pose plays on track 1, above the base animation. The name is copied because the message
    // below still needs it after the track has changed.
    const std::string pose(streamer.currentAnimation(1));
    EXPECT_FALSE(pose.empty());
    playtest::playToolGame(game(), variant.target);
    game().wait(1);
    // An empty track 1 means the pose was let go; the cheer is then looked for on the base track.
    EXPECT_EQ(streamer.currentAnimation(1), "") << "she lets go of " << pose << " to cheer";
    EXPECT_EQ(streamer.currentAnimation(), "happy");
}

// The shower rinses from above and to the right, pouring down; the sponge wipes her face.
INSTANTIATE_TEST_SUITE_P(Variants, Cleaning,
                         testing::Values(Variant{Game::Acness, "faceTarget", true, false, {0, 0}},
                                         Variant{Game::WashFace, "faceTarget", false, false, {200, -280}},
                                         Variant{Game::Bath, "bodyTarget", false, true, {240, -260}}),
                         [](const auto& info) { return std::string(nameOf(info.param.mode)); });

class CleaningTools : public MakeoverPlay {
protected:
    void SetUp() override { startIn(Game::Acness); }
    CleanGame& cleaning() { return *game().node("CleanGame").get<CleanGame>(); }
    Vec2 tool(int i) { return playtest::centerOf(game().node(fmt::format("groupTool01/look[{}]", i))); }
    Vec2 face() { return playtest::centerOf(game().node("faceTarget")); }
    Figure& streamer() { return *game().node("playerAnimation").get<Figure>(); }
};

TEST_F(CleaningTools, TheWrongToolSpraysNothingAndAngersHerAtEveryDrop) {
    constexpr int kSponge = 2;
    // Two drops show that her anger comes again with each wrong try, not just the first.
    for (int drop = 0; drop < 2; ++drop) {
        game().press(tool(kSponge));
        game().move(face());
        game().wait(1);
        // The tool is still held over her face here, so a count of zero means that it never began
        // to work.
        EXPECT_EQ(cleaning().useToolCount, 0);
        game().release();
        EXPECT_TRUE(game().sees("groupTool01/look[2]/viewNotMactched"));
        EXPECT_EQ(streamer().currentAnimation(), "angry");
        game().wait(0.2f);
    }
}

TEST_F(CleaningTools, AfterTheFirstStepTheHeldToolStopsAndTakingItAgainIsWrong) {
    constexpr int kBrush = 1;
    game().press(tool(kBrush));
    game().move(face());
    // The rest makes sense only once the first step is over, so the test stops here if it is not.
    ASSERT_TRUE(game().waitFor([this] { return cleaning().currentStep == 1; }, 10));
    game().wait(1);
    // The brush has not been released yet: the end of the step itself must stop it and ask for the
    // next tool.
    EXPECT_EQ(cleaning().useToolCount, 0);
    EXPECT_TRUE(cleaning().requestNextTool);
    game().release();
    game().wait(1);

    // The same brush was right for step 0 and is wrong for step 1, so the second try must count as
    // a mistake.
    game().press(tool(kBrush));
    game().move(face());
    game().wait(1);
    EXPECT_EQ(cleaning().useToolCount, 0);
    EXPECT_FALSE(cleaning().isUsingCorrectTool);
    game().release();
    EXPECT_TRUE(game().sees("groupTool01/look[1]/viewNotMactched"));
}

TEST_F(CleaningTools, APaidSkipShowsTheCleanFaceAtOnceAndTheRewardLater) {
    game().click("btnSkip");
    // The skip finishes every step at once, so the test waits for the full count and not for one
    // more step.
    ASSERT_TRUE(game().waitFor([this] { return cleaning().currentStep == CleanGame::kSteps; }, 10));
    EXPECT_EQ(streamer().currentAnimation(), "happy");
    EXPECT_FALSE(game().sees("btnBack"));
    game().wait(1.5f);
    // A second and a half after the clean face the reward is still held back; claimOnce follows
    // only after that.
    EXPECT_FALSE(game().sees("UIPopupMiniGameReward"));
    claimOnce(Game::Acness);
}

}  // namespace
}  // namespace ringlight
