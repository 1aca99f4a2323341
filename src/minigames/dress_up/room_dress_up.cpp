/*
 * Leads a quest of six turns, each offering the theme's outfit for one part beside an outfit from
 * another quest. The outfits and their sides are drawn for the whole run at the start, and turn
 * hands them to SceneDressUp pair by pair. A pick comes back in two calls: selectPart at once, for
 * the gesture and its effects, then nextDress, which records it, dresses the model and starts the
 * next turn or the ending. The arrays are indexed by part, which is also the turn, and
 * currentTurnIndex counts the parts already settled.
 */
#include "minigames/dress_up/room_dress_up.h"

#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "minigames/dress_up/scene_dress_up_complete.h"
#include "screens/transitions/wipe.h"

namespace ringlight::inline minigame_dress_up {
namespace {

/// A theme's outfit number is its quest's id less this.
constexpr int kFirstOutfitId = 19;
constexpr float kFirstLook = 3.5f;
constexpr float kFirstTurnPause = 0.5f;
constexpr float kTurnPause = 1.5f;
constexpr float kEndPause = 1.6f;
constexpr float kWipePause = 0.5f;
constexpr float kBubbleDelay = 0.5f;
constexpr float kEquipDelay = 0.85f;
constexpr Vec2 kResultStage{0, -5};

const ComponentType<RoomDressUp> type;

}  // namespace

void RoomDressUp::fields(Fields& f) {
    Minigame::fields(f);
    f("playerAnimation", playerAnimation)("characterAnimation", characterAnimation)("rootNormal", rootNormal);
    f("bgSalon", bgSalon)("sceneDressUp", sceneDressUp)("anchorHandLeft", anchorHandLeft);
    f("anchorHandRight", anchorHandRight)("view", view)("blinkVfx", blinkVfx)("bubbleVfx", bubbleVfx);
    f("vfxEquip", vfxEquip);
}

// Runs on enable and again as a quest starts, so that tweens or effects cut off midway don't carry
// over.
void RoomDressUp::resetGameOnStart() {
    view->killTweens();
    view->setScale(1);
    view->position = Vec2{0};
    for (const Ref<Node>& effect : {blinkVfx, bubbleVfx, vfxEquip}) {
        effect->killTweens();
        effect->setActive(false);
    }
}

void RoomDressUp::start() {
    dressInSavedOutfit(*playerAnimation, false);
    playerAnimation->setAnimation(0, "talking", true);
    // Must be set before play: the scene reaches back through it for the hand anchors and to
    // report picks.
    sceneDressUp->roomDressUp = *this;
    startRoutine(quest());
}

Routine RoomDressUp::quest() {
    resetGameOnStart();
    rootNormal->setActive(true);
    const auto& quests = JsonData::instance->dressUpQuest;
    currentQuest = GameData::instance->tutGroup.currentDressUpQuest;
    // Without a quest set in the game's data, one is drawn at random. Both ends of the range can
    // come up, hence the size less one.
    if (!currentQuest) currentQuest = &quests.at(Random::integer(0, static_cast<int>(quests.size()) - 1));
    sceneDressUp->startGame(*currentQuest);
    co_await nextFrame();

    DressUpUtils::buildDefaultSkin();
    // One number serves all the parts of a theme: a quest with Id 21 gives 2, so its hair sprite
    // is hair2. An Id of 19 or less would give 0 or less, which DressUpUtils dresses as the
    // default.
    selectSuit.fill(currentQuest->Id - kFirstOutfitId);
    for (bool& left : leftSelection) left = Random::integer(0, 1) == 1;
    currentSkin.fill(false);
    std::vector<const DressUpQuestData*> candidates;
    for (const DressUpQuestData& other : quests) {
        if (other.Id != currentQuest->Id) candidates.push_back(&other);
    }
    for (int part = 0; part < kTurns; ++part) {
        const std::string prefix(kPrefixes[part]);
        selectSuitprites[part] = assetManager().getSprite(prefix + std::to_string(selectSuit[part]));
        // Drawn afresh for each part, so the wrong choices can come from different themes. With no
        // other quest, both sides offer the same outfit rather than draw from an empty list.
        randomSuit[part] = candidates.empty() ? selectSuit[part] : Extends::random(candidates)->Id - kFirstOutfitId;
        randomSuitSprites[part] = assetManager().getSprite(prefix + std::to_string(randomSuit[part]));
    }
    currentTurnIndex = 0;
    buildSkin();
    co_await seconds(kFirstLook);
    Routine first = turn();
    co_await first;
}

Routine RoomDressUp::turn() {
    if (currentTurnIndex > 0) {
        playerAnimation->playThenLoop("left_right_done", "left_right_idle");
        co_await seconds(kTurnPause);
    } else {
        playerAnimation->setAnimation(0, "left_right_idle", true);
        co_await seconds(kFirstTurnPause);
    }
    const int t = currentTurnIndex;
    const bool left = leftSelection[t];
    // The last argument tells which side holds the theme's outfit; the scene uses it to place the
    // ad mark.
    sceneDressUp->nextTurn(t, left ? selectSuitprites[t] : randomSuitSprites[t],
                           left ? randomSuitSprites[t] : selectSuitprites[t], left);
}

void RoomDressUp::selectPart(bool isLeft) {
    characterAnimation->playThenLoop(isLeft ? "pick_left" : "pick_right", "idle1");
    callAfter(kBubbleDelay, [this, isLeft] {
        bubbleVfx->setWorldPosition(handAnchor(isLeft));
        bubbleVfx->setActive(false);
        bubbleVfx->setActive(true);
    });
    // Comes 1.35 seconds after the pick. The scene calls nextDress at 0.5 + 0.95 = 1.45, so the
    // effect is up just before the clothes change.
    callAfter(kBubbleDelay + kEquipDelay, [this] {
        vfxEquip->setActive(false);
        vfxEquip->setActive(true);
    });
}

void RoomDressUp::nextDress(bool isLeft) {
    if (currentTurnIndex >= kTurns) return;
    // Right when the side taken is the theme's: taking the left while leftSelection is false
    // records a wrong pick.
    currentSkin[currentTurnIndex] = isLeft == leftSelection[currentTurnIndex];
    // Counted before buildSkin, which dresses only the parts below this index.
    ++currentTurnIndex;
    buildSkin();
    if (currentTurnIndex < kTurns) {
        startRoutine(turn());
    } else {
        sceneDressUp->hideBack();
        startRoutine(ending());
    }
}

void RoomDressUp::buildSkin() {
    std::array<int, kTurns> numbers{};
    for (int part = 0; part < kTurns; ++part) {
        // Parts still to come get -1, which stands for the default. With currentTurnIndex at 2,
        // make-up and hair show the picks and the other four stay plain.
        numbers[part] = part >= currentTurnIndex ? -1 : currentSkin[part] ? selectSuit[part] : randomSuit[part];
    }
    DressUpUtils::buildSkin(*characterAnimation, numbers);
    // Queued behind the idle1 that DressUpUtils::buildSkin has just set. animPose goes 1, 2, 1, so
    // the pose she settles in alternates from one dressing to the next.
    characterAnimation->addAnimation(0, "idle" + std::to_string(animPose), true);
    animPose = animPose == 1 ? 2 : 1;
}

int RoomDressUp::score() const {
    int total = 0;
    // The weights add up to 10; a right top and right shoes alone score 2 + 1 = 3.
    for (int part = 0; part < kTurns; ++part) total += currentSkin[part] ? kWeights[part] : 0;
    return total;
}

Routine RoomDressUp::ending() {
    playerAnimation->playThenLoop("left_right_done", "left_right_idle");
    co_await seconds(kEndPause);
    uiManager().showPopup<UIViewTransistion>(PopupLayer::Transition).setLoading([] {});
    // The stage is rearranged only after this pause, to give the wipe time to come over it.
    co_await seconds(kWipePause);

    playerAnimation->setActive(false);
    bgSalon->setActive(false);
    rootNormal->position = kResultStage;
    rootNormal->setScale(1);
    audioManager().playSfx("Done_outfit");
    sceneDressUp->endGame();
    characterAnimation->setAnimation(0, "idle2", true);
    blinkVfx->setActive(true);

    sceneDressUp->setActive(false);
    Node& result = assetManager().instantiate("SceneDressUpComplete", "", *sceneDressUp->node().parent());
    result.get<SceneDressUpComplete>()->endGame(currentQuest->Id, currentQuest->BaseReward, score(), currentSkin,
                                                selectSuitprites, randomSuitSprites);
    uiManager().backEnabled = true;
}

}  // namespace ringlight::inline minigame_dress_up
