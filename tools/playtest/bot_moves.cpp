#include "playtest/bot_moves.h"

#include <fmt/format.h>

#include "engine/scene/stage.h"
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
/// What an ad pays may follow its card after a few seconds of animation.
constexpr float kLongestAdSeconds = 30;
constexpr float kRewardSeconds = 5;
/// An ad may be loading now and then; presses in a row that bring up none tell that ads are not to be had.
constexpr int kAdPressesWithoutCard = 3;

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

void playStream(Driver& game, BotMemory& memory) {
    // A story step that can be paid glows: buy it at once, as the story is the point of saving.
    if (!findVisible("poolQuestCard/fxHighlight").empty() && wantsStoryStep() &&
        press(game, "poolQuestCard/myButton")) {
        return;
    }
    constexpr std::string_view kGift = "poolBubbleGift/myButton";
    const bool giftCostsAnAd = !findVisible("poolBubbleGift/iconAd").empty();
    if (giftCostsAnAd ? pressForAd(game, memory, kGift) : press(game, kGift)) return;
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

/// Picks what was asked for, with an ad where it costs one while she trusts ads; else the other side.
void playDressUpGame(Driver& game, BotMemory& memory) {
    const Ref<RoomDressUp> room = game.node("RoomDressUp").get<RoomDressUp>();
    for (int turn = 0; turn < RoomDressUp::kTurns; ++turn) {
        game.until("btnLeft");
        game.until("btnRight");
        const auto taken = [&] { return room->currentTurnIndex > turn; };
        const bool left = room->leftSelection[turn];
        const char* asked = left ? "btnLeft" : "btnRight";
        if (findVisible(left ? "iconAdLeft" : "iconAdRight").empty()) {
            game.click(asked);
        } else if (!pressForAd(game, memory, asked, taken)) {
            game.click(left ? "btnRight" : "btnLeft");
        }
        if (!game.waitFor(taken)) throw std::runtime_error(fmt::format("the dress-up turn {} was not taken", turn));
    }
    game.until("SceneDressUpComplete/btnClaim");
}

/// The wardrobe goes back to the merge board when she came from there, and home otherwise.
void leaveWardrobe(Driver& game) {
    if (!press(game, "UISceneWadrobe/btnBack")) press(game, "UISceneWadrobe/btnHome");
}

void playIntro(Driver& game) {
    for (const char* button : {"btnSkip", "btnBecomeStar", "btnMakeMoney"}) {
        if (press(game, button)) return;
    }
    game.tap({540, 960});
}

/// Leaves a game that she cannot win: a rewarded skip where there is one, else the way back.
void giveUp(Driver& game, BotMemory& memory) {
    if (!pressForAd(game, memory, "btnSkip")) press(game, "btnBack");
}

/// Plays the mode's game from start to reward, or steps it along if it is not one of the short games.
void playGame(Driver& game, BotMemory& memory, Game mode) {
    switch (mode) {
        case Game::WashHair: playToolGame(game, "hairCollider"); break;
        case Game::Acness:
        case Game::WashFace: playToolGame(game, "faceTarget"); break;
        case Game::Bath: playToolGame(game, "bodyTarget"); break;
        case Game::DressUp: playDressUpGame(game, memory); break;
        case Game::Mukbang:
        case Game::MukbangFreak: playMukbang(game); break;
        case Game::IceCream: playIceCream(game, kIceCreamScoops); break;
        case Game::HairRemoveGame: playHairRemoval(game); break;
        case Game::Bowling: playBowling(game); break;
        case Game::AntSmasher: playAntSmasher(game); break;
        default: giveUp(game, memory); break;
    }
}

}  // namespace

bool adsAvailable() {
    return AdsController::instance && AdsController::instance->IsRewardedVideoAvailable();
}

bool BotMemory::trustsAds() const {
    return !adsLetHerDown && adsAvailable();
}

bool pressForAd(Driver& game, BotMemory& memory, std::string_view path, std::function<bool()> paid) {
    if (!memory.trustsAds()) return false;
    Node* found = reachable(path);
    if (!found) return false;
    if (!paid) {
        paid = [path = std::string(path), control = Ref<Node>(*found)] {
            Node* offered = reachable(path);
            return !offered || offered != control.get();
        };
    }
    game.tap(centerOf(*found));
    // The card comes up at the press, if it comes at all, and holds the game while it is shown.
    if (!Stage::isSuspended()) {
        memory.adsLetHerDown = ++memory.adPressesWithoutCard >= kAdPressesWithoutCard;
        return false;
    }
    memory.adPressesWithoutCard = 0;
    game.waitFor([] { return !Stage::isSuspended(); }, kLongestAdSeconds);
    memory.adsLetHerDown = !game.waitFor(paid, kRewardSeconds);
    return !memory.adsLetHerDown;
}

void playMode(Driver& game, BotMemory& memory) {
    switch (currentGame) {
        case Game::None: return;
        case Game::Intro: playIntro(game); return;
        case Game::Main: playHub(game, memory); return;
        case Game::LiveStream: playStream(game, memory); return;
        case Game::MergeMakeup: playMergeBoard(game); return;
        case Game::Equip: leaveWardrobe(game); return;
        case Game::ChoiceGame01:
        case Game::ChoiceGame02: playChoice(game); return;
        default: break;
    }
    playGame(game, memory, currentGame);
}

}  // namespace ringlight::playtest
