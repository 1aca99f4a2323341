/*
 * Turns messages about garments, categories and full sets into what the streamer wears, how she
 * moves and what the camera sees. Equipping reloads the outfit and plays a pose that leads back to
 * the idle cycle; choosing a category zooms the figure and the bubble between marks. A showcase
 * goes from prepare through start or skip to complete: prepare takes over scenery, camera and back
 * key, and complete gives them back. fullSetSkipped carries a skip across those steps, and
 * cameraTracked tells lateUpdate and onDestroy that a showcase is running.
 */
#include "screens/stage/equip_game.h"

#include <array>

#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/util/pool.h"
#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "game/streamer/animation_chain.h"
#include "game/streamer/streamer_outfit_utils.h"
#include "game/tables/json_data.h"

namespace ringlight::inline minigame_equip {
namespace {

constexpr std::array kEquipVoices{"001_itbeautyful", "002_Ilikeit", "003_Amazing", "004_awesome"};
constexpr std::array kShowcaseVoices{"002_Ilikeit", "003_Amazing", "004_awesome", "006_Sofancy", "007_sopretty"};

const std::vector<std::string> kIdleCycle{"wave_hand_1", "talking", "wave_hand_2", "streamer_confusing_idle", "idle2"};
constexpr std::string_view kPoseEnd = "idle1";
constexpr std::string_view kShowcase = "new_showcase";
constexpr std::string_view kShowcaseFinale = "new_fullskin";
constexpr std::string_view kShowcaseHold = "new_fullskin_idle";
constexpr std::string_view kShowcaseMusic = "BM_Pose";
constexpr std::string_view kOutfitMusic = "BM_Outfit";

constexpr float kZoomSeconds = 0.5f;
/// The camera looks a little above the bone, which keeps her head clear of the top bar, and sees this many units
/// above and below it for each unit of its scale.
constexpr Vec2 kCameraAboveBone{0, 0.3f};
constexpr float kCameraSizePerBoneScale = 4.45f;
/// Every target of the bubble is at least the second set: the first is complete from the start.
constexpr int kFirstTargetSet = 2;

const ComponentType<EquipGame> equipGameType;

EquipGame::Mark markOf(const Node& node) {
    return {node.position, node.scale};
}

std::string_view poseFor(EquipItemType type) {
    switch (type) {
        case EquipItemType::Top: return "new_top";
        case EquipItemType::Bot: return "new_bottom";
        case EquipItemType::Shoes: return "new_shoe";
        case EquipItemType::Accessories:
        case EquipItemType::Hair:
        case EquipItemType::Makeup: return "new_hair";
        default: return "";
    }
}

/// Accessories, hair and make-up are seen on the face.
bool isWornOnTheHead(EquipItemType type) {
    // Compares positions in the enum, so it holds only while the head types stand together from
    // Accessories to Face.
    return type >= EquipItemType::Accessories && type <= EquipItemType::Face;
}

MergeGameGroup& boards() {
    return GameData::instance->userGroup.mergeGameGroup;
}

const intArray& savedOutfit() {
    return GameData::instance->userGroup.mainCharData.skinData.currentSkins;
}

}  // namespace

void EquipGame::fields(Fields& f) {
    f("playerAnimation", playerAnimation)("playerAnimationFullSet", playerAnimationFullSet);
    f("bgNormal", bgNormal)("fullSet", fullSet)("bgFullset", bgFullset);
    f("fxEquip", fxEquip)("fxGroupPos", fxGroupPos);
    f("bubbleNotif", bubbleNotif)("imgIconNext", imgIconNext);
    f("groupFullSet", groupFullSet)("mergeCover", mergeCover);
    f("standNormal", standNormal)("standFullSet", standFullSet);
    f("besideBoard", besideBoard)("behindWardrobe", behindWardrobe)("wholeFigure", wholeFigure);
    f("closeUp", closeUp)("bubbleBesideFace", bubbleBesideFace);
    f("cameraControlBone", cameraControlBone);
}

void EquipGame::awake() {
    screens = uiManager();
    // The bubble's own place in the template is where it floats while she is seen whole.
    bubbleHome = markOf(*bubbleNotif);
    subscribe<EventEquipMakeupItem>([this](const EventEquipMakeupItem& e) { onEquip(e); });
    subscribe<EventSelectMakeupItemCat>([this](const EventSelectMakeupItemCat& e) { onSelectCategory(e); });
    subscribe<EventNewMakeupItemUnlock>([this](EventNewMakeupItemUnlock e) { updateBubble(e.type); });
    subscribe<EventShowFullSetPopupShow>([this](EventShowFullSetPopupShow e) {
        groupFullSet->setActive(true);
        loadFullSet(*playerAnimationFullSet, e.level);
    });
    subscribe<EventShowFullSetPopupHide>([this] { groupFullSet->setActive(false); });
    subscribe<EventShowFullSetPrepare>([this] { prepareShowcase(); });
    subscribe<EventShowFullSetStart>([this](EventShowFullSetStart e) { startShowcase(e.level); });
    subscribe<EventShowFullSetSkip>([this](EventShowFullSetSkip e) { skipShowcase(e.level); });
    subscribe<EventShowFullSetCompleted>([this] { completeShowcase(); });
}

void EquipGame::show() {
    groupFullSet->setActive(false);
    fullSetSkipped = false;
    cameraTracked = false;
    showScenery(false);
    bubbleNotif->setActive(false);
    idleCycle(true);
    dressInSavedOutfit();
    place(markOf(currentGame == Game::MergeMakeup ? *besideBoard : *behindWardrobe));
    mergeCover->setActive(false);
}

void EquipGame::loadFullSet(Figure& figure, int level) {
    MainCharSkinData set;
    for (const MergeItemData& item : JsonData::instance->mergeItems) {
        // The set is gathered in a local MainCharSkinData, so the player's saved skins stay as
        // they are.
        if (item.Level == level) set.addSkin(&item, false);
    }
    StreamerOutfitUtils::loadSkin(figure, set.currentSkins, false);
}

int EquipGame::nextTargetLevel() {
    // The top garment sets the pace. With the top at 4 and hair at 3 the target stays 4; once
    // every merge category is at 4 or more it becomes 5. A top at 1 counts as 2.
    const int reached = std::max(boards().maxItemLevel(EquipItemType::Top).value(), kFirstTargetSet);
    const bool allReached = std::ranges::all_of(kMergeCategories, [reached](EquipItemType category) {
        return boards().maxItemLevel(category).value() >= reached;
    });
    return allReached ? reached + 1 : reached;
}

void EquipGame::idleCycle(bool force) {
    // The callback asks for the cycle again without force, which keeps the idles going round.
    addAnim(
        *playerAnimation, *this, [this](bool) { idleCycle(false); }, force, kIdleCycle);
}

void EquipGame::pose(std::string_view animation) {
    addAnim(*playerAnimation, *this, [this](bool) { idleCycle(false); }, true,
            {std::string(animation), std::string(kPoseEnd)});
}

void EquipGame::place(Mark mark) {
    Node& figure = playerAnimation->node();
    // A zoom still running would go on writing position and scale and pull her off the mark.
    figure.killTweens();
    figure.position = mark.position;
    figure.scale = mark.scale;
    bubbleNotif->killTweens();
    bubbleNotif->position = bubbleHome.position;
    bubbleNotif->scale = bubbleHome.scale;
}

void EquipGame::zoomTo(Node& node, Mark mark) {
    // Ends the zoom in progress, so quick changes of category do not leave two tweens steering one
    // node. The new one starts from wherever the node is now.
    node.killTweens();
    node.moveTo(mark.position, kZoomSeconds).ease(Ease::InSine);
    node.scaleTo(mark.scale, kZoomSeconds).ease(Ease::InSine);
}

void EquipGame::zoomBubble(bool onHead) {
    zoomTo(*bubbleNotif, onHead ? markOf(*bubbleBesideFace) : bubbleHome);
}

void EquipGame::showScenery(bool showcase) {
    bgNormal->setActive(!showcase);
    standNormal->setActive(!showcase);
    fullSet->setActive(showcase);
    standFullSet->setActive(showcase);
}

void EquipGame::dressInSavedOutfit() {
    StreamerOutfitUtils::loadSkin(*playerAnimation, savedOutfit(), false);
}

void EquipGame::onEquip(const EventEquipMakeupItem& e) {
    audioManager().playSfx(Extends::random(kEquipVoices));
    if (e.data) StreamerOutfitUtils::loadSkin(*playerAnimation, *e.data, false);
    // Without a new item there is no garment to point at, so the effect plays at the first anchor
    // with the pose for tops.
    if (!e.newItem) {
        restartEffectAt(0);
        pose(poseFor(EquipItemType::Top));
        return;
    }
    restartEffectAt(StreamerOutfitUtils::getIdx(*e.newItem));
    if (const std::string_view animation = poseFor(e.newItem->equipType()); !animation.empty()) pose(animation);
}

void EquipGame::restartEffectAt(int anchor) {
    const auto& anchors = fxGroupPos->children();
    // A negative index is raised to 0 before it becomes unsigned, where it would turn huge and
    // pick the last anchor. With 5 anchors, -1 gives 0 and 7 gives 4. fxGroupPos needs at least
    // one child.
    const Node& point = *anchors[std::clamp<std::size_t>(std::max(anchor, 0), 0, anchors.size() - 1)];
    // Switched off and on again so that the effect starts afresh at the new place.
    fxEquip->setActive(false);
    fxEquip->setWorldPosition(point.worldPosition());
    fxEquip->setActive(true);
}

void EquipGame::onSelectCategory(const EventSelectMakeupItemCat& e) {
    const bool onHead = isWornOnTheHead(e.type);
    zoomTo(playerAnimation->node(), markOf(onHead ? *closeUp : *wholeFigure));
    zoomBubble(onHead);
    if (e.fromMergeGame) {
        updateBubble(e.type);
    } else {
        bubbleNotif->setActive(false);
    }
}

void EquipGame::updateBubble(EquipItemType type) {
    const MergeItemData* target = getMergeItemData(type, nextTargetLevel());
    // No item for that level, or no sprite for the item, hides the bubble rather than leaving an
    // old icon in it.
    const Sprite* icon = target ? assetManager().getSprite(target->IconSet) : nullptr;
    bubbleNotif->setActive(icon != nullptr);
    if (icon) imgIconNext->setSprite(icon);
}

void EquipGame::prepareShowcase() {
    bubbleNotif->setActive(false);
    place(markOf(*wholeFigure));
    showScenery(true);
    // Uses the index before it moves on below, so three backgrounds come up as 0, 1, 2, 0.
    for (std::size_t i = 0; i < bgFullset.size(); ++i) Extends::setActive(bgFullset[i], std::cmp_equal(i, fullSetIdx));
    cameraTracked = true;
    // The back key would close the showcase's popup halfway, with the camera still away; the showcase ends itself.
    uiManager().backEnabled = false;
    // The floor of 1 keeps the remainder from dividing by zero when the template lists no
    // backgrounds.
    fullSetIdx = (fullSetIdx + 1) % std::max<int>(std::ssize(bgFullset), 1);
    playBgMusic(kShowcaseMusic);
    // A skip that came first has already dressed her and set her pose; blackening her now would
    // undo it.
    if (fullSetSkipped) return;
    // She waits in the dark as a silhouette, to be revealed in the new set.
    playerAnimation->color = colors::kBlack;
    playerAnimation->setAnimation(0, kShowcaseHold, true);
}

void EquipGame::startShowcase(int level) {
    if (fullSetSkipped) return;
    loadFullSet(*playerAnimation, level);
    playerAnimation->setAnimation(0, kShowcase, false);
    playerAnimation->addAnimation(0, kShowcaseFinale, false);
    playerAnimation->addAnimation(0, kShowcaseHold, true);
    audioManager().playSfx(Extends::random(kShowcaseVoices));
    // Lit last, when the new set and the dance are already in place, so the change of clothes is
    // not seen.
    playerAnimation->color = colors::kWhite;
}

void EquipGame::skipShowcase(int level) {
    // Stays set until completeShowcase or show, so that a prepare or start arriving later leaves
    // the skipped pose alone.
    fullSetSkipped = true;
    loadFullSet(*playerAnimation, level);
    playerAnimation->color = colors::kWhite;
    // Goes straight to the looping pose on which the full dance also ends; scenery and camera stay
    // as they are until completeShowcase.
    playerAnimation->setAnimation(0, kShowcaseHold, true);
}

void EquipGame::completeShowcase() {
    fullSetSkipped = false;
    playBgMusic(kOutfitMusic);
    showScenery(false);
    playerAnimation->color = colors::kWhite;
    place(markOf(*wholeFigure));
    // The showcase dressed her in the whole set of its level; the player's own choice goes back
    // on.
    dressInSavedOutfit();
    idleCycle(false);
    // Without this, the next lateUpdate would move the camera back to the bone after the reset
    // below.
    cameraTracked = false;
    uiManager().backEnabled = true;
    uiManager().myCamera->reset();
}

void EquipGame::onDestroy() {
    // A stage destroyed during a showcase no longer reaches completeShowcase, so the back key is
    // given back here.
    if (cameraTracked && screens) screens->backEnabled = true;
}

void EquipGame::lateUpdate() {
    if (cameraTracked) followCameraBone();
}

void EquipGame::followCameraBone() {
    Camera& camera = *uiManager().myCamera;
    camera.node().position = playerAnimation->boneWorldPosition(cameraControlBone) + kCameraAboveBone;
    // The bone's scale works as the zoom: 1 gives a size of 4.45, while 2 gives 8.9 and shows
    // twice the height.
    camera.orthographicSize = playerAnimation->boneLocalScale(cameraControlBone).x * kCameraSizePerBoneScale;
}

}  // namespace ringlight::inline minigame_equip
