/*
 * Drives the running game to check the popup stack, the timing of the transition wipe and the
 * tutorial hands. The fixture launches it, finishes the splash and waits for Main mode before a
 * test touches the UI. The arithmetic of fitting the screen needs none of that and is called
 * directly.
 */
#include "framework/controls/my_button.h"
#include "framework/fitting/screen_fitting.h"
#include "minigames/shared/reward_popup.h"
#include "screens/hub/ui_scene_menu.h"
#include "screens/transitions/wipe.h"
#include "screens/tutorial/soft_tutorial.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

class ScreenManager : public PlayTest {
protected:
    void SetUp() override {
        launch();
        finishSplash();
        game().play(Game::Main);
        game().untilMode(Game::Main);
    }
};

TEST_F(ScreenManager, ThePopupStackKeepsOneEntryAViewAndTheBackgroundGoesWithItsTop) {
    UIManager& ui = uiManager();
    UIPopup& a = ui.showPopup<UIPopupMiniGameReward>();
    UIPopup& b = ui.showPopup<UIViewTransistion>();
    // Asking for a view that is already open returns the same object and lifts it to the top,
    // where its node becomes the last sibling.
    EXPECT_EQ(&ui.showPopup<UIPopupMiniGameReward>(), &a);
    EXPECT_EQ(ui.topPopup(), &a);
    EXPECT_EQ(a.node().parent()->children().back().get(), &a.node());

    // b now lies under a, so closing it leaves the background in place.
    b.close();
    EXPECT_TRUE(game().sees("popupBackground"));
    a.close();
    EXPECT_FALSE(game().sees("popupBackground"));
    EXPECT_FALSE(ui.hasPopup());

    // Closing keeps the view, disposing destroys it by the next frame. From then on a dangles and
    // only the Ref may be asked.
    const Ref<UIPopup> disposed = a;
    ui.disposeView<UIPopupMiniGameReward>();
    game().frame();
    EXPECT_FALSE(disposed);
    EXPECT_TRUE(ui.showPopup<UIPopupMiniGameReward>().isActive());
}

TEST_F(ScreenManager, TheWipeRunsOnlyItsLastStepAndOnTime) {
    std::vector<int> ran;
    auto& wipe = uiManager().showPopup<UIViewTransistion>(PopupLayer::Transition);
    wipe.setLoading([&] { ran.push_back(1); });
    game().wait(0.3f);
    // This replaces the waiting step, so 1 never runs. The new one runs in the frame after the
    // next 0.63 s, and the wipe has left the stack 0.65 s later.
    wipe.setLoading([&] { ran.push_back(2); });
    game().wait(0.63f);
    EXPECT_THAT(ran, testing::IsEmpty());
    game().frame();
    EXPECT_THAT(ran, testing::ElementsAre(2));
    game().wait(0.65f);
    EXPECT_FALSE(uiManager().hasPopup());
}

TEST_F(ScreenManager, AHandOnAPointGoesAtAnyPressAndOneOnAButtonOnlyWithThatButton) {
    MyButton& button = *uiManager().getActiveView<UISceneMenu>()->btnMergeMakeup;
    const UITutorialHand& onPoint = softTutorial().showTutAt(Vec2{0});
    const UITutorialHand& onButton = softTutorial().showTutAt(button);
    game().tap({540, 700});
    EXPECT_FALSE(onPoint.isActive());
    EXPECT_TRUE(onButton.isActive());

    // Hiding the button takes its hand along at once, without a frame between.
    button.setActive(false);
    EXPECT_FALSE(onButton.isActive());
    softTutorial().showTutAt(Vec2{0});
    uiManager().showPopup<UIPopupMiniGameReward>();
    // Opening a popup removes a hand on a point too.
    EXPECT_FALSE(game().sees("poolHand"));
}

TEST(ScreenFitting, TheMatchFollowsTheShapeOfTheScreen) {
    const std::pair<Vec2, float> cases[]{
        {{1200, 1600}, 1}, {{1080, 1920}, 0}, {{1500, 1000}, 0.625f}, {{900, 2100}, 0}};
    for (const auto& [screen, match] : cases) EXPECT_NEAR(CanvasController::matchFor(screen), match, 1e-5);
    EXPECT_EQ(ResolutionFixer().matchFor({1920, 1080}), 0);
    // 1920 x 1080 is 16:9 and gives 0; the wider 20:9 gives 1.
    EXPECT_EQ(ResolutionFixer().matchFor({2400, 1080}), 1);
}

}  // namespace
}  // namespace ringlight
