/*
 * Runs the merge board: it fills the cells for one category at a time, sells items into the free
 * ones, flies them there and stores the result. An item in the air stands in `flights` together
 * with its target cell, which stays pending until `land` puts the item in. Landing and repairs set
 * `pendingSave`, and `lateUpdate` then writes the board. Only the chosen category is on the cells,
 * so a switch has to land the flights and save before anything is reset.
 */
#include "minigames/merge/merge_makeup_game.h"

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "game/economy/formulas.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "minigames/merge/board_save.h"
#include "minigames/merge/merge_guide.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline minigame_merge_makeup {
namespace {

constexpr int kRows = 3;
constexpr int kColumns = 5;
// Three rows of five would make 15 places, so the last row ends one cell early.
constexpr int kCellCount = 14;
/// The first free item of the top board goes to the middle of the board, where the first hint expects it.
constexpr int kTopFirstCell = 6;
/// A new item is this many levels below the best, so that the store keeps paying as the board grows.
constexpr int kSpawnLevelsBelowBest = 3;
constexpr int kAdSpawnCount = 2;
constexpr float kAdSpawnGuardSeconds = 1.5f;
constexpr float kMergePauseSeconds = 0.15f;
constexpr float kFreeMergeFxSeconds = 2;
constexpr float kFlightSpeed = 35;
constexpr float kLongestFlight = 0.35f;
constexpr float kFlightStartScale = 1.5f;
constexpr float kAdItemSeconds = 30;
constexpr std::string_view kLandSound = "Item_land";

const ComponentType<MergeMakeupGame> mergeGameType;

MergeGameGroup& boards() {
    return GameData::instance->userGroup.mergeGameGroup;
}

std::string playerLevel() {
    return std::to_string(GameData::instance->userGroup.level());
}

Currency moneyOf(int amount) {
    return {Currency::Type::Money, amount};
}

}  // namespace

void MergeMakeupGame::fields(Fields& f) {
    f("poolCell", poolCell)("poolStore", poolStore)("poolCategory", poolCategory)("poolFxMerged", poolFxMerged);
    f("poolOverlayItems", poolOverlayItems)("poolFlyItems", poolFlyItems)("myCanvasGroup", myCanvasGroup);
    f("boardInput", boardInput);
    f("rtTrash", rtTrash)("fxMatched", fxMatched)("fxMakeUpGameFinish", fxMakeUpGameFinish);
    f("rtCurrentSelector", rtCurrentSelector)("viewCatSelector", viewCatSelector);
    f("groupSell", groupSell)("textItemCost", textItemCost)("textItemTapIncome", textItemTapIncome);
    f("textItemPassIncome", textItemPassIncome)("btnSell", btnSell)("btnback", btnback);
    f("btnStartLivestream", btnStartLivestream)("btnWadrobe", btnWadrobe)("btnInfo", btnInfo);
    f("btnAutoMerge", btnAutoMerge)("btnAutoMergeAdIcon", btnAutoMergeAdIcon)("tutorialHandBack", tutorialHandBack);
}

void MergeMakeupGame::start() {
    // The board stands aside while the stage shows a full set.
    subscribe<EventShowFullSetPrepare>([this] { myCanvasGroup->alpha = 0; });
    subscribe<EventShowFullSetCompleted>([this] { myCanvasGroup->alpha = 1; });
    // A sale or a reward can make the next item affordable, or spending make it dear.
    subscribe<EventCurrencyChange>([this](EventCurrencyChange change) {
        // Without a chosen category there is no item to price.
        if (change.type == Currency::Type::Money && currentSelectCategoryType != EquipItemType::Empty)
            updateStoreBtnPrice();
    });
    myCanvasGroup->alpha = 1;
    boardInput->onDown = [this] { onPointerDown(); };
    boardInput->onUp = [this] { onPointerUp(); };
    wireButtons();

    tutorialHandBack->setActive(false);
    setCurrenSelectedCell(nullptr);
    fxMakeUpGameFinish->setActive(false);
    fxMatched->setActive(false);
    rtCurrentSelector->setActive(false);
    Extends::freeAll(poolOverlayItems);
    Extends::freeAll(poolFlyItems);
    Extends::freeAll(poolFxMerged);

    createBoard();
    btnStartLivestream->setActive(true);
    // No category is loaded yet; the routine does that a frame later, on the board made above.
    startRoutine(startGame());
}

