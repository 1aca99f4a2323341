/*
 * Builds small canvases from markup, drives them with taps, swipes and wheel turns, and checks
 * what the controls report. Pointer positions are design pixels from the middle of the screen, y
 * up. A FreshStage opens each test, and frames are played where a result depends on layout or on
 * gliding.
 */
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/stage_test.h"

namespace ringlight {
namespace {

using namespace test;

TEST(HitTesting, OnlyAnUncoveredInteractableButtonIsClicked) {
    const FreshStage fresh;
    Node& root = stage(R"(<Canvas><CanvasGroup name="group"><Button name="button" size="200 200"/></CanvasGroup>
                          <PointerArea name="cover" stretch="both" active="false"/></Canvas>)");
    int clicks = 0;
    Button& button = *root.find("button")->get<Button>();
    button.setOnClick([&] { ++clicks; });
    // Applies a condition, taps the middle, undoes the condition and hands back the clicks
    // counted, resetting the count so that cases don't add up.
    const auto clicksWhile = [&](const std::function<void(bool)>& set) {
        set(true);
        tap({0, 0});
        set(false);
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(clicksWhile([](bool on) { Camera::main().node().position.x = on ? 30 : 0; }), 1);
    EXPECT_EQ(clicksWhile([&](bool on) { root.find("cover")->setActive(on); }), 0);
    EXPECT_EQ(clicksWhile([&](bool on) { button.setInteractable(!on); }), 0);
    EXPECT_EQ(clicksWhile([&](bool on) { root.find("group")->get<CanvasGroup>()->interactable = !on; }), 0);
    EXPECT_EQ(clicksWhile(Stage::setSuspended), 0);
    // The press starts on the button but ends at x 400, well past its edge at 100.
    swipe({0, 0}, {400, 0});
    EXPECT_EQ(clicks, 0);
}

TEST(ScrollView, ADragScrollsGlidesOnAndIsNoClick) {
    const FreshStage fresh;
    Node& root =
        stage(R"(<Canvas><ScrollView name="list" size="400 400"><Column name="content" fit="true" spacing="100">
        <Button name="first" size="400 400"/><Node size="400 2000"/><Button name="last" size="400 100"/>
        </Column></ScrollView></Canvas>)");
    ScrollView& list = *root.find("list")->get<ScrollView>();
    int clicks = 0;
    root.find("first")->get<Button>()->setOnClick([&] { ++clicks; });
    playFrames(1);
    // The content is 400 + 2000 + 100 plus two gaps of 100, so 2700 high; less the view's 400 that
    // leaves 2300.
    EXPECT_EQ(list.maxOffset(), 2300);

    swipe({0, -150}, {0, -50});
    EXPECT_NEAR(list.offset(), 110, 15);
    playFrames(120);
    EXPECT_GT(list.offset(), 180);
    tap({0, 250});  // on the first button, but outside the view
    EXPECT_EQ(clicks, 0);

    // Pulls far past the start; the list must come to rest at exactly 0.
    swipe({0, 150}, {0, -900});
    playFrames(120);
    EXPECT_EQ(list.offset(), 0);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);

    Input::postWheel(-1);
    playFrames(1);
    EXPECT_GT(list.offset(), 0);
    // Centring the last button would take 2650 - 200 = 2450, so the end of the list limits it.
    EXPECT_EQ(list.offsetCentering(*root.find("last")), list.maxOffset());
}

TEST(Slider, FollowsThePointerAndStopsAtItsEnds) {
    const FreshStage fresh;
    Slider& slider = *stage(R"(<Canvas><Slider name="s" size="400 80"><Node name="knob"/></Slider></Canvas>)")
                          .find("s")
                          ->get<Slider>();
    float reported = -1;
    slider.onValueChanged = [&](float value) { reported = value; };
    // The slider runs from -200 to 200, so -100 gives 100 / 400 = 0.25.
    tap({-100, 0});
    EXPECT_NEAR(reported, 0.25, 1e-4);
    swipe({0, 0}, {500, 300});
    EXPECT_EQ(reported, 1);
}

TEST(Canvas, AnchorsFollowATallScreenAndAWideWindowGetsBars) {
    const FreshStage fresh;
    Node& root = stage(R"(<Canvas><Grid name="grid" anchor="top" pivot="top" size="300 0" fit="true" columns="2"
                          cell="100" spacing="100"><Node/><Node active="false"/><Node/><Node name="third"/></Grid></Canvas>)");
    Screen::setWindowSize({540, 1200});
    playFrames(1);
    // The inactive node takes no cell, so this one opens the second row: x is -150 + 50, y is 100
    // + 100 + 50 below the top, at 100 pixels to a unit.
    EXPECT_NEAR(root.find("third")->worldPosition().x, -1, 1e-4);
    EXPECT_NEAR(root.find("third")->worldPosition().y, 12 - 2.5, 1e-4);

    Screen::setWindowSize({1600, 960});
    // The picture keeps 9:16, so 960 high is 540 wide, with bars of (1600 - 540) / 2 = 530.
    EXPECT_EQ(Screen::viewport(), (Rect{{530, 0}, {1070, 960}}));
    EXPECT_EQ(Screen::toDesign({530, 0}), (Vec2{-540, 960}));
}

}  // namespace
}  // namespace ringlight
