// The entrance and exit that the game's popups share, and the variant that slides in from the right.
#include "framework/views/ui_manager.h"
#include "hub_fixture.h"
#include "screens/live/boosts/boosts.h"
#include "screens/tasks/ui_popup_task.h"

namespace ringlight {
namespace {

class Popups : public HubPlay {
protected:
    void SetUp() override {
        launch();
        player(1, 0, 0);
        openHub();
    }

    bool shown(const char* popup) { return game().sees(popup); }
    const Node& node(const std::string& path) { return game().node(path); }
};

/// A frame, and the frame in which a tween ends.
constexpr double kFrames = 2.5 / 60;

TEST_F(Popups, APopupGrowsInOverAFadingBackdropAndOnlyThenStartsWhatWaitsForIt) {
    // The free offer points at its button once it stands.
    uiManager().showPopup<UIPopupAutoTap>();
    game().frame();
    EXPECT_LT(node("UIPopupAutoTap/view").scale.x, 0.1f);
    game().wait(0.15f);
    EXPECT_NEAR(node("UIPopupAutoTap/darkBackground").get<Image>()->color.a, 120.0f / 255, 0.01f);
    EXPECT_FALSE(game().sees("poolHand"));
    EXPECT_NEAR(secondsUntil([this] { return game().sees("poolHand"); }), 0.35 - 0.15, kFrames);
    EXPECT_FLOAT_EQ(node("UIPopupAutoTap/view").scale.x, 1);

    // Sent back, it shrinks and closes itself once.
    game().back();
    EXPECT_NEAR(secondsUntil([this] { return !shown("UIPopupAutoTap"); }), 0.35, kFrames);
    EXPECT_FALSE(uiManager().hasPopup());
}

TEST_F(Popups, ThePlainPopupLeavesAtOnceWhileItGrowsAndTheSlidingOneFinishesComingFirst) {
    uiManager().showPopup<UIPopupAutoTap>();
    game().wait(0.1f);
    // Grown less than half way, it shrinks from its full size; and what waited for the entrance never starts.
    ASSERT_LT(node("UIPopupAutoTap/view").scale.x, 0.5f);
    game().back();
    game().frame();
    EXPECT_GT(node("UIPopupAutoTap/view").scale.x, 0.8f);
    game().untilGone("UIPopupAutoTap");
    game().wait(0.5f);
    EXPECT_FALSE(game().sees("poolHand"));

    uiManager().showPopup<UIPopupTask>();
    game().wait(0.1f);
    game().back();
    game().wait(0.5f);
    EXPECT_TRUE(shown("UIPopupTask"));
    EXPECT_FLOAT_EQ(node("UIPopupTask/view").position.x, 0);
    game().back();
    EXPECT_NEAR(secondsUntil([this] { return !shown("UIPopupTask"); }), 0.35, kFrames);
}

}  // namespace
}  // namespace ringlight