void MergeMakeupGame::wireButtons() {
    btnback->AddListener([this] {
        tutorialHandBack->setActive(false);
        exitTo(Game::Main, "inter_dressUp_goto_main_btnBack", "dress_up_goto_back");
    });
    btnStartLivestream->AddListener(
        [this] { exitTo(Game::LiveStream, "inter_dressUp_goto_live_btnLive", "dress_up_goto_live"); });
    btnWadrobe->AddListener([this] { exitTo(Game::Equip, "", "dress_up_goto_wadrobe"); });
    btnInfo->AddListener([this] {
        if (!currenSelectedCell()) return;
        // The guide gets the best level reached in the category, not the level of the selected
        // cell.
        uiManager().showPopup<UIPopupMergeGuide>().setData(currentSelectCategoryType,
                                                           boards().maxItemLevel(currentSelectCategoryType).value());
    });
    btnSell->AddListener([this] { sellSelected(); });
    btnAutoMerge->AddListener([this] { onClickAutoMerge(); });
}

void MergeMakeupGame::exitTo(Game game, std::string_view interstitial, std::string_view event) {
    // A new player at level 1 sees no interstitial, and neither does a way out that names none,
    // such as the wardrobe.
    if (!interstitial.empty() && GameData::instance->userGroup.level() > 1)
        AdFunc::show(AdType::Interstitial, std::string(interstitial));
    FirebaseTracking::logEvent(event, {{"level", playerLevel()}});
    if (game == Game::LiveStream) {
        GameData::instance->startLiveStream();
    } else {
        raise(EventPlayGame{game});
    }
}

void MergeMakeupGame::createBoard() {
    showCellInfo(nullptr);
    Extends::freeAll(poolCell);
    // The pool still lists the cells it has taken back. Without this, one of them could keep an
    // index that a new cell gets too, and a search by index might find the wrong one.
    for (const auto& cell : poolCell) cell->idx = -1;
    int next = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns && next < kCellCount; ++column) {
            MergeMakeupCell& cell = Extends::obtain(poolCell);
            // A cell from the pool may still hold the item of its last use.
            cell.resetCell();
            // Columns 0 to 4 lie at -2 to 2 cell sizes, centred on 0; rows go down from half a
            // cell below the origin, so the third is at -2.5.
            cell.node().position = {static_cast<float>(column) * CELL_SIZE - 2 * CELL_SIZE,
                                    -(static_cast<float>(row) * CELL_SIZE + CELL_SIZE / 2)};
            cell.setColor((row + column) % 2 == 0);
            cell.idx = next++;
        }
    }
    Extends::freeAll(poolStore);
    Extends::obtain(poolStore).myButton->AddListener([this] { onClickBtnSpawn(); });
    CategoryTabs::build(poolCategory, kMergeCategories, [this](EquipItemType cat) { selectCategory(cat); });
}

Routine MergeMakeupGame::startGame() {
    co_await nextFrame();
    gameSessionLevelUpCount = 0;
    currentState = State::Playing;
    selectCategory(EquipItemType::Top);
    // Comes after the first category is chosen, because `selectCategory` takes this hand away.
    showSwitchCategoryHint();
}

