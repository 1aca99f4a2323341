// The play of the board: pressing, dragging and dropping, tapping, merging, selling and the auto-merge.
#include <fmt/format.h>

#include "engine/input/input.h"
#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/economy/formulas.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "minigames/merge/merge_makeup_game.h"
#include "screens/merge_popups/merge_unlock_popup.h"
#include "screens/tutorial/highlight_tutorial.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline minigame_merge_makeup {
namespace {

/// The squared distance that a press moves before it becomes a drag.
constexpr float kDragThreshold = 0.1f;
// In world units, measured from the held image to the bin; a distance of exactly 0.5 still counts
// as over it.
constexpr float kTrashReach = 0.5f;
constexpr Color kOverTrash{1, 0, 0, 1};
/// The bin opens up under an item that would go into it.
constexpr float kTrashOpenScale = 1.25f;
// In percent: a roll from 0 to 99 must come out below 25.
constexpr int kBonusAdChance = 25;
constexpr int kBonusAdFromLevel = 2;
constexpr float kAutoMergeGuardSeconds = 0.5f;

// Event names by category, with {0} standing for the level. The wording is not always that of the
// enum: Top is logged as skirt.
const std::array kLevelEvents{
    std::pair{EquipItemType::Top, "merge_skirt_level_{0}"},
    std::pair{EquipItemType::Bot, "merge_bottom_level_{0}"},
    std::pair{EquipItemType::Shoes, "merge_shoe_level_{0}"},
    std::pair{EquipItemType::Accessories, "merge_accessory_level_{0}"},
    std::pair{EquipItemType::Hair, "merge_hair_level_{0}"},
    std::pair{EquipItemType::Makeup, "merge_makeup_level_{0}"},
};

MergeGameGroup& boards() {
    return GameData::instance->userGroup.mergeGameGroup;
}

MainCharSkinData& outfit() {
    return GameData::instance->userGroup.mainCharData.skinData;
}

Vec2 heldItemPoint(Vec2 pointer) {
    return {pointer.x, pointer.y + MergeMakeupGame::ITEM_DEV_Y};
}

// Tells which cells auto-merge and the ad claim may merge. Cells still waiting for a flight are
// left out, so that no item is merged away while another is on its way to it.
bool onBoardAndSettled(const MergeMakeupCell& cell) {
    return cell.isActive() && cell.idx >= 0 && cell.hasItem() && !cell.isAdItem() && !cell.isPending();
}

// Logs one event for the category and one for all of them: Hair at level 5 gives
// merge_hair_level_5 and merge_item_level_5. A category missing from the table logs just the
// second.
void reportNewBest(EquipItemType cat, int level) {
    const auto event = std::ranges::find(kLevelEvents, cat, &std::pair<EquipItemType, const char*>::first);
    if (event != kLevelEvents.end()) FirebaseTracking::logEvent(fmt::format(fmt::runtime(event->second), level));
    FirebaseTracking::logEvent(fmt::format("merge_item_level_{0}", level));
}

}  // namespace

void MergeMakeupGame::onPointerDown() {
    if (mouseDown || dragging) return;
    lastMouseDown = Input::pointerWorld();
    mouseDown = true;
    MergeMakeupCell* cell = getHoverCell(lastMouseDown);
    // A cell that waits for an item stays as it is until the item is in.
    currentDraggingCell = cell && cell->hasItem() && !cell->isPending() ? cell : nullptr;
}

// Takes the point in world space and tests it in each cell's own space. Returns the first active
// hit in pool order, or null between cells.
MergeMakeupCell* MergeMakeupGame::getHoverCell(Vec2 point) const {
    for (const auto& cell : poolCell) {
        if (!cell->isActive()) continue;
        if (cell->rtView->rect().contains(cell->rtView->toLocal(point))) return cell.get();
    }
    return nullptr;
}

