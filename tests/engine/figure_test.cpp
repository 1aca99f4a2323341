/*
 * Parses a small puppet, plays animations on its tracks and compares bone positions in world units
 * with sums done by hand. Most tests call advance directly, so time moves by exact amounts and
 * adds up from one check to the next; one goes through Stage::step to cover frames and followers.
 * The rest cover callbacks, skins and the messages for faulty files.
 */
#include "engine/figure/figure.h"

#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// With a scale of 100 a rig unit is one world unit, so the body rests at (0, 10). Bones inside the
// Pair come twice, with R and L added to their names and the left one mirrored in x. A tilde
// before a pose name asks for its mirror image.
constexpr std::string_view kPuppet = R"(<Figure>
  <Rig scale="100" mix="0.5">
    <Bone name="body" pos="0 10"/>
    <Pair>
      <Bone name="arm" parent="body" pos="1 0"/>
      <Bone name="hand" parent="arm" pos="0 -2"/>
      <Bone name="foot" pos="1 0"/>
      <Bone name="thigh" parent="body" pos="1 0"/>
      <Bone name="shin" parent="thigh" pos="0 -5" length="5" reach="foot"/>
    </Pair>
    <Slot name="coat" bone="body"/>
    <Slot name="hat" bone="body"/>
  </Rig>
  <Skin name="plain"><Part slot="coat" sprite="grey"/><Part slot="hat" sprite="cap"/></Skin>
  <Skin name="smart"><Part slot="coat" sprite="red"/></Skin>
  <Pose name="point" body="x3" armR="90"/>
  <Animation name="slide" ease="Linear">
    <Key at="1" body="x10"/><Key at="2" body="y4"/>
    <Event at="1 0" name="step"/><Event at="2" name="stop"/>
  </Animation>
  <Animation name="toAndFro" length="2" ease="Linear"><Key at="1" body="x10"/></Animation>
  <Animation name="right"><Key at="0 1" pose="point"/></Animation>
  <Animation name="left"><Key at="0 1" pose="~point"/></Animation>
  <Animation name="lift"><Key at="0 1" body="y5"/></Animation>
  <Animation name="squat"><Key at="0" body="y-2" shinR="b1" shinL="b0"/></Animation>
  <Animation name="bob" length="4"><Wave body="y2 s1.5"/></Animation>
</Figure>)";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 1e-3f;
}

// The figure belongs to a node of the stage, so the reference is good until the destructor shuts
// the stage down, which also gives the next test an empty scene.
class FigureTest : public testing::Test {
protected:
    FigureTest() { figure.setData(std::make_shared<FigureData>(FigureData::parse(kPuppet))); }
    ~FigureTest() override { Stage::shutDown(); }

    Vec2 at(std::string_view bone) { return figure.boneWorldPosition(bone); }
    // Moves time on from where the last call left it, so a row of calls adds up.
    Vec2 bodyAfter(float seconds) {
        figure.advance(seconds);
        return at("body");
    }

    Figure& figure = Stage::scene().addChild("puppet").add<Figure>();
};

TEST_F(FigureTest, KeysCarryOverAndTheLastOneHolds) {
    figure.setAnimation(0, "slide", false);
    EXPECT_THAT(bodyAfter(0.5f), IsAt(5, 10));
    // At 1.5 s x keeps the 10 of the first key, which the second doesn't name, while y is halfway
    // to 4.
    EXPECT_THAT(bodyAfter(1), IsAt(10, 12));
    EXPECT_THAT(bodyAfter(9), IsAt(10, 14));
}

TEST_F(FigureTest, ALoopReturnsToItsFirstKeyAndWavesSwingAboutThePose) {
    figure.setAnimation(0, "toAndFro", true);
    figure.setAnimation(1, "bob", true);
    // The wave takes 4 s, so after 1 s it is at its peak of +2, after 2 s back in the middle and
    // after 3 s at -2, while the other track has x at 10, 0 and 10.
    EXPECT_THAT(bodyAfter(1), IsAt(10, 12));
    EXPECT_THAT(figure.boneLocalScale("body"), IsAt(1.5f, 1.5f));
    EXPECT_THAT(bodyAfter(1), IsAt(0, 10));
    EXPECT_THAT(bodyAfter(1), IsAt(10, 8));
}

TEST_F(FigureTest, AMirroredPoseSwapsSidesAndAnimationsMix) {
    figure.setAnimation(0, "right", true);
    figure.advance(1);
    // The body at x 3 puts the arm at (4, 10), and its quarter turn swings the hand from 2 below
    // to 2 beside it.
    EXPECT_THAT(at("handR"), IsAt(6, 10));
    figure.setAnimation(0, "left", true);
    // Half of the 0.5 s mix has passed, so x is midway between 3 and -3. After the other half the
    // left pose stands alone.
    EXPECT_THAT(bodyAfter(0.25f), IsAt(0, 10));
    figure.advance(0.25f);
    EXPECT_THAT(at("handL"), IsAt(-6, 10));
    EXPECT_THAT(at("handR"), IsAt(-2, 8));
}

