// The pointing hands of the board: the first merge, another category, the store and the first stream.
#include "game/state/game_data.h"
#include "minigames/merge/merge_makeup_game.h"

namespace ringlight::inline minigame_merge_makeup {
namespace {

constexpr float kFirstMergeSweepSeconds = 1.35f;
/// By then the player has seen how merging goes, and the stream pays for what she wears.
constexpr int kGoLiveAfterLevelUps = 3;
/// The store's price lies under its bag, where an upright hand would cover it: this hand comes in from the left
/// and points across at the bag.
constexpr float kStoreHandAngle = -90;
constexpr Vec2 kStoreHandFromBag{-0.5f, 0.55f};

MergeGameGroup& boards() {
    return GameData::instance->userGroup.mergeGameGroup;
}

TutGroup& seen() {
    return GameData::instance->tutGroup;
}

}  // namespace

void MergeMakeupGame::showFirstMergeHint(const MergeMakeupCell& spawned, EquipItemType type, int level) {
    if (seen().tutMerge.value() || boards().maxItemLevel(currentSelectCategoryType).value() > 1) return;
    const auto partner = std::ranges::find_if(poolCell, [&](const auto& cell) {
        return cell.get() != &spawned && cell->isActive() && cell->canMergeWith(type, level);
    });
    if (partner == poolCell.end()) return;
    seen().tutMerge.setValue(true);
    const Vec2 from = (*partner)->node().worldPosition();
    Node& hand = softTutorial().showTutAt(from).node();
    hand.killTweens();
    hand.moveToWorld(spawned.node().worldPosition(), kFirstMergeSweepSeconds).from(from).loops(Tween::kForever);
}

void MergeMakeupGame::showSwitchCategoryHint() {
    if (!seen().tutMerge.value() || seen().tutMergeSwitchCat.value()) return;
    seen().tutMergeSwitchCat.setValue(true);
    const auto merged = [](EquipItemType cat) { return boards().maxItemLevel(cat).value() > 1; };
    if (std::ranges::any_of(kMergeCategories.begin() + 1, kMergeCategories.end(), merged)) return;
    tutSwitchCat = softTutorial().showTutAt(*poolCategory[1]->myButton);
}

void MergeMakeupGame::showStoreHint() {
    MyButton& store = *btnSpawn().myButton;
    if (store.tutorialHand || seen().tutSpawn.value()) return;
    softTutorial().showTutAt(store, kStoreHandFromBag).node().angle = kStoreHandAngle;
}

void MergeMakeupGame::showGoLiveHint() {
    if (gameSessionLevelUpCount < kGoLiveAfterLevelUps || seen().tutLiveStream.value()) return;
    btnStartLivestream->setActive(true);
    if (!Extends::isActive(tutStartLiveStream)) tutStartLiveStream = softTutorial().showTutAt(*btnStartLivestream);
}

void MergeMakeupGame::hideHand(Ref<UITutorialHand>& hand) {
    Extends::setActive(std::exchange(hand, nullptr), false);
}

}  // namespace ringlight::inline minigame_merge_makeup
