// The bot's habits: how it answers each popup and what it does in each mode. Each call takes one small step and
// returns; the bot looks at the screen again between steps.
#pragma once

#include "playtest/driver.h"

namespace ringlight::playtest {

/// The popup that she is answering, and what pressing its buttons has done so far.
struct PopupAttempt {
    Ref<Node> popup;
    /// Buttons that she pressed again and again while the popup stayed: she passes them over now.
    std::vector<Ref<Node>> inVain;
    Ref<Node> lastPressed;
    int pressesRunning = 0;
    /// Looks in a row at which none of the popup's buttons could be pressed.
    int idleLooks = 0;
};

/// What the bot remembers from one step to the next.
struct BotMemory {
    /// The levels at which she last looked in on the merge board and on the furniture from the hub.
    int mergeVisitLevel = 0;
    int furnitureVisitLevel = 0;
    /// Set once she sat through an ad that paid nothing: from then on she plays as though there were none.
    bool adsLetHerDown = false;
    /// Presses in a row of a control that costs an ad that brought up no ad.
    int adPressesWithoutCard = 0;
    PopupAttempt popup;

    bool trustsAds() const;
};

/// Answers the popup on top, if one is up that the bot knows. False if there was none.
bool answerPopup(Driver& game, BotMemory& memory);
/// One step of play in the running mode.
void playMode(Driver& game, BotMemory& memory);

/// Whether a rewarded ad would be shown now.
bool adsAvailable();

/// Presses a control that costs an ad, if she still trusts ads, and sits through the ad. True if it paid: if `paid`
/// came true soon after the ad (by default: if the control is no longer offered). Else the caller goes on without,
/// and she stops trusting ads once one did not pay or a few presses in a row brought up none.
bool pressForAd(Driver& game, BotMemory& memory, std::string_view path, std::function<bool()> paid = {});

}  // namespace ringlight::playtest
