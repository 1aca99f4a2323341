/*
 * Runs the outfit preview and, on leaving, turns it into the saved outfit. Opening the scene
 * copies the saved skins into customSkinData and waits a frame before the first tab is picked;
 * picking a tab empties both cell pools and fills one of them. A tap on an unlocked cell changes
 * the preview alone, then announces it by event and refreshes the frames and the two income
 * counters. Home, back and confirm all pass through storeOutfit before the event that changes the
 * game mode, while btnPlayMergeGame raises that event without storing.
 */
#include "screens/wardrobe/ui_scene_wadrobe.h"

#include "framework/util/amounts.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight {
namespace {

constexpr std::array kTabs{EquipItemType::Top,         EquipItemType::Bot,  EquipItemType::Shoes,
                           EquipItemType::Accessories, EquipItemType::Hair, EquipItemType::Makeup,
                           EquipItemType::FullSet};
constexpr float kCountSeconds = 0.35f;

const ComponentType<UISceneWadrobe> wardrobeType;

MainCharSkinData& savedOutfit() {
    return GameData::instance->userGroup.mainCharData.skinData;
}

// The pointers lead into the JsonData table itself, so they hold only as long as that table stays
// in place.
std::vector<const MergeItemData*> itemsOf(EquipItemType category) {
    std::vector<const MergeItemData*> items;
    for (const MergeItemData& item : JsonData::instance->mergeItems) {
        if (item.equipType() == category) items.push_back(&item);
    }
    // The sort is stable, so garments of equal level keep the order of the table.
    std::ranges::stable_sort(items, {}, &MergeItemData::Level);
    return items;
}

std::vector<const MergeItemData*> setOf(int level) {
    std::vector<const MergeItemData*> items;
    for (const MergeItemData& item : JsonData::instance->mergeItems) {
        if (item.Level == level) items.push_back(&item);
    }
    return items;
}

// Turns a fraction into a whole percentage: a bonus of 0.25 gives 25.
int percent(float bonus) {
    return Amount::round(bonus * 100);
}

}  // namespace

void UISceneWadrobe::fields(Fields& f) {
    f("poolCategory", poolCategory)("viewCatSelector", viewCatSelector);
    f("poolItems", poolItems)("poolItemSet", poolItemSet)("viewNoItem", viewNoItem)("scrollItems", scrollItems);
    f("sFrameEquipped", sFrameEquipped)("sFrameNormal", sFrameNormal);
    f("textTapIncome", textTapIncome)("textPassIncome", textPassIncome);
    f("btnHome", btnHome)("btnBack", btnBack)("btnConfirm", btnConfirm)("btnPlayMergeGame", btnPlayMergeGame);
    f("viewTut", viewTut);
}

void UISceneWadrobe::initView() {
    btnHome->AddListener([this] { backToMain(true, false); });
    btnConfirm->AddListener([this] { backToMain(true, false); });
    btnBack->AddListener([this] { backToMain(true, true); });
    btnPlayMergeGame->AddListener([] { raise(EventPlayGame{Game::MergeMakeup}); });
    CategoryTabs::build(poolCategory, kTabs, [this](EquipItemType cat) { selectCategory(cat); });
}

UISceneWadrobe& UISceneWadrobe::setBackToMerge(bool toMerge) {
    btnBack->node().setActive(toMerge);
    btnHome->node().setActive(!toMerge);
    return *this;
}

void UISceneWadrobe::show() {
    UIScene::show();
    // The tweens are stopped before the position is reset, since one still running would move the
    // view away again.
    viewTut->killTweens();
    viewTut->position = Vec2{0};
    // The preview works on its own copy, so trying things on leaves the saved outfit alone until
    // storeOutfit runs. The bonus is worked out after the copy because it depends on the skins.
    customSkinData.currentSkins.copy(savedOutfit().currentSkins);
    customSkinData.calcBonus();
    updateBonusView();
    // Showing the scene twice in quick succession would otherwise leave an earlier
    // selectFirstCategory pending, and the tab would be built twice.
    stopRoutines();
    startRoutine(selectFirstCategory());
}

Routine UISceneWadrobe::selectFirstCategory() {
    // The stage is placed by the mode's switch after the scene is set; the first zoom has to come after that.
    co_await nextFrame();
    selectCategory(EquipItemType::Top);
}

void UISceneWadrobe::selectCategory(EquipItemType cat) {
    currentSelectCategoryType = cat;
    CategoryTabs::select(poolCategory, *viewCatSelector, cat);
    // Both pools are emptied whatever the new tab is, because the previous one may have filled
    // either.
    Extends::freeAll(poolItems);
    Extends::freeAll(poolItemSet);
    if (cat == EquipItemType::FullSet) {
        showFullSets();
    } else {
        showItems(cat);
    }
    scrollItems->setOffset(0);
    // This goes over garment cells only; full set cells get their frame while showFullSets builds
    // them.
    refreshEquipState();
    raise(EventSelectMakeupItemCat{cat, false});
}