TEST_F(FigureTest, KneesBendSidewaysOrForeshortenOverPlantedFeet) {
    figure.setAnimation(0, "squat", false);
    // The hip is at (1, 8) and the foot at (1, 0). Two lengths of 5 over a distance of 8 push the
    // knee out by 3, as 5 * 5 = 4 * 4 + 3 * 3. With b0 it stays on the straight line, halfway
    // down.
    EXPECT_THAT(at("shinR"), IsAt(4, 4));
    EXPECT_THAT(at("shinL"), IsAt(-1, 4));
}

TEST_F(FigureTest, AQueuedAnimationWaitsForTheEndOfTheRound) {
    figure.setAnimation(0, "toAndFro", true);
    figure.advance(2.5f);
    figure.addAnimation(0, "slide", false);
    // This makes 3.75 s, just short of the round's end at 4. One second later the queued animation
    // is 0.75 s in, past its mix, with x at 7.5.
    figure.advance(1.25f);
    EXPECT_EQ(figure.currentAnimation(), "toAndFro");
    EXPECT_THAT(bodyAfter(1), IsAt(7.5f, 10));
    EXPECT_EQ(figure.currentAnimation(), "slide");
}

TEST_F(FigureTest, AHigherTrackOverridesOnlyWhatItNamesUntilItIsEmptied) {
    figure.setAnimation(0, "right", true);
    figure.setAnimation(1, "lift", false);
    figure.addEmptyAnimation(1, 0);
    // Track 1 names only y, so x 3 still comes from track 0. Once the lift's 1 s is over, the
    // empty animation gives y back.
    EXPECT_THAT(bodyAfter(0.9f), IsAt(3, 15));
    EXPECT_THAT(bodyAfter(0.2f), IsAt(3, 10));
}

TEST_F(FigureTest, EventsAndCompletionsComeInOrderEachRoundAndEndWithTheirOwner) {
    std::vector<std::string> heard;
    auto owner = std::make_unique<Object>();
    figure.setAnimation(0, "slide", true)
        .onEvent(*owner, [&](const std::string& name) { heard.push_back(name); })
        .onComplete(*owner, [&] { heard.push_back("end"); });
    figure.advance(2.5f);
    owner.reset();
    figure.advance(2);
    // The 2.5 s hold steps at 0 and 1, the stop at 2 ahead of the completion, then the step that
    // opens the next round. Nothing is heard of the later 2 s because the owner is gone.
    EXPECT_THAT(heard, ElementsAre("step", "step", "stop", "end", "step"));
}

TEST_F(FigureTest, AReplacedAnimationNeverCompletesAndACallbackMayReplaceItsOwn) {
    figure.playThenLoop("lift", "bob").onComplete(figure, [] { ADD_FAILURE(); });
    figure.advance(0.9f);
    // The callback runs during advance and replaces the very animation that is completing, so the
    // track must stand being changed at that point.
    figure.setAnimation(0, "right", false).onComplete(figure, [this] { figure.setAnimation(0, "left", false); });
    figure.advance(1);
    figure.advance(5);
    EXPECT_EQ(figure.currentAnimation(), "left");
}

TEST_F(FigureTest, FramesMoveItByItsTimeScaleAndAFollowerKeepsUpInACanvasToo) {
    figure.node().setParent(Stage::scene().addChild("canvas").add<Canvas>().node());
    figure.node().setScale(2);
    Node& follower = figure.node().addChild("follower");
    follower.add<BoneFollower>().bone = "body";
    figure.setAnimation(0, "slide", false);
    figure.timeScale = 0;
    Stage::step(0.1f);
    figure.timeScale = 2;
    Stage::step(0.1f);
    // The first frame adds nothing and the second counts double, so 0.2 s have passed: (2, 10) in
    // the figure, doubled by the node's scale. The follower must have it in the same frame.
    EXPECT_THAT(follower.worldPosition(), IsAt(4, 20));
}

TEST_F(FigureTest, LaterSkinsWinAndUnknownOnesAreSkipped) {
    figure.setSkins({"plain", "missing", "smart"});
    std::vector<std::string> worn;
    for (const auto& [place, sprite] : figure.skin().sprites) worn.push_back(sprite);
    // The coat of "smart" covers that of "plain", which still supplies the hat.
    EXPECT_THAT(worn, ElementsAre("red", "cap"));
}

TEST(FigureFile, FaultsAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Animation name="a"><Key at="1" lidd="3"/></Animation>)", R"(<Animation a> <Key> cannot set "lidd")"},
        {R"(<Animation name="a"><Key at="1" lid="ajar"/></Animation>)", "ajar"},
        {R"(<Animation name="a"><Key at="1" ease="Wobbly"/></Animation>)", "Wobbly"},
        {R"(<Animation name="a" length="1"><Key at="2"/></Animation>)", "after its end"},
        {R"(<Pose name="p" pose="~p"/><Animation name="a"><Key at="1" pose="p"/></Animation>)", "part of itself"},
        {R"(<Skin name="s"><Part slot="hat" sprite="x"/></Skin>)", "hat"},
        {R"(<Skin name="s"/><Skin name="s"/>)", "twice"},
    };
    for (const auto& [body, complaint] : cases) {
        // The rig has one bone and no slots, so "lid" is known while "lidd" and "hat" are not.
        const auto xml = fmt::format(R"(<Figure><Rig><Bone name="lid" sprite="x"/></Rig>{}</Figure>)", body);
        EXPECT_THAT([&] { FigureData::parse(xml); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace ringlight
