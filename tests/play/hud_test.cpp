// The top bar's counters, the overlay's bursts of a payment and pointing hands, and the highlight tutorial.
#include "engine/core/bus.h"
#include "engine/graphics/label.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "hub_fixture.h"
#include "screens/live/end_of_day/stream_prompts.h"
#include "screens/tutorial/highlight_tutorial.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight {
namespace {

class Hud : public HubPlay {
protected:
    // The order matters: the launch loads the save, the player is written into it while the splash
    // still runs, and the hub then opens on an empty wallet.
    void startInHub() {
        launch();
        player(1, 0, 0);
        openHub();
    }

    /// The largest scale of the counter's text over the next half second.
    float popOf(const std::string& counter) {
        const Node& text = game().node("topBar/" + counter + "/textValue");
        // Starts from the scale before the first frame, so a counter at rest returns exactly 1.
        float largest = text.scale.x;
        for (int frame = 0; frame < 30; ++frame) {
            game().frame();
            largest = std::max(largest, text.scale.x);
        }
        // The pop must be over within the 30 frames; otherwise its tail would be measured by the
        // next call as a pop of its own.
        EXPECT_FLOAT_EQ(text.scale.x, 1);
        return largest;
    }
};

TEST_F(Hud, ACounterPopsWhenItsAmountRisesButNotWhenItFallsNorOnItsFirstShowing) {
    startInHub();
    EXPECT_FLOAT_EQ(popOf("viewMoney"), 1);

    Currency& purse = wallet();
    for (const auto& [type, counter] : {std::pair{Money, "viewMoney"}, {Diamond, "viewDiamond"}, {Sub, "viewSub"}}) {
        SCOPED_TRACE(counter);
        // The rise of 50 is larger than the fall of 20 after it, so the amount never drops below
        // its start. The peak is sampled once a frame and may fall between two frames, hence the
        // tolerance around 1.2.
        purse.add(type, 50);
        EXPECT_NEAR(popOf(counter), 1.2f, 0.02f);
        purse.add(type, -20);
        EXPECT_FLOAT_EQ(popOf(counter), 1);
    }
    // A payment in one currency leaves the other counters still.
    purse.add(Money, 50);
    EXPECT_FLOAT_EQ(popOf("viewDiamond"), 1);
}

TEST_F(Hud, APaymentsBurstGoesBackToItsPoolThreeSecondsLater) {
    startInHub();
    for (const auto& [type, pool] :
         {std::pair{Money, "poolBlastMoney"}, {Diamond, "poolBlastDiamond"}, {Sub, "poolBlastSub"}}) {
        SCOPED_TRACE(pool);
        raise(EventCurrencyBlast{type});
        game().frame();
        EXPECT_TRUE(game().sees(pool));
        // With the frame above this is just short of three seconds, and the 0.2 below goes just
        // past them, so the two checks close in on the moment of return.
        game().wait(2.9f);
        EXPECT_TRUE(game().sees(pool));
        game().wait(0.2f);
        EXPECT_FALSE(game().sees(pool));
    }
    // Experience is no payment with a burst of its own. The money burst has gone by now, so seeing
    // it here could only come from this event.
    raise(EventCurrencyBlast{Exp});
    game().frame();
    EXPECT_FALSE(game().sees("poolBlastMoney"));
}

TEST_F(Hud, AModeChangeAndAnyPopupTakeAwayEveryHand) {
    startInHub();
    // Else the stream would point at its first tap.
    seen().tutTap.setValue(true);
    // With a count that stays and no condition for hiding, the hand does not end by itself, so its
    // disappearance below is the work of the mode change or the popup.
    const auto pointWithAHandThatStays = [] {
        UITutorialHand& hand = softTutorial().showTutAt(Vec2{0});
        hand.count = UITutorialHand::kStays;
        hand.actionCheckHide = nullptr;
    };
    pointWithAHandThatStays();
    game().wait(1);
    EXPECT_TRUE(game().sees("poolHand"));
    game().play(Game::LiveStream);
    game().untilMode(Game::LiveStream);
    EXPECT_FALSE(game().sees("poolHand"));

    // The mode change took the first hand, so the popup needs a new one to take away.
    pointWithAHandThatStays();
    game().frame();
    EXPECT_TRUE(game().sees("poolHand"));
    uiManager().showPopup<UIPopupPromptEndLive>();
    game().frame();
    EXPECT_FALSE(game().sees("poolHand"));
}

// Three showings of one popup: a short focused message, a long unfocused one, and a focused one
// that a mode change closes. The box found in the first is measured again in the second, so the
// test relies on the popup keeping its nodes between showings.
TEST_F(Hud, TheHighlightFitsItsBoxToItsMessageAndAnUnfocusedOneGoesAtThePress) {
    startInHub();
    const auto show = [](std::string_view message, bool focus) {
        auto& popup = uiManager().showPopup<UIPopupTutorial>(PopupLayer::Tut);
        if (focus) {
            popup.showFocusTut(Vec2{0}, message, UIPopupTutorial::Anchor::Center);
        } else {
            popup.showUnfocusTut(Vec2{0}, message, UIPopupTutorial::Anchor::Left, false);
        }
    };

    show("Tap here", true);
    game().frame();
    game().frame();
    const Node& box = game().node("UIPopupTutorial/textBackground");
    const Label& text = *game().node("UIPopupTutorial/textMessage").get<Label>();
    // A short message gets a box of its own width plus 20.
    EXPECT_FLOAT_EQ(box.sizeDelta.x, text.preferredSize().x + 20);
    EXPECT_LT(box.sizeDelta.x, 600);
    // A focused highlight stays through presses; only its owner or a mode change closes it.
    game().tap({540, 400});
    EXPECT_TRUE(game().sees("UIPopupTutorial"));

    show("Every stream brings money, subscribers and gifts, so go live as often as you like", false);
    game().frame();
    game().frame();
    // A long message gets the fixed width of 500 instead of growing with its text.
    EXPECT_FLOAT_EQ(box.sizeDelta.x, 500);
    game().tap({540, 400});
    EXPECT_FALSE(game().sees("UIPopupTutorial"));

    // Focused again, since a press would not close it and the mode change must.
    show("Tap here", true);
    game().play(Game::LiveStream);
    game().untilMode(Game::LiveStream);
    EXPECT_FALSE(game().sees("UIPopupTutorial"));
}

}  // namespace
}  // namespace ringlight