void MergeMakeupGame::selectCategory(EquipItemType cat) {
    if (cat == currentSelectCategoryType) return;
    hideHand(tutSwitchCat);
    // The order matters: the flights land on the old board, and `executeSave` stores it under
    // `currentSelectCategoryType`, which must still name the old category.
    landAllFlights();
    executeSave();

    currentSelectCategoryType = cat;
    CategoryTabs::select(poolCategory, *viewCatSelector, cat);
    selectCell(nullptr);
    // Ad items are not stored, so leaving the category drops them here.
    for (const auto& cell : poolCell) cell->resetCell();
    loadCategory(cat);
}

void MergeMakeupGame::loadCategory(EquipItemType cat) {
    const intArray& saved = boards().gameBoard(cat);
    const std::vector<SavedCell> cells = readSavedBoard(saved.listValues(), cat);
    int loaded = 0;
    for (const SavedCell& saved : cells) {
        const auto cell = std::ranges::find_if(poolCell, [&](const auto& c) { return c->idx == saved.idx; });
        // The cells are numbered 0 to 13, so an item saved at place 14 finds none and is passed
        // over.
        if (cell == poolCell.end()) continue;
        (*cell)->setData(saved.type, saved.level, false);
        // Empty cells are stored too, with level 0, and must not count as items.
        if (saved.level > 0) ++loaded;
        // An item of level 2 or more is taken as a sign that the player has merged before, so the
        // first hint is not needed.
        if (saved.level >= 2) GameData::instance->tutGroup.tutMerge.setValue(true);
    }
    // Whatever could not be read is reported as any damaged value is, and written out of the save at once.
    if (cells.size() * 3 != static_cast<std::size_t>(saved.valueCount())) {
        // A full board is 42 values. If one triple is refused, 13 cells give 39 and the two
        // differ; a board never saved gives 0 on both sides and is not reported.
        saved.reportDamage();
        pendingSave = true;
    }

    placeRewardItems(cat);
    // Counts only what came out of the save, so a board that has just received nothing but rewards
    // gets its free item as well.
    if (loaded == 0) {
        spawnNewItem(true);
        pendingSave = true;
    }
    if (loaded <= 1) showStoreHint();
    updateStoreBtnPrice();
    raise(EventSelectMakeupItemCat{cat, true});
}

void MergeMakeupGame::placeRewardItems(EquipItemType cat) {
    intArray& rewards = boards().rewardItems;
    const auto& items = JsonData::instance->mergeItems;
    bool placed = false;
    for (int slot = 0; slot < rewards.valueCount(); ++slot) {
        const int item = rewards.getValueAt(slot);
        // A slot holds an index into the merge items. One outside the table is ignored, and one of
        // another category waits until that category is opened.
        if (item < 0 || item >= static_cast<int>(items.size()) || items[item].equipType() != cat) continue;
        MergeMakeupCell* cell = spawnNewItem(true, items[item].Level);
        // The board is full: this reward and the later ones keep their slots for the next time the
        // category loads.
        if (!cell) break;
        rewards.setValueAt(slot, MergeGameGroup::kFreeSlot);
        placed = true;
    }
    if (!placed) return;
    pendingSave = true;
    // The filled cells and the freed slots belong in one save. Stored apart, a reward could end up
    // in both places or in neither.
    executeSave();
}

void MergeMakeupGame::executeSave() {
    if (!pendingSave || currentSelectCategoryType == EquipItemType::Empty) return;
    intArray& saved = boards().gameBoard(currentSelectCategoryType);
    saved.clearValue();
    for (const auto& cell : poolCell) {
        // Skipping a cell leaves no triple for its place, and it comes back empty on loading.
        if (!cell->isActive() || cell->idx < 0 || cell->isAdItem()) continue;
        // A cell that waits for an item is stored as it will be, so that nothing in the air is lost.
        const auto flight = std::ranges::find(flights, cell, &Flight::target);
        // An ad item in the air is not stored; its target is written as it stands now.
        if (flight == flights.end() || flight->item->isAdItem()) {
            cell->toSave(saved);
            continue;
        }
        saved.addValue(cell->idx);
        saved.addValue(static_cast<int>(flight->item->type));
        // `land` raises a merged item by one level, so an item of level 3 on its way to a merge is
        // stored as 4.
        saved.addValue(flight->item->itemLevel + (flight->isMerge ? 1 : 0));
    }
    GameData::instance->save();
    pendingSave = false;
}

