/*
 * Fills the level guide of a category with pooled entries, one for each level from 1 to the
 * highest, and binds the fields of two further views. The entries are given back before they are
 * taken again, so a guide can be filled repeatedly without growing.
 */
#include "minigames/merge/merge_guide.h"

#include "framework/assets/asset_manager.h"
#include "game/tables/json_data.h"

namespace ringlight::inline minigame_merge_makeup {
namespace {

const ComponentType<UIPopupMergeGuideItem, UIPopupMergeGuide, MergeMakeupRequestView, UIPopupMergeGameReward> types;

}  // namespace

void UIPopupMergeGuide::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("poolItem", poolItem)("btnClose", btnClose)("iconScale", iconScale);
}

void UIPopupMergeGuide::initView() {
    btnClose->AddListener([this] { back(); });
}

void UIPopupMergeGuide::setData(EquipItemType itemType, int itemLevel) {
    Extends::freeAll(poolItem);
    for (int level = 1; level <= MAX_ITEM_LEVEL; ++level) {
        UIPopupMergeGuideItem& entry = Extends::obtain(poolItem);
        const bool unlocked = level <= itemLevel;
        entry.viewLevel->setActive(unlocked);
        entry.viewLock->setActive(!unlocked);
        // With `itemLevel` 4, levels 1 to 4 show their items, 5 is locked and marked as next, and
        // the rest are only locked. At the highest level no entry is marked.
        entry.viewNext->setActive(level == itemLevel + 1);
        for (const Ref<Label>& number : entry.textLevel) number->setText(std::to_string(level));
        entry.imgIcon->setActive(unlocked);
        const MergeItemData* item = unlocked ? getMergeItemData(itemType, level) : nullptr;
        const Sprite* icon = item ? assetManager().getSprite(item->Icon) : nullptr;
        // The number and the badges are already set, so an entry without a picture still shows its
        // level.
        if (!icon) continue;
        entry.imgIcon->setSprite(icon);
        entry.imgIcon->setNativeSize();
        entry.imgIcon->node().setScale(iconScale);
    }
}

void MergeMakeupRequestView::fields(Fields& f) {
    f("imgItem", imgItem)("viewNormal", viewNormal)("viewHighlight", viewHighlight)("viewCompleted", viewCompleted);
    f("button", button)("myIdx", myIdx);
}

void MergeMakeupRequestView::onLoaded() {
    button->AddListener([] {});
}

void UIPopupMergeGameReward::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textSub", textSub)("textPassive", textPassive)("textTap", textTap);
    f("btnClaim", btnClaim)("btnClaimX2", btnClaimX2);
}

}  // namespace ringlight::inline minigame_merge_makeup