// Turns the pointer's state into a tap, a drag or a drop. The release is handled first and
// returns, so a drag can't begin in the frame that ends the press.
void MergeMakeupGame::readPointer() {
    const Vec2 pointer = Input::pointerWorld();
    if (Input::pointerReleased()) {
        if (dragging) {
            dragging = false;
            mouseDown = false;
            if (currentDraggingCell) drop(*currentDraggingCell);
        } else if (currentDraggingCell) {
            // Without a drag the release is a tap on the pressed cell, wherever the pointer has
            // moved since.
            onClickCell(currentDraggingCell.get());
        }
        // Cleared last, because drop works on the cell this refers to.
        currentDraggingCell = nullptr;
        return;
    }
    // Both sides are squared distances: a move of (0.2, 0.2) gives 0.08 and stays a tap, (0.3,
    // 0.2) gives 0.13 and starts a drag.
    if (mouseDown && !dragging && glm::dot(pointer - lastMouseDown, pointer - lastMouseDown) >= kDragThreshold) {
        // An ad item is only ever tapped.
        if (currentDraggingCell && !currentDraggingCell->isAdItem()) startDrag();
    }
    if (dragging) updateDragItemPosition(pointer);
}

// Needs currentDraggingCell to be set. The cell only hides its item and keeps its data, which drop
// reads later. The overlay image must exist before the position update, which dereferences it.
void MergeMakeupGame::startDrag() {
    dragging = true;
    MergeMakeupCell& cell = *currentDraggingCell;
    imgCurrentDragItem = obtainFlyItem(cell);
    cell.hideItem();
    updateDragItemPosition(Input::pointerWorld());
    selectCell(nullptr);
}

Image& MergeMakeupGame::obtainFlyItem(const MergeMakeupCell& cell) {
    Image& image = Extends::obtain(poolOverlayItems);
    image.setSprite(cell.imgItemIcon->sprite());
    image.setNativeSize();
    const Node& icon = cell.imgItemIcon->node();
    // The icon's scale is folded into the size: an icon of 100 at scale 0.8 gives an image of 80.
    image.node().setSize(icon.size() * icon.scale);
    image.node().setWorldPosition(cell.node().worldPosition());
    return image;
}

// Valid only while an item is held. It measures from the image, which hangs 0.7 above the pointer,
// so a pointer right on the bin is out of reach and one 0.7 below it is dead centre.
bool MergeMakeupGame::nearTrash() const {
    const Vec2 offset = rtTrash->worldPosition() - imgCurrentDragItem->node().worldPosition();
    return glm::length(offset) <= kTrashReach;
}

void MergeMakeupGame::updateDragItemPosition(Vec2 point) {
    Image& image = *imgCurrentDragItem;
    // The image moves first, since nearTrash reads its position. The colour is reset on every call
    // so that the red goes away once the item leaves the bin.
    image.node().setWorldPosition(heldItemPoint(point));
    image.color = colors::kWhite;
    const bool overTrash = nearTrash();
    rtTrash->setScale(overTrash ? kTrashOpenScale : 1);
    if (overTrash) {
        image.color = kOverTrash;
        fxMatched->setActive(false);
        return;
    }
    const MergeMakeupCell* hover = getHoverCell(heldItemPoint(point));
    const bool matches = hover && hover != currentDraggingCell.get() && !hover->isPending() && hover->hasItem() &&
                         hover->canMergeWith(*currentDraggingCell);
    fxMatched->setActive(matches);
    if (matches) fxMatched->setWorldPosition(hover->node().worldPosition());
}