std::vector<MergeMakeupCell*> MergeMakeupGame::freeCells() const {
    std::vector<MergeMakeupCell*> free;
    for (const auto& cell : poolCell) {
        // A pending cell still looks empty but is promised to an item in the air; without this
        // test a second item could be sent to it.
        if (cell->isActive() && cell->idx >= 0 && !cell->hasItem() && !cell->isPending()) free.push_back(cell.get());
    }
    return free;
}

MergeMakeupCell* MergeMakeupGame::spawnNewItem(bool spawnOnBoard) {
    const int best = boards().maxItemLevel(currentSelectCategoryType).value();
    // With a best level of 7 the new item has level 4; up to a best level of 4 it has level 1.
    return spawnNewItem(spawnOnBoard, std::max(1, best - kSpawnLevelsBelowBest));
}

MergeMakeupCell* MergeMakeupGame::spawnNewItem(bool spawnOnBoard, int level) {
    const std::vector<MergeMakeupCell*> candidates = freeCells();
    // Null tells the caller that the board is full and nothing was placed.
    if (candidates.empty()) return nullptr;
    MergeMakeupCell* cell = Extends::random(candidates);
    const EquipItemType cat = currentSelectCategoryType;
    if (!spawnOnBoard) {
        // Items that start at the store count as purchases, those given for an ad included; items
        // put straight on the board do not.
        intF& purchases = boards().purchaseCount(cat);
        purchases.setValue(Amount::sum(purchases.value(), 1));
        spawnItem(*cell, btnSpawn().node().worldPosition(), cat, level, false, false);
    } else {
        if (cat == EquipItemType::Top) {
            // Once the middle cell is taken, the random choice above stands.
            const auto middle = std::ranges::find(candidates, kTopFirstCell, &MergeMakeupCell::idx);
            if (middle != candidates.end()) cell = *middle;
        }
        cell->setData(cat, level, false);
        cell->onFocus();
    }
    // Category and level are passed along because a cell whose item is still flying is empty
    // itself.
    showFirstMergeHint(*cell, cat, level);
    return cell;
}

void MergeMakeupGame::spawnItem(MergeMakeupCell& desCell, Vec2 start, EquipItemType itemType, int level, bool isAd,
                                bool isMerge) {
    // Set before the flight begins, so that the next spawn, even in the same frame, picks another
    // cell.
    desCell.state = MergeMakeupBaseCell::State::Pending;
    MergeMakeupBaseCell& item = Extends::obtain(poolFlyItems);
    Node& flier = item.node();
    // A flier from the pool may still be moving from its last use.
    flier.killTweens();
    flier.bringToFront();
    flier.setWorldPosition(start);
    item.setData(itemType, level, isAd);
    flier.setScale(kFlightStartScale);

    const Vec2 end = desCell.node().worldPosition();
    // A flight of 7 units takes 0.2 seconds; one of 21 would take 0.6 and is held to 0.35, so long
    // flights are faster.
    const float seconds = std::min(glm::length(end - start) / kFlightSpeed, kLongestFlight);
    flier.scaleTo(1, seconds).ease(Ease::InSine);
    flier.moveToWorld(end, seconds).ease(Ease::InSine).onComplete(*this, [this, flown = Ref(item)] {
        // Looked up again at the end, since `landAllFlights` may have landed it already, and then
        // nothing is left to do.
        const auto flight = std::ranges::find(flights, flown, &Flight::item);
        if (flight != flights.end()) land(*flight);
    });
    flights.push_back({item, desCell, isMerge});
}