void UISceneWadrobe::showFullSets() {
    viewNoItem->setActive(false);
    for (int level = 1; level <= MAX_ITEM_LEVEL; ++level) {
        const std::vector<const MergeItemData*> set = setOf(level);
        // A level without items gets no cell. The check also protects the lines below: all_of is
        // true for an empty list, and front() needs at least one item.
        if (set.empty()) continue;
        UISceneWadrobeItemSet& cell = Extends::obtain(poolItemSet);
        const bool worn = std::ranges::all_of(set, [this](const MergeItemData* item) { return isEquipped(*item); });
        cell.setFrame(worn ? sFrameEquipped : sFrameNormal);
        cell.setData(*set.front());
        cell.myButton->setInteractable(true);
        // The level is captured by value because the loop variable is gone by the time of the tap.
        cell.myButton->AddListener([this, &cell, level] {
            cell.kick();
            equipItemFullSet(level);
        });
    }
}

void UISceneWadrobe::showItems(EquipItemType cat) {
    const std::vector<const MergeItemData*> items = itemsOf(cat);
    viewNoItem->setActive(items.empty());
    for (const MergeItemData* item : items) {
        UISceneWadrobeItem& cell = Extends::obtain(poolItems);
        cell.setData(*item);
        cell.myButton->setInteractable(true);
        cell.myButton->AddListener([this, &cell] {
            cell.kick();
            equipItem(cell);
        });
    }
}

void UISceneWadrobe::equipItem(UISceneWadrobeItem& cell) {
    // The order matters: a locked garment never reaches addSkin, and when addSkin returns false
    // there is no event and no refresh.
    if (!cell.data->isUnlocked() || !customSkinData.addSkin(cell.data, false)) return;
    raise(EventEquipMakeupItem{&customSkinData.currentSkins, cell.data});
    updateBonusView();
    refreshEquipState();
}

void UISceneWadrobe::equipItemFullSet(int level) {
    // A set goes on as a whole or not at all: unless the level is fully unlocked, the preview
    // stays as it was.
    if (!GameData::instance->userGroup.mergeGameGroup.isFullUnlocked(level)) return;
    for (const MergeItemData* item : setOf(level)) {
        if (customSkinData.addSkin(item, true)) updateBonusView();
    }
    // One event covers the whole set, so it names no single item and passes null instead.
    raise(EventEquipMakeupItem{&customSkinData.currentSkins, nullptr});
    // Frames follow the level just put on: after a tap on level 3, the cell with setLevel 3 gets
    // the equipped frame and the other active ones the normal frame.
    for (const auto& cell : poolItemSet) {
        if (Extends::isActive(cell)) cell->setFrame(cell->setLevel == level ? sFrameEquipped : sFrameNormal);
    }
}

// Checks every active garment cell, not just the tapped one, so a garment that lost its place in
// the preview loses its frame too. Inactive cells are pooled leftovers and are skipped.
void UISceneWadrobe::refreshEquipState() {
    for (const auto& cell : poolItems) {
        if (Extends::isActive(cell)) cell->setFrame(isEquipped(*cell->data) ? sFrameEquipped : sFrameNormal);
    }
}

void UISceneWadrobe::updateBonusView() {
    countTo(tapCount, *textTapIncome, percent(customSkinData.bonusTap));
    countTo(passCount, *textPassIncome, percent(customSkinData.bonusPassive));
}

void UISceneWadrobe::countTo(BonusCount& count, Label& label, int target) {
    // The old count is stopped first and the new one starts from the number now on screen. If a
    // count from 10 to 25 is interrupted at 12 by a target of 30, it runs on from 12 without a
    // jump.
    count.t.killTweens();
    count.t
        .tween(static_cast<float>(count.shown), static_cast<float>(target), kCountSeconds,
               [&count, &label](float value) {
                   count.shown = Amount::round(value);
                   label.setText(std::to_string(count.shown) + "%");
               })
        .ease(Ease::InBounce);
}

void UISceneWadrobe::backToMain(bool confirm, bool toMerge) {
    // Storing comes before the event, so whatever answers the change of mode already finds the new
    // outfit.
    if (confirm) storeOutfit();
    raise(EventPlayGame{toMerge ? Game::MergeMakeup : Game::Main});
}

void UISceneWadrobe::storeOutfit() {
    // Only what the boards have unlocked is kept; a slot left behind a kept one reads as emptied.
    intArray kept(0, MainCharSkinData::kTakenOff);
    const std::vector<int>& tried = customSkinData.currentSkins.listValues();
    for (int slot = 0; slot < std::ssize(tried); ++slot) {
        // An id that is missing from the table gives null, and a skin may have no item; both are
        // dropped just like a locked garment.
        const SkinData* skin = findById(JsonData::instance->skins, tried[slot]);
        // Slots keep their index. With slots 0, 1 and 2 tried on and 1 locked, slots 0 and 2 are
        // written and 1 reads as kTakenOff.
        if (skin && skin->item && skin->item->isUnlocked()) kept.setValueAt(slot, skin->Id);
    }
    MainCharSkinData& saved = savedOutfit();
    // The saved bonus is worked out from the filtered skins, so it can be lower than the one
    // previewed. Saving comes last in order to include both.
    saved.currentSkins.copy(kept);
    saved.calcBonus();
    GameData::instance->save();
}

}  // namespace ringlight