// Settles the dragged item by what lies under the held point, not under the pointer. A cell there
// takes precedence over the bin, which counts only when no cell is hit.
void MergeMakeupGame::drop(MergeMakeupCell& dragged) {
    fxMatched->setActive(false);
    rtTrash->setScale(1);
    MergeMakeupCell* target = getHoverCell(heldItemPoint(Input::pointerWorld()));
    if (!target) {
        if (nearTrash()) {
            dragged.resetCell();
            pendingSave = true;
        }
    } else if (target == &dragged || target->isPending()) {
        // Back in place.
    } else if (!target->hasItem()) {
        // Copy before reset: the target takes its data from the dragged cell, which is emptied
        // afterwards.
        target->setData(dragged);
        target->onFocus();
        dragged.resetCell();
        selectCell(target);
        pendingSave = true;
    } else if (target->isAdItem()) {
        offerAdItem(*target, &dragged);
    } else if (target->canMergeWith(dragged)) {
        levelUpCell(*target);
        dragged.resetCell();
        pendingSave = true;
        spawnBonusAdItem(*target);
    } else {
        swapInto(*target, dragged);
    }
    // Released only now, because nearTrash above still needs the image. The exchange also clears
    // the member, so no stale image stays behind.
    Extends::setActive(std::exchange(imgCurrentDragItem, nullptr), false);
    // Brings back the item hidden by startDrag in the cases where it stays in its cell.
    dragged.updateView();
    if (dragged.hasItem()) dragged.onFocus();
}

// The dragged item takes its new place at once, while the displaced one flies back to the cell the
// drag came from. Its type and level are saved first, because setData overwrites them.
void MergeMakeupGame::swapInto(MergeMakeupCell& target, MergeMakeupCell& dragged) {
    const EquipItemType type = target.type;
    const int level = target.itemLevel;
    target.setData(dragged);
    target.onFocus();
    dragged.resetCell();
    spawnItem(dragged, target.node().worldPosition(), type, level, false, false);
    pendingSave = true;
}

// Runs after the merge, so the ad item has the level just reached, not that of the two items
// merged. Does nothing when no cell is free.
void MergeMakeupGame::spawnBonusAdItem(const MergeMakeupCell& merged) {
    if (GameData::instance->userGroup.level() < kBonusAdFromLevel) return;
    if (Random::integer(0, 99) >= kBonusAdChance) return;
    const std::vector<MergeMakeupCell*> free = freeCells();
    if (free.empty()) return;
    spawnItem(*Extends::random(free), merged.node().worldPosition(), merged.type, merged.itemLevel, true, false);
}

void MergeMakeupGame::onClickCell(MergeMakeupCell* cell) {
    if (!cell || !cell->hasItem()) return;
    // For an ad item this clears the selection, since selectCell treats ad items as null.
    selectCell(cell);
    if (cell->isAdItem()) {
        offerAdItem(*cell, nullptr);
        return;
    }
    equipItem(*cell);
    cell->onFocus();
}

// Level and category are copied before the reset and travel by value into the callback. The
// partner is left as it is; its level is kept so that claimAdItem can tell whether it has changed.
void MergeMakeupGame::offerAdItem(MergeMakeupCell& cell, MergeMakeupCell* partner) {
    const EquipItemType cat = currentSelectCategoryType;
    const int level = cell.itemLevel;
    const int partnerLevel = partner ? partner->itemLevel : 0;
    cell.resetCell();
    AdFunc::showRewarded(*this, "rv_merge_makeup_claim_ad_item",
                         [this, claimed = Ref(cell), cat, level, partner = Ref(partner), partnerLevel] {
                             claimAdItem(claimed, cat, level, partner, partnerLevel);
                         });
}

void MergeMakeupGame::claimAdItem(Ref<MergeMakeupCell> cell, EquipItemType cat, int level, Ref<MergeMakeupCell> partner,
                                  int partnerLevel) {
    // The answer comes later: the board may show another category by then, and the cells may have changed.
    const std::vector<MergeMakeupCell*> free =
        cat == currentSelectCategoryType ? freeCells() : std::vector<MergeMakeupCell*>{};
    if (free.empty()) {
        const auto& items = JsonData::instance->mergeItems;
        const MergeItemData* item = getMergeItemData(cat, level);
        // With no room here, the item is stored as a reward by its index in mergeItems, which is
        // the pointer's distance from the table's start.
        if (item) boards().addItemReward(static_cast<int>(item - items.data()));
        GameData::instance->save();
        return;
    }
    // The item returns to its own cell if that is still free, otherwise to the first free one.
    // Only in its own cell may it go on to merge with the partner.
    const bool inPlace = std::ranges::find(free, cell.get()) != free.end();
    MergeMakeupCell& target = inPlace ? *cell : *free.front();
    target.setData(cat, level, false);
    target.onFocus();
    if (inPlace && partner && partner != cell && onBoardAndSettled(*partner) && partner->itemLevel == partnerLevel &&
        target.canMergeWith(*partner)) {
        levelUpCell(target);
        partner->resetCell();
    }
    pendingSave = true;
}

