// How the bot answers popups: by a table for those she knows, and, where a popup will not go, by whatever closes it.
#include "playtest/bot_moves.h"

namespace ringlight::playtest {
namespace {

/// Presses of one button in a row, with the popup still up, after which she takes it that the button does nothing.
constexpr int kPressesInVain = 3;
/// Looks, a quarter of a second each, at a popup with nothing of her table to press before she tries a way out.
constexpr int kLooksBeforeWayOut = 40;

/// A popup and its buttons: the one that costs an ad first, if any, then the plain ones in turn.
struct Answer {
    std::string_view popup;
    std::string_view withAd;
    std::string_view plain;
    std::string_view otherwise = "";
};

// In the order in which they are looked for: what may lie on top of another comes first.
constexpr Answer kAnswers[]{
    {"PopupGDPR", "", "btnAgree"},
    {"UIPopupLevelUp", "btnClaimX2", "btnClaim"},
    {"UIPopupMiniGameReward", "btnClaimX2", "btnClaim"},
    {"SceneDressUpComplete", "btnClaimX2", "btnClaim"},
    {"UIPopupPkReward", "btnClaimX2", "btnClaim"},
    {"UIPopupPk", "", "btnJoinFree"},
    {"UIPopupAutoTap", "btnWatch", "btnWatchFree"},
    {"UIPopupX2Income", "btnWatch", "btnWatchFree"},
    {"UIPopupComment", "", "btnOk"},
    {"UIPopupPromptEndLive", "", "btnContinue"},
    {"UIPopupMergeUnlockItem", "", "btnClaim", "btnShow"},
    {"UIPopupMergeGameReward", "btnClaimX2", "btnClaim"},
    {"UIPopupSubReward/viewBlindBox", "", "btnClaim"},
    {"UIPopupSubReward/viewReward", "btnClaimX2", "btnClaim"},
    {"UIPopupSubReward", "", "btnBack"},
    {"UIPopupClaimSub", "btnX2", "btnClaim"},
    {"UIPopupBonus", "btnClaimX3", "btnClaim"},
    {"UIPopupInfo", "", "btnOk"},
    {"UIPopupRateUs", "", "btnCancel"},
    {"UIPopupSetting", "", "btnOk"},
    {"UIPopupNotifLiveStream", "", "btnLiveStream"},
    {"UIPopupNotifMerge", "", "btnAction"},
    {"UIPopupNotifUpgrade", "", "btnAction"},
    {"UIPopupTask", "", "btnBack"},
    {"UIPopupUpgrade", "", "btnBack"},
};

/// What closes a popup that will not go by her table's buttons, in the order she tries them; the back key is last.
constexpr std::string_view kWaysOut[]{"btnCancel", "btnClose", "btnBack"};

std::string below(std::string_view popup, std::string_view button) {
    return std::string(popup) + "/" + std::string(button);
}

/// Presses the popup's button unless pressing it has proved to do nothing.
bool tryButton(Driver& game, PopupAttempt& attempt, std::string_view popup, std::string_view button) {
    if (button.empty()) return false;
    Node* found = reachable(below(popup, button));
    if (!found || std::ranges::count(attempt.inVain, found) > 0) return false;
    game.tap(centerOf(*found));
    attempt.idleLooks = 0;
    attempt.pressesRunning = attempt.lastPressed == found ? attempt.pressesRunning + 1 : 1;
    attempt.lastPressed = *found;
    if (attempt.pressesRunning >= kPressesInVain) attempt.inVain.emplace_back(*found);
    return true;
}

void answer(Driver& game, BotMemory& memory, const Answer& answer) {
    PopupAttempt& attempt = memory.popup;
    if (!answer.withAd.empty() && pressForAd(game, memory, below(answer.popup, answer.withAd))) return;
    if (tryButton(game, attempt, answer.popup, answer.plain) ||
        tryButton(game, attempt, answer.popup, answer.otherwise))
        return;
    // While its buttons are still on their way in, the popup keeps her waiting; but not for ever.
    if (++attempt.idleLooks < kLooksBeforeWayOut) return;
    for (const std::string_view way : kWaysOut) {
        if (tryButton(game, attempt, answer.popup, way)) return;
    }
    game.back();
    attempt = {attempt.popup};
}

/// The first popup shown that her table does not know, if any.
Node* unknownPopup() {
    for (const Node* group : findVisible("popupGroup")) {
        for (const auto& child : group->children()) {
            if (child->isActive() && !child->name.empty() && child->name != "popupBackground") return child.get();
        }
    }
    return nullptr;
}

/// One that she does not know may belong to the game in hand, so she plays on under it; but should it stay up for
/// long, she closes it by its own way out.
bool closeUnknownPopup(Driver& game, PopupAttempt& attempt) {
    Node* popup = unknownPopup();
    if (!popup) {
        attempt = {};
        return false;
    }
    if (attempt.popup != popup) attempt = {*popup};
    if (++attempt.idleLooks < kLooksBeforeWayOut) return false;
    return std::ranges::any_of(kWaysOut,
                               [&](std::string_view way) { return tryButton(game, attempt, popup->name, way); });
}

}  // namespace

bool answerPopup(Driver& game, BotMemory& memory) {
    for (const Answer& known : kAnswers) {
        const std::vector<Node*> found = findVisible(known.popup);
        if (found.empty()) continue;
        if (memory.popup.popup != found.front()) memory.popup = {*found.front()};
        answer(game, memory, known);
        return true;
    }
    return closeUnknownPopup(game, memory.popup);
}

}  // namespace ringlight::playtest