// Takes the flight by value: the first step erases the entry that the caller found it in.
void MergeMakeupGame::land(Flight flight) {
    std::erase_if(flights, [&](const Flight& f) { return f.item == flight.item; });
    if (flight.target && flight.item) {
        MergeMakeupCell& cell = *flight.target;
        cell.state = MergeMakeupBaseCell::State::Normal;
        cell.setData(*flight.item);
        // Has to follow `setData`, which sets the lifetime back to 0.
        if (cell.isAdItem()) cell.lifeTime = kAdItemSeconds;
        cell.onFocus();
        if (flight.isMerge) {
            // The cell has just taken the level of the flown item, and the merge adds one to it.
            levelUpCell(cell);
        } else {
            audioManager().playSfx(kLandSound);
        }
    }
    if (flight.item) flight.item->setActive(false);
    pendingSave = true;
}

void MergeMakeupGame::landAllFlights() {
    while (!flights.empty()) {
        // A copy, because `land` removes the entry from the list; that removal is also what ends
        // the loop.
        const Flight flight = flights.front();
        if (flight.item) flight.item->node().killTweens();
        land(flight);
    }
}

void MergeMakeupGame::onClickBtnSpawn() {
    // Checked before paying, so that no money goes on an item that has no place to land.
    if (freeCells().empty()) return;
    GameData::instance->tutGroup.tutSpawn.setValue(true);
    const int price = calcItemPrice();
    if (GameData::instance->currency.purchase(moneyOf(price))) {
        spawnNewItem(false);
        updateStoreBtnPrice();
        return;
    }
    // Reached when the money is not enough: the button then offers an ad, but not again while the
    // guard time runs.
    if (tDelaySpawnByAd > 0) return;
    const bool asked = AdFunc::showRewarded(*this, "rv_merge_game_free_unit", [this] {
        // If only one cell is free, the first item claims it and the second call places nothing.
        for (int item = 0; item < kAdSpawnCount; ++item) spawnNewItem(false);
    });
    // The guard starts only if an ad was really asked for, so a refused request can be tried again
    // at once.
    if (asked) tDelaySpawnByAd = kAdSpawnGuardSeconds;
}

int MergeMakeupGame::calcItemPrice() {
    // Asking for the price also changes the view: it turns on the ad icon of the auto-merge
    // button.
    btnAutoMergeAdIcon->setActive(true);
    return LogicGeneral::calcMergeItemPrice(currentSelectCategoryType);
}

void MergeMakeupGame::updateStoreBtnPrice() {
    const int price = calcItemPrice();
    btnSpawn().showPrice(price, GameData::instance->currency.canPurchase(moneyOf(price)));
}

void MergeMakeupGame::update() {
    const float dt = Time::delta();
    tDelayAutoMerge -= dt;
    tDelaySpawnByAd -= dt;
    tInState += dt;
    // Runs once, in the frame in which the time reaches 0, as the first test fails from then on.
    if (tFreeMergeFx > 0 && (tFreeMergeFx -= dt) <= 0) Extends::freeAll(poolFxMerged);

    // A drag carries on through the pause after a merge elsewhere: were its release lost, the item would cling to
    // the pointer until the next press.
    if (currentState == State::Playing || (currentState == State::Merge && dragging)) readPointer();
    if (currentState == State::Merge) {
        // Set anew in each frame of the pause, so the effects go 2 seconds after the last merge
        // and a quick series keeps them.
        tFreeMergeFx = kFreeMergeFxSeconds;
        if (tInState >= kMergePauseSeconds) currentState = State::Playing;
    }
    serveUnlockQueue();
}

void MergeMakeupGame::lateUpdate() {
    // After the tweens, so that an item that has just landed is stored in the same frame.
    if (pendingSave) executeSave();
}

void MergeMakeupGame::onDisable() {
    // Landing comes first because it sets `pendingSave`; the save follows directly, as no
    // `lateUpdate` can be counted on once the board is disabled.
    landAllFlights();
    executeSave();
    unsubscribeAll();
}

}  // namespace ringlight::inline minigame_merge_makeup