// Null, empty and ad cells all mean no selection. Each cell's mark is rewritten, so at most one
// stays selected.
void MergeMakeupGame::selectCell(MergeMakeupCell* cell) {
    if (!cell || cell->isAdItem() || !cell->hasItem()) cell = nullptr;
    for (const auto& each : poolCell) each->setSelect(each.get() == cell);
    setCurrenSelectedCell(cell);
}

// Moves the selector and the info panel but leaves the cells' own marks alone; callers other than
// selectCell must see to those.
void MergeMakeupGame::setCurrenSelectedCell(MergeMakeupCell* cell) {
    selectedCell = cell;
    rtCurrentSelector->setActive(cell != nullptr);
    if (cell) rtCurrentSelector->setWorldPosition(cell->node().worldPosition());
    showCellInfo(cell);
}

void MergeMakeupGame::showCellInfo(MergeMakeupCell* cell) {
    const MergeItemData* item =
        cell && cell->hasItem() ? getMergeItemData(currentSelectCategoryType, cell->itemLevel) : nullptr;
    groupSell->setActive(item != nullptr);
    if (!item) return;
    textItemPassIncome->setText(item->BonusPassIncomePercentage());
    textItemTapIncome->setText(item->BonusClickIncomePercentage());
    textItemCost->setText(Extends::toKMB(sellPrice(cell->itemLevel)));
    btnSell->setActive(true);
}

// Levels start at 1 and are clamped to the table: with three prices, level 1 reads index 0 and
// level 5 reads index 2. An empty table returns early, as clamp needs a lower bound no greater
// than the upper.
int MergeMakeupGame::sellPrice(int level) const {
    const std::vector<int>& prices = LogicGeneral::getMergeGameCurrentConfig().Sell;
    if (prices.empty()) return 0;
    return prices[std::clamp(level - 1, 0, static_cast<int>(prices.size()) - 1)];
}

void MergeMakeupGame::sellSelected() {
    MergeMakeupCell* cell = currenSelectedCell();
    if (!cell || !cell->hasItem() || cell->isPending()) return;
    // Price and position are read before the reset empties the cell. An item priced at 0 is still
    // removed, just without a payment.
    const int price = sellPrice(cell->itemLevel);
    const Vec2 where = cell->node().worldPosition();
    cell->setSelect(false);
    cell->resetCell();
    setCurrenSelectedCell(nullptr);
    pendingSave = true;
    if (price <= 0) return;
    GameData::instance->currency.add(Currency::Type::Money, price);
    raise(EventCurrencyBlast{Currency::Type::Money, where});
}

void MergeMakeupGame::equipItem(MergeMakeupCell& cell) {
    const MergeItemData* item = getMergeItemData(currentSelectCategoryType, cell.itemLevel);
    MainCharSkinData& worn = outfit();
    if (!worn.addSkin(item, true)) return;
    raise(EventEquipMakeupItem{&worn.currentSkins, item});
    // Every cell with the same type and level is marked, duplicates included, and all others lose
    // the mark.
    for (const auto& each : poolCell) each->setEquipped(each->type == cell.type && each->itemLevel == cell.itemLevel);
    pendingSave = true;
}

