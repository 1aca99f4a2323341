#include "playtest/bot_moves.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/state/game_data.h"
#include "minigames/dress_up/room_dress_up.h"
#include "playtest/makeover_moves.h"
#include "playtest/merge_moves.h"
#include "playtest/minigame_moves.h"
#include "services/ads/ads_controller.h"

namespace ringlight::playtest {
namespace {

/// Where a tap keeps the stream going: on the streamer, clear of every control.
constexpr Vec2 kStream{540, 1150};
/// Five taps a second, as a steady player's thumb.
constexpr int kTapsAStep = 2;
constexpr float kBetweenTaps = 0.2f;
/// Long enough for a purchase's effect and a popup's entrance.
constexpr float kSettleSeconds = 0.6f;
/// The scoops that she stacks before she lets one fall.
constexpr int kIceCreamScoops = 8;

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

std::string below(std::string_view popup, std::string_view button) {
    return std::string(popup) + "/" + std::string(button);
}

void tapStream(Driver& game) {
    for (int i = 0; i < kTapsAStep; ++i) {
        game.tap(kStream);
        game.wait(kBetweenTaps);
    }
}

/// The step that ends a chapter moves her out of her room: she furnishes it fully first.
bool wantsStoryStep() {
    const ProgressGroup& progress = GameData::instance->progressGroup;
    const ProgressData* step = progress.getNextStoryQuest();
    return step && (!step->isMilestone || !progress.getNextFurnitureQuest());
}

void playStream(Driver& game) {
    // A story step that can be paid glows: buy it at once, as the story is the point of saving.
    if (!findVisible("poolQuestCard/fxHighlight").empty() && wantsStoryStep() &&
        press(game, "poolQuestCard/myButton")) {
        return;
    }
    const bool giftCostsAnAd = !findVisible("poolBubbleGift/iconAd").empty();
    if ((!giftCostsAnAd || adsAvailable()) && press(game, "poolBubbleGift/myButton")) return;
    tapStream(game);
}

/// Whether the button is on screen and would do something if pressed.
bool canPress(std::string_view path) {
    const std::vector<Node*> found = findVisible(path);
    if (found.empty() || !isReachable(*found.front())) return false;
    const auto* button = found.front()->get<Button>();
    return !button || button->interactable();
}

/// She buys the next piece while she can afford it, and goes back when she cannot.
void playFurniture(Driver& game) {
    if (canPress("UISceneFurniture/btnUpgrade")) {
        press(game, "UISceneFurniture/btnUpgrade");
        game.wait(kSettleSeconds);
    } else {
        press(game, "UISceneFurniture/btnBack");
    }
}

/// Once a day she furnishes her room and dresses up on the merge board before she goes live.
void playHub(Driver& game, BotMemory& memory) {
    if (!findVisible("UISceneFurniture").empty()) {
        playFurniture(game);
        return;
    }
    const int level = GameData::instance->userGroup.level();
    if (memory.furnitureVisitLevel < level && press(game, "UISceneMenu/btnFurniture/myButton")) {
        memory.furnitureVisitLevel = level;
        return;
    }
    if (memory.mergeVisitLevel < level && press(game, "UISceneMenu/btnMergeMakeup")) {
        memory.mergeVisitLevel = level;
        return;
    }
    if (press(game, "UISceneMenu/btnStartLiveStream")) return;
    game.wait(1);
}

void playChoice(Driver& game) {
    if (!press(game, "optionGroup/myButton")) game.wait(1);
}

/// Picks what was asked for, unless only an ad would pay for it: then the other side.
void playDressUpWithoutAds(Driver& game) {
    const Ref<RoomDressUp> room = game.node("RoomDressUp").get<RoomDressUp>();
    for (int turn = 0; turn < RoomDressUp::kTurns; ++turn) {
        game.until("btnLeft");
        game.until("btnRight");
        const bool left = room->leftSelection[turn];
        const bool costsAnAd = !findVisible(left ? "iconAdLeft" : "iconAdRight").empty();
        game.click(left != costsAnAd ? "btnLeft" : "btnRight");
        if (!game.waitFor([&] { return room->currentTurnIndex > turn; })) {
            throw std::runtime_error(fmt::format("the dress-up turn {} was not taken", turn));
        }
    }
    game.until("SceneDressUpComplete/btnClaim");
}

void playIntro(Driver& game) {
    for (const char* button : {"btnSkip", "btnBecomeStar", "btnMakeMoney"}) {
        if (press(game, button)) return;
    }
    game.tap({540, 960});
}

/// Leaves a game that she cannot win: a rewarded skip where there is one, else the way back.
void giveUp(Driver& game) {
    if (adsAvailable() && press(game, "btnSkip")) return;
    press(game, "btnBack");
}

void playDressUpGame(Driver& game) {
    if (adsAvailable()) {
        playDressUp(game, {true, true, true, true, true, true});
    } else {
        playDressUpWithoutAds(game);
    }
}

/// Plays the mode's game from start to reward, or steps it along if it is not one of the short games.
void playGame(Driver& game, Game mode) {
    switch (mode) {
        case Game::WashHair: playToolGame(game, "hairCollider"); break;
        case Game::Acness:
        case Game::WashFace: playToolGame(game, "faceTarget"); break;
        case Game::Bath: playToolGame(game, "bodyTarget"); break;
        case Game::DressUp: playDressUpGame(game); break;
        case Game::Mukbang:
        case Game::MukbangFreak: playMukbang(game); break;
        case Game::IceCream: playIceCream(game, kIceCreamScoops); break;
        case Game::HairRemoveGame: playHairRemoval(game); break;
        case Game::Bowling: playBowling(game); break;
        case Game::AntSmasher: playAntSmasher(game); break;
        default: giveUp(game); break;
    }
}

}  // namespace

bool adsAvailable() {
    return AdsController::instance && AdsController::instance->IsRewardedVideoAvailable();
}

bool answerPopup(Driver& game) {
    for (const Answer& answer : kAnswers) {
        if (findVisible(answer.popup).empty()) continue;
        if (!answer.withAd.empty() && adsAvailable() && press(game, below(answer.popup, answer.withAd))) return true;
        // While its buttons are still on their way in, the popup keeps her waiting.
        if (!press(game, below(answer.popup, answer.plain)) && !answer.otherwise.empty()) {
            press(game, below(answer.popup, answer.otherwise));
        }
        return true;
    }
    return false;
}

void playMode(Driver& game, BotMemory& memory) {
    switch (currentGame) {
        case Game::None: return;
        case Game::Intro: playIntro(game); return;
        case Game::Main: playHub(game, memory); return;
        case Game::LiveStream: playStream(game); return;
        case Game::MergeMakeup: playMergeBoard(game); return;
        case Game::Equip: press(game, "btnBack"); return;
        case Game::ChoiceGame01:
        case Game::ChoiceGame02: playChoice(game); return;
        default: break;
    }
    playGame(game, currentGame);
}

}  // namespace ringlight::playtest