// Shared by drops, ad claims and other merges. It raises only this cell; the caller empties the
// other one.
void MergeMakeupGame::levelUpCell(MergeMakeupCell& cell) {
    ++gameSessionLevelUpCount;
    audioManager().playSfx("Install_furniture");
    UIPopupTutorial::closeIfActive();
    cell.levelUp();
    cell.onFocus();
    fxMatched->setActive(false);
    Extends::obtain(poolFxMerged).setWorldPosition(cell.node().worldPosition());
    currentState = State::Merge;
    tInState = 0;

    const EquipItemType cat = currentSelectCategoryType;
    const int level = cell.itemLevel;
    intF& best = boards().maxItemLevel(cat);
    // Only a level above the record counts: with a best of 4, the first 5 is worn and reported, a
    // second 5 is not.
    if (level > 1 && level > best.value()) {
        equipItem(cell);
        best.setValue(level);
        boolF& firstMerge = GameData::instance->tutGroup.tutFirstMerge;
        // The very first record only sets the tutorial flag and queues no popup.
        if (!firstMerge.value()) {
            firstMerge.setValue(true);
        } else if (GameData::instance->userGroup.level() > 1 || boards().isFullUnlocked(level)) {
            quequeUnlockItems.push_back({cat, level});
        }
        reportNewBest(cat, level);
        raise(EventNewMakeupItemUnlock{cat});
    }
    pendingSave = true;
    showGoLiveHint();
}

// Shows one unlock per call, and none while a popup is open. The newest goes first: after levels 3
// and 4 are queued, 4 is shown before 3.
void MergeMakeupGame::serveUnlockQueue() {
    if (quequeUnlockItems.empty() || uiManager().hasPopup()) return;
    const Unlock unlock = quequeUnlockItems.back();
    quequeUnlockItems.pop_back();
    UIPopupMergeUnlockItem& popup = uiManager().showPopup<UIPopupMergeUnlockItem>();
    popup.setData(unlock.type, unlock.level);
    popup.btnGotoWadrobe = btnWadrobe;
    hideHand(tutStartLiveStream);
}

void MergeMakeupGame::onClickAutoMerge() {
    if (tDelayAutoMerge > 0) return;
    AdFunc::showRewarded(*this, "rv_merge_makeup_game_auto_merge", [this] { executeAutoMerge(); });
}

// Pairs equal items in one pass; merged results are not paired again. Each anchor gathers its
// later matches and goes last in the group. With A, B and C equal, the group is B, C, A: C flies
// to B and A is left over. With only A and B, A flies to B.
void MergeMakeupGame::executeAutoMerge() {
    std::vector<MergeMakeupCell*> sources;
    std::vector<MergeMakeupCell*> group;
    // Written as anchor + 1 because size() - 1 would wrap around on an empty pool.
    for (std::size_t anchor = 0; anchor + 1 < poolCell.size(); ++anchor) {
        group.clear();
        MergeMakeupCell& first = *poolCell[anchor];
        if (!onBoardAndSettled(first)) continue;
        for (std::size_t later = anchor + 1; later < poolCell.size(); ++later) {
            MergeMakeupCell& cell = *poolCell[later];
            if (onBoardAndSettled(cell) && cell.canMergeWith(first)) group.push_back(&cell);
        }
        if (group.empty()) continue;
        group.push_back(&first);
        for (std::size_t pair = 0; pair + 1 < group.size(); pair += 2) {
            MergeMakeupCell& into = *group[pair];
            MergeMakeupCell& from = *group[pair + 1];
            // Must come before the reset, as it reads the item from the source cell.
            spawnItem(into, from.node().worldPosition(), from.type, from.itemLevel, false, true);
            from.resetCell();
            // Set after the reset; the marks hold until the pass is over and are replaced below.
            into.state = from.state = MergeMakeupBaseCell::State::PendingMerge;
            sources.push_back(&from);
        }
        tDelayAutoMerge = kAutoMergeGuardSeconds;
    }
    // The emptied cells are free again at once; the others wait for their items.
    for (MergeMakeupCell* cell : sources) cell->state = MergeMakeupBaseCell::State::Normal;
    for (const Flight& flight : flights) {
        if (flight.target) flight.target->state = MergeMakeupBaseCell::State::Pending;
    }
    // The selected cell may be one that was just emptied.
    selectCell(nullptr);
    pendingSave = true;
}

}  // namespace ringlight::inline minigame_merge_makeup
