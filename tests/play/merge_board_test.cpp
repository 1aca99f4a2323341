// The merge board, played by the pointer: the store, every kind of drop, selling, ad items, the auto-merge, the
// popups that a new best level opens, and what the board keeps across a restart.
#include <fmt/format.h>

#include <limits>

#include "engine/figure/figure.h"
#include "engine/ui/group.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "minigames/merge/merge_makeup_game.h"
#include "playtest/node_query.h"
#include "services/ads/ads_controller.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using enum EquipItemType;
using playtest::centerOf;

/// A dragged item is held this far above the pointer, in screen pixels.
constexpr float kHeldAbove = 70;
/// Long enough for any flight, merge pause or popup entrance.
constexpr float kSettle = 0.6f;
/// Her face about her eyes, and the mark of a mood beside her head, for each unit of her scale, in screen pixels.
constexpr Vec2 kFacePerScale{1150, 1000};
constexpr Vec2 kEmotePerScale{300, 600};
/// A rewarded ad of the stand-in plays this long, and pays.
constexpr float kAdSeconds = 4;

// One laid-out item. It carries no category, because `setBoard` writes the same one into every
// entry.
struct Item {
    int idx;
    int level;
};

// Drives the board through pointer input and reads results both from the shown cells and from the
// save. The usual order is `launch`, `setBoard`, `openBoard`: the first gives the save to write
// to, and the last builds the cells from it.
class MergeBoard : public PlayTest {
protected:
    // Fetched from `GameData::instance` on each call, so no test holds on to a group across a
    // second `launch`.
    static MergeGameGroup& boards() { return GameData::instance->userGroup.mergeGameGroup; }
    static TutGroup& seen() { return GameData::instance->tutGroup; }

    /// Lays a board out in the loaded save, before the board is opened.
    static void setBoard(EquipItemType cat, std::initializer_list<Item> items, int best = 1) {
        // A board is saved as a flat list of triples: cell, category, level. For Top, `{{0, 1},
        // {1, 1}}` becomes 0, Top, 1, 1, Top, 1.
        intArray& saved = boards().gameBoard(cat);
        saved.clearValue();
        for (const Item& item : items) {
            for (const int value : {item.idx, static_cast<int>(cat), item.level}) saved.addValue(value);
        }
        // The best level is not derived from the items. A board laid out with a level 3 item still
        // has a best of 1 unless the caller passes another, so a merge to level 2 counts as a new
        // best.
        boards().maxItemLevel(cat).setValue(best);
    }

    // Needs `launch` first. The last wait lets the entrance finish, so that cells are at rest when
    // their centres are used as pointer targets.
    void openBoard() {
        finishSplash();
        game().play(Game::MergeMakeup);
        game().untilMode(Game::MergeMakeup);
        game().wait(kSettle);
    }

    // Reads the cells afresh from the node tree. Children that are inactive or have a negative
    // index are left out, and sorting by index gives `items()` a fixed order to compare with.
    std::vector<MergeMakeupCell*> cells() {
        std::vector<MergeMakeupCell*> found;
        for (const auto& child : game().node("MergeMakeupGame/board").children()) {
            auto* cell = child->get<MergeMakeupCell>();
            if (cell && child->isActive() && cell->idx >= 0) found.push_back(cell);
        }
        std::ranges::sort(found, {}, &MergeMakeupCell::idx);
        return found;
    }
    // The index must belong to a cell now shown, because the search result is dereferenced
    // directly. Look a cell up again after a tab change or a restart instead of keeping the
    // reference.
    MergeMakeupCell& cell(int idx) {
        const std::vector<MergeMakeupCell*> all = cells();
        return **std::ranges::find(all, idx, &MergeMakeupCell::idx);
    }
    // The ad item with the lowest index, or null when the board has none.
    MergeMakeupCell* firstAdItem() {
        for (MergeMakeupCell* each : cells()) {
            if (each->isAdItem()) return each;
        }
        return nullptr;
    }
    /// "6:1 9:2", and "ad" after an ad item.
    std::string items() {
        std::string shown;
        for (const MergeMakeupCell* each : cells()) {
            if (!each->hasItem()) continue;
            shown += fmt::format("{}{}:{}{}", shown.empty() ? "" : " ", each->idx, each->itemLevel,
                                 each->isAdItem() ? "ad" : "");
        }
        return shown;
    }
    /// The cells that hold an item in the save.
    std::string savedItems(EquipItemType cat) const {
        // Reads the stored list and not the nodes, so a test can tell what was saved from what is
        // merely shown.
        const auto& values = boards().gameBoard(cat).listValues();
        std::string shown;
        // The bound `at + 2` leaves out an incomplete triple at the end of the list.
        for (std::size_t at = 0; at + 2 < values.size(); at += 3) {
            // A category of 0 marks an empty cell. A stored board has a triple for each of its 14
            // cells, so most of them can be such fillers.
            if (values[at + 1] == 0) continue;
            shown += fmt::format("{}{}:{}", shown.empty() ? "" : " ", values[at], values[at + 2]);
        }
        return shown;
    }

    // `to` is where the item should be, not the pointer. As y grows downwards, the pointer is let
    // go 70 px lower: for a target at y 500 it ends at 570, and the item hangs at 500.
    void dragOnto(const Node& from, Vec2 to) {
        game().drag(centerOf(from), to + Vec2{0, kHeldAbove});
        game().wait(kSettle);
    }
    void dragCell(int from, int to) { dragOnto(cell(from).node(), centerOf(cell(to).node())); }
    // What a tap does depends on the cell: it selects and wears an ordinary item, but asks for the
    // ad of an ad item.
    void tapCell(int idx) {
        game().tap(centerOf(cell(idx).node()));
        game().wait(kSettle);
    }
    void selectTab(EquipItemType cat) {
        // The tabs are numbered from 1 in the order of the enum, starting at Top, so Top itself is
        // `poolCategory[1]`.
        game().click(fmt::format("poolCategory[{}]", static_cast<int>(cat) - static_cast<int>(Top) + 1));
        game().wait(kSettle);
    }
    void untilAdIsReady() {
        // A failed `ASSERT` leaves only this helper. The test is marked as failed, but its next
        // lines still run.
        ASSERT_TRUE(game().waitFor([] { return AdsController::instance->IsRewardedVideoAvailable(); }));
    }
    /// Merges equal items until a merge leaves a bonus ad item, buying more as needed.
    MergeMakeupCell* mergeUntilAdItem() {
        // Each try makes one merge or one purchase. After 40 without an ad item the result is
        // null, so callers assert on it before use. The wallet must cover the purchases.
        for (int tries = 0; tries < 40 && !firstAdItem(); ++tries) {
            // A merge in the previous try may have opened an unlock popup, which has to be gone
            // before the board is played again.
            claimUnlocks();
            std::optional<std::pair<int, int>> pair;
            for (const MergeMakeupCell* a : cells()) {
                for (const MergeMakeupCell* b : cells()) {
                    // `!pair` keeps the first match found, and `a != b` stops a cell from being
                    // paired with itself. Indices are kept, not pointers, because `dragCell` looks
                    // both cells up again.
                    if (a != b && a->hasItem() && !pair && b->canMergeWith(*a)) pair = {a->idx, b->idx};
                }
            }
            if (pair) {
                dragCell(pair->first, pair->second);
            } else {
                game().click("poolStore");
                game().wait(kSettle);
            }
        }
        // The merge that ended the loop may also have set a new best, and its popup would be in
        // the way of the caller's next tap.
        claimUnlocks();
        return firstAdItem();
    }
    void claimUnlocks() {
        game().wait(kSettle);
        // Looks again after each claim, since one merge run can unlock several items. With no
        // popup open it costs just the wait.
        while (game().sees("UIPopupMergeUnlockItem/btnClaim")) {
            game().click("UIPopupMergeUnlockItem/btnClaim");
            game().untilGone("UIPopupMergeUnlockItem");
            game().wait(kSettle);
        }
    }

    /// For the test's own subscriptions.
    Object listener;
};

TEST_F(MergeBoard, MovesSwapsMergesAndBinsByDragAndKeepsTheBoardAcrossARestart) {
    // The first run is played inside this lambda, and the second `launch` below starts from what
    // it saved.
    inEarlierRun([this] {
        launch();
        setBoard(Top, {{0, 1}, {1, 1}, {2, 2}, {3, 1}, {10, 3}});
        openBoard();
        // Equal levels merge in the cell dropped on: the two level 1 items leave cell 0 empty and
        // make a level 2 item in cell 1.
        dragCell(0, 1);
        EXPECT_EQ(items(), "1:2 2:2 3:1 10:3") << "a merge";
        dragCell(3, 2);
        EXPECT_EQ(items(), "1:2 2:1 3:2 10:3") << "a swap, whose other item flies back";
        dragCell(2, 12);
        EXPECT_EQ(items(), "1:2 3:2 10:3 12:1") << "a move";
        dragOnto(cell(12).node(), centerOf(game().node("rtTrash")));
        EXPECT_EQ(items(), "1:2 3:2 10:3") << "into the bin";
        // The item is let go 150 px below the bin's centre, which puts the pointer 220 px below
        // it. This shows that the drop has to reach the bin itself.
        dragOnto(cell(1).node(), centerOf(game().node("rtTrash")) + Vec2{0, 150});
        EXPECT_EQ(items(), "1:2 3:2 10:3") << "dropped short of the bin, it goes back";
        dragCell(3, 1);
        EXPECT_EQ(items(), "1:3 10:3");
        // The best started at 1, although a level 3 item was laid out. It was the merge of two
        // level 2 items that raised it to 3.
        EXPECT_EQ(boards().maxItemLevel(Top).value(), 3);
    });
    launch();
    openBoard();
    EXPECT_EQ(items(), "1:3 10:3");
}

TEST_F(MergeBoard, ATapWearsAnItemAndADropOnAnEqualItemAtTheTopLevelSwapsThem) {
    launch();
    setBoard(Top, {{0, MAX_ITEM_LEVEL}, {1, MAX_ITEM_LEVEL}, {4, 2}, {5, 1}}, MAX_ITEM_LEVEL);
    openBoard();
    std::vector<const MergeItemData*> worn;
    listener.subscribe<EventEquipMakeupItem>([&](EventEquipMakeupItem e) { worn.push_back(e.newItem); });

    tapCell(4);
    ASSERT_EQ(worn.size(), 1u);
    // Compares pointers: the event must carry the very table entry that `getMergeItemData`
    // returns, not an equal copy.
    EXPECT_EQ(worn[0], getMergeItemData(Top, 2));
    EXPECT_TRUE(GameData::instance->userGroup.mainCharData.skinData.isEquipped(worn[0]));
    EXPECT_TRUE(game().sees("poolCell/viewEquippedTick"));
    tapCell(4);
    EXPECT_EQ(worn.size(), 1u) << "what is worn already is not worn again";

    dragCell(0, 1);
    // A swap of two equal items cannot be seen in this text. What it proves is that both are still
    // there and neither rose above `MAX_ITEM_LEVEL`.
    EXPECT_EQ(items(), fmt::format("0:{0} 1:{0} 4:2 5:1", MAX_ITEM_LEVEL));
}

TEST_F(MergeBoard, TheStoreSellsForMoneyOrTwoForAnAdAndFollowsTheWalletAfterASale) {
    launch();
    openBoard();
    EXPECT_EQ(items(), "6:1") << "a new board starts with one free item in its middle";
    EXPECT_EQ(savedItems(Top), "6:1");
    Currency& wallet = GameData::instance->currency;
    const std::int64_t before = wallet.get(Currency::Type::Money);
    // Read before buying, because the label shows the price of the next purchase once this one is
    // made.
    const int price = std::stoi(game().text("poolStore/textPrice"));

    game().click("poolStore");
    EXPECT_TRUE(game().waitFor([] { return hears("Item_land"); }, kSettle)) << "a bought item lands with a knock";
    game().wait(kSettle);
    EXPECT_EQ(wallet.get(Currency::Type::Money), before - price);
    EXPECT_EQ(boards().purchaseCount(Top).value(), 1);
    EXPECT_EQ(cells().size(), 14u);
    EXPECT_EQ(std::ranges::count_if(cells(), &MergeMakeupCell::hasItem), 2);

    const int nextPrice = std::stoi(game().text("poolStore/textPrice"));
    const int sellPrice = LogicGeneral::getMergeGameCurrentConfig().Sell[0];
    // Leaves the wallet short by exactly one sale. With a next price of 100 and a sale worth 5, it
    // holds 95: the store offers the ad, and selling one level 1 item brings it to 100, just
    // enough.
    wallet.set(Currency::Type::Money, nextPrice - sellPrice);
    game().wait(kSettle);
    EXPECT_EQ(game().text("poolStore/textPrice"), "+2 ITEMS");
    EXPECT_TRUE(game().sees("poolStore/iconAd"));

    tapCell(6);
    EXPECT_EQ(game().text("groupSell/textItemCost"), std::to_string(sellPrice));
    game().click("btnSell");
    game().wait(kSettle);
    EXPECT_EQ(std::ranges::count_if(cells(), &MergeMakeupCell::hasItem), 1);
    EXPECT_EQ(wallet.get(Currency::Type::Money), nextPrice);
    EXPECT_EQ(game().text("poolStore/textPrice"), std::to_string(nextPrice)) << "the sale made it affordable";
    EXPECT_FALSE(game().sees("poolStore/iconAd"));

    game().click("poolStore");
    game().wait(kSettle);
    // The wallet held exactly the price, so a purchase with money must empty it. It also makes the
    // next purchase fall back to the ad.
    EXPECT_EQ(wallet.get(Currency::Type::Money), 0) << "paid for with money, not an ad";
    EXPECT_EQ(std::ranges::count_if(cells(), &MergeMakeupCell::hasItem), 2);

    untilAdIsReady();
    game().click("poolStore");
    game().wait(kAdSeconds);
    EXPECT_EQ(std::ranges::count_if(cells(), &MergeMakeupCell::hasItem), 4) << "two for an ad";
    // Both items from the ad count as purchases: 1 for the first, 1 for the second and 2 for the
    // ad make 4.
    EXPECT_EQ(boards().purchaseCount(Top).value(), 4);
}

TEST_F(MergeBoard, TheStoreAtTheTopOfItsPurchaseCountKeepsChargingItsPrice) {
    launch();
    // One more purchase would overflow an `int`, so the count has to stay where it is while the
    // store goes on selling.
    constexpr int kMostPurchases = std::numeric_limits<int>::max();
    // More than 32 bits can hold, so that two purchases at the highest price remain affordable.
    constexpr std::int64_t kRich = 5'000'000'000;
    boards().purchaseCount(Top).setValue(kMostPurchases);
    Currency& wallet = GameData::instance->currency;
    wallet.set(Currency::Type::Money, kRich);
    openBoard();
    const int price = std::stoi(game().text("poolStore/textPrice"));
    for (int purchase = 0; purchase < 2; ++purchase) {
        game().click("poolStore");
        game().wait(kSettle);
    }
    // The price is widened before it is multiplied, as twice its value might not fit an `int`.
    EXPECT_EQ(wallet.get(Currency::Type::Money), kRich - 2 * std::int64_t{price}) << "the second was not free";
    EXPECT_EQ(boards().purchaseCount(Top).value(), kMostPurchases);
}

TEST_F(MergeBoard, ABoughtItemInFlightLandsBeforeTheTabChangesOrTheBoardIsLeft) {
    launch();
    openBoard();
    // There is deliberately no wait here: the tab must change while the bought item is still in
    // the air.
    game().click("poolStore");
    selectTab(Bot);
    EXPECT_EQ(savedItems(Top).size(), std::string("6:1 0:1").size()) << savedItems(Top);
    EXPECT_EQ(std::ranges::count_if(cells(), &MergeMakeupCell::hasItem), 1) << "the Bot board has its own free item";
    selectTab(Top);
    EXPECT_EQ(std::ranges::count_if(cells(), &MergeMakeupCell::hasItem), 2);

    game().click("poolStore");
    game().click("btnback");
    game().untilMode(Game::Main);
    // Each saved item has one colon, so this counts them: the free one and the two bought, the
    // last of which was in flight when the board was left.
    EXPECT_EQ(std::ranges::count(savedItems(Top), ':'), 3);
}

TEST_F(MergeBoard, AdItemsComeFromMergesAreBoughtWithAnAdAndVanishUnsaved) {
    launch();
    GameData::instance->userGroup.setLevel(2);
    // Enough for `mergeUntilAdItem` to buy whenever it finds no pair.
    GameData::instance->currency.set(Currency::Type::Money, 1'000'000);
    setBoard(Top, {{0, 1}, {1, 1}});
    openBoard();

    MergeMakeupCell* adItem = mergeUntilAdItem();
    ASSERT_TRUE(adItem);
    // Copied now, because paying for the item changes the cell that `adItem` points to.
    const int idx = adItem->idx;
    const int level = adItem->itemLevel;
    EXPECT_EQ(savedItems(Top).find(fmt::format("{}:", idx)), std::string::npos) << "an ad item is never saved";
    untilAdIsReady();
    tapCell(idx);
    game().wait(kAdSeconds);
    EXPECT_FALSE(cell(idx).isAdItem());
    EXPECT_EQ(cell(idx).itemLevel, level);
    EXPECT_NE(savedItems(Top).find(fmt::format("{}:{}", idx, level)), std::string::npos);

    // An item dropped on an ad item asks for the ad too, and merges with the item it pays for if they are equal.
    adItem = mergeUntilAdItem();
    ASSERT_TRUE(adItem);
    const int target = adItem->idx;
    const int adLevel = adItem->itemLevel;
    const std::vector<MergeMakeupCell*> all = cells();
    // Takes the first ordinary item of whatever level, so the checks below must allow for both a
    // merge and a plain unlock.
    const auto other = std::ranges::find_if(
        all, [&](const MergeMakeupCell* c) { return c->hasItem() && !c->isAdItem() && c->idx != target; });
    ASSERT_NE(other, all.end());
    const int partner = (*other)->idx;
    const int partnerLevel = (*other)->itemLevel;
    untilAdIsReady();
    dragCell(partner, target);
    game().wait(kAdSeconds);
    EXPECT_FALSE(cell(target).isAdItem());
    // With equal levels the paid item merges at once: 2 on 2 leaves 3 in the target and an empty
    // partner cell. Otherwise both keep their levels and the dragged item returns to its cell.
    if (partnerLevel == adLevel) {
        EXPECT_EQ(cell(target).itemLevel, adLevel + 1);
        EXPECT_FALSE(cell(partner).hasItem());
    } else {
        EXPECT_EQ(cell(target).itemLevel, adLevel);
        EXPECT_EQ(cell(partner).itemLevel, partnerLevel);
    }

    adItem = mergeUntilAdItem();
    ASSERT_TRUE(adItem);
    const int lonely = adItem->idx;
    game().wait(31);
    EXPECT_FALSE(cell(lonely).hasItem()) << "an ad item left alone goes after 30 s";
}

TEST_F(MergeBoard, AutoMergeFliesEachSecondEqualItemIntoItsPartner) {
    launch();
    const std::int64_t top = MAX_ITEM_LEVEL;
    // An odd item stays behind: of three on Bot, cells 5 and 9 join and 0 is left. Results are not
    // merged again in the same run, so four level 1 items on Shoes end as two of level 2. Items at
    // the top level are left alone.
    const struct {
        EquipItemType cat;
        std::initializer_list<Item> before;
        std::string after;
    } cases[]{
        {Top, {{0, 1}, {5, 1}}, "5:2"},
        {Bot, {{0, 1}, {5, 1}, {9, 1}}, "0:1 5:2"},
        {Shoes, {{0, 1}, {5, 1}, {9, 1}, {12, 1}}, "5:2 12:2"},
        {Hair,
         {{0, 2}, {1, 3}, {2, 2}, {3, 3}, {7, static_cast<int>(top)}, {8, static_cast<int>(top)}},
         fmt::format("2:3 3:4 7:{0} 8:{0}", top)},
    };
    // With the best already at the top level, no merge is a new best, so no unlock popup covers
    // the board between cases.
    for (const auto& each : cases) setBoard(each.cat, each.before, static_cast<int>(top));
    openBoard();
    for (const auto& [cat, before, after] : cases) {
        selectTab(cat);
        untilAdIsReady();
        game().click("btnAutoMerge");
        game().wait(kAdSeconds);
        EXPECT_EQ(items(), after) << nameOf(cat);
        EXPECT_EQ(savedItems(cat), after) << nameOf(cat);
    }
}

TEST_F(MergeBoard, AFirstMergeIsShownByAHandOpensNoPopupAndLeadsOnToTheFirstStream) {
    launch();
    openBoard();
    EXPECT_FALSE(seen().tutMerge.value());
    game().click("poolStore");
    game().wait(kSettle);
    EXPECT_TRUE(seen().tutMerge.value());
    EXPECT_TRUE(game().sees("poolHand")) << "a hand shows the pair to merge";

    // The cell a bought item lands in is not known beforehand, so the pair is read from the board.
    std::vector<int> both;
    for (const MergeMakeupCell* each : cells()) {
        if (each->hasItem()) both.push_back(each->idx);
    }
    ASSERT_EQ(both.size(), 2u);
    dragCell(both[0], both[1]);
    EXPECT_EQ(items(), fmt::format("{}:2", both[1]));
    EXPECT_TRUE(seen().tutFirstMerge.value());
    // Gives a popup time to appear. The merge to level 2 is a new best, so the absence of the
    // popup comes from its being the first merge.
    game().wait(1);
    EXPECT_FALSE(game().sees("UIPopupMergeUnlockItem"));

    std::vector<Game> asked;
    listener.subscribe<EventPlayGame>([&](EventPlayGame e) { asked.push_back(e.game); });
    game().click("btnStartLivestream");
    EXPECT_THAT(asked, testing::ElementsAre(Game::LiveStream));
    game().untilMode(Game::LiveStream);
    EXPECT_EQ(savedItems(Top), fmt::format("{}:2", both[1])) << "the board was stored on the way out";
}

TEST_F(MergeBoard, ANewBestAtLevelTwoAnnouncesTheItemsUnlockedLastFirstAndFliesThemToTheWardrobe) {
    launch();
    GameData::instance->userGroup.setLevel(2);
    // Marks the first merge as done, since that one opens no popup.
    seen().tutFirstMerge.setValue(true);
    // The best is 1, so one auto-merge unlocks two levels: the pair of 1s makes a 2 and the pair
    // of 2s makes a 3. Level 3 is announced first, then level 2.
    setBoard(Top, {{0, 1}, {1, 1}, {2, 2}, {3, 2}});
    openBoard();
    int hidden = 0;
    listener.subscribe<EventShowFullSetPopupHide>([&] { ++hidden; });

    untilAdIsReady();
    game().click("btnAutoMerge");
    game().wait(kAdSeconds);
    game().until("UIPopupMergeUnlockItem/btnClaim");
    EXPECT_EQ(game().text("UIPopupMergeUnlockItem/textHeader"), "new item unlocked");
    EXPECT_EQ(game().text("UIPopupMergeUnlockItem/textItemName"), getMergeItemData(Top, 3)->Name);
    game().click("UIPopupMergeUnlockItem/btnClaim");
    game().wait(0.2f);
    EXPECT_TRUE(game().sees("UIPopupMergeUnlockItem/imgFlyIcon")) << "still flying";
    game().until("UIPopupMergeUnlockItem/textItemName[1]");
    game().wait(1.5f);
    EXPECT_EQ(game().text("UIPopupMergeUnlockItem/textItemName"), getMergeItemData(Top, 2)->Name);
    EXPECT_EQ(hidden, 1);
    game().back();
    game().untilGone("UIPopupMergeUnlockItem");
    // The event comes once for each item announced, whether it is closed by the button or by the
    // back key.
    EXPECT_EQ(hidden, 2);
}

// Starts each test just after the button of the full set popup was clicked, with the showcase
// running. The counters are subscribed before the merge, so they hold everything the showcase has
// sent.
class FullSet : public MergeBoard {
protected:
    void SetUp() override {
        launch();
        seen().tutFirstMerge.setValue(true);
        for (const EquipItemType cat : kMergeCategories) boards().maxItemLevel(cat).setValue(2);
        // Puts Top's best back to 1 through the default argument, which leaves Top as the only
        // category short of level 2. The merge below then completes the set.
        setBoard(Top, {{0, 1}, {1, 1}});
        openBoard();
        listener.subscribe<EventShowFullSetStart>([this](EventShowFullSetStart e) { started.push_back(e.level); });
        listener.subscribe<EventShowFullSetSkip>([this](EventShowFullSetSkip e) { skipped.push_back(e.level); });
        listener.subscribe<EventShowFullSetCompleted>([this] { ++completed; });
        boards().maxItemLevel(Top).setValue(1);
        dragCell(0, 1);
        game().until("UIPopupMergeUnlockItem/btnShow");
        EXPECT_EQ(game().text("UIPopupMergeUnlockItem/textHeader"), "Full Set Unlocked");
        game().click("UIPopupMergeUnlockItem/btnShow");
        game().wait(0.2f);
    }

    // The board stays in the tree while hidden, so its visibility is read from its alpha.
    float boardAlpha() { return game().node("MergeMakeupGame").get<CanvasGroup>()->alpha; }

    std::vector<int> started, skipped;
    int completed = 0;
};

TEST_F(FullSet, TheShowcaseHidesTheBoardForElevenSecondsIgnoresTheBackKeyAndEndsOnce) {
    EXPECT_FALSE(game().sees("UIPopupMergeUnlockItem"));
    EXPECT_THAT(started, testing::ElementsAre(2));
    EXPECT_EQ(boardAlpha(), 0);
    game().back();
    game().wait(5);
    EXPECT_TRUE(game().sees("UIPopupFullSet/btnSkip")) << "the back key does not cut it short";
    // The time since the click is now 0.2 + 5 + 6.5 = 11.7 s, just past the eleven seconds of the
    // showcase.
    game().wait(6.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(boardAlpha(), 1);
    game().untilGone("UIPopupFullSet", 1);
    game().wait(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(FullSet, ADoubleTapSkipsAndTheRegularEndingDoesNotFollow) {
    const Vec2 anywhere{540, 700};
    game().tap(anywhere);
    game().wait(0.4f);
    // The second tap comes too late to pair with the first, but it can start a new pair: the third
    // follows it after 0.1 s and skips.
    game().tap(anywhere);
    EXPECT_TRUE(skipped.empty()) << "too slow for a double tap";
    game().wait(0.1f);
    game().tap(anywhere);
    EXPECT_THAT(skipped, testing::ElementsAre(2));
    game().wait(2.9f);
    EXPECT_EQ(completed, 1);
    game().untilGone("UIPopupFullSet", 0.5f);
    // Runs past the time of the regular ending: 0.2 + 0.4 + 0.1 + 2.9 + 10 is 13.6 s. An ending
    // still pending after the skip would raise the count to 2.
    game().wait(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(boardAlpha(), 1);
}

TEST_F(MergeBoard, TheCloseUpOfHairAndMakeUpShowsHerWholeFaceClearOfTheBarsBubbleAndButtons) {
    launch();
    openBoard();
    Figure& her = *game().node("EquipGame/playerAnimation").get<Figure>();
    // Sizes are given for a scale of 1 and follow her present scale, read at each call: at 0.5 the
    // face is 575 by 500 px around the bone.
    const auto onScreen = [&](const char* bone, Vec2 size) {
        return Rect::around(playtest::pointOfWorld(her.boneWorldPosition(bone)), size * her.node().scale.x);
    };
    const Rect screen{{0, 0}, kDesignSize};
    const auto controls = {"topBar/btnLevelUpProgress", "btnback", "btnAutoMerge", "btnInfo", "btnWadrobe",
                           "btnStartLivestream",        "rtTrash", "bubbleNotif",  "tabs"};
    for (const EquipItemType cat : {Hair, Makeup}) {
        selectTab(cat);
        // Her tears start at her eyes.
        const Rect face = onScreen("tears", kFacePerScale);
        for (const std::string control : controls) {
            // A control that is hidden yields no nodes and passes, so only what can be seen has to
            // keep clear of her face.
            for (const Node* node : playtest::findVisible(control)) {
                EXPECT_TRUE(playtest::rectOf(*node).intersection(face).empty()) << control << " covers her face";
            }
        }
    }
    // Her puzzled idle raises a question mark by her head.
    ASSERT_TRUE(game().waitFor([&] { return her.currentAnimation() == "streamer_confusing_idle"; }));
    game().wait(kSettle);
    const Rect emote = onScreen("emote", kEmotePerScale);
    // The overlap equals the mark itself only if the whole of it lies on the screen.
    EXPECT_EQ(emote.intersection(screen), emote);
    EXPECT_TRUE(playtest::rectOf(game().node("bubbleNotif")).intersection(emote).empty());
}

TEST_F(MergeBoard, TheGuideOpensForASelectedItemAndLocksEveryLevelNotYetMerged) {
    launch();
    setBoard(Hair, {{0, 3}}, 3);
    openBoard();
    game().click("btnInfo");
    game().wait(kSettle);
    EXPECT_FALSE(game().sees("UIPopupMergeGuide")) << "nothing is selected";

    const auto lockedLevels = [] { return playtest::findVisible("UIPopupMergeGuide/viewLock").size(); };
    // Cell 6 holds the free item of the new Top board, which has never seen a merge. Only Hair was
    // laid out above.
    tapCell(6);
    game().click("btnInfo");
    game().until("UIPopupMergeGuide/poolItem");
    EXPECT_EQ(lockedLevels(), static_cast<std::size_t>(MAX_ITEM_LEVEL)) << "a board never merged has no level open";
    game().click("UIPopupMergeGuide/btnClose");
    game().untilGone("UIPopupMergeGuide");

    selectTab(Hair);
    tapCell(0);
    game().click("btnInfo");
    game().until("UIPopupMergeGuide/poolItem");
    EXPECT_EQ(lockedLevels(), static_cast<std::size_t>(MAX_ITEM_LEVEL - 3));

    // Every level bears its number, and the one to merge next is marked.
    std::vector<std::string> numbers, expected;
    for (const Node* entry : playtest::findVisible("UIPopupMergeGuide/poolItem")) {
        numbers.push_back(playtest::textOf(*entry).value_or(""));
        // Built from its own size before each addition, giving "1", "2", "3" and so on for as many
        // entries as are shown.
        expected.push_back(std::to_string(expected.size() + 1));
    }
    EXPECT_EQ(numbers, expected);
    const std::vector<Node*> next = playtest::findVisible("UIPopupMergeGuide/viewNext");
    ASSERT_EQ(next.size(), 1u);
    // The marker sits inside its entry, so the parent has the number. The best on Hair is 3, hence
    // 4.
    EXPECT_EQ(playtest::textOf(*next.front()->parent()), "4");
}

TEST_F(MergeBoard, ASavedBoardWithDamagedEntriesLoadsTheRestAndIsStoredClean) {
    launch();
    const int top = static_cast<int>(Top);
    intArray& saved = boards().gameBoard(Top);
    saved.clearValue();
    // Read as triples, the first and fourth are good. The second belongs to Bot, the third has the
    // level 999, and the last lacks its level. Only cells 0 and 3 can therefore survive.
    for (const int value : {0, top, 1, 1, static_cast<int>(Bot), 1, 2, top, 999, 3, top, 2, 4, top}) {
        saved.addValue(value);
    }
    // The capture has to surround `openBoard`, because the board is read, and the damage reported,
    // while it opens.
    testing::internal::CaptureStderr();
    openBoard();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("\"g/k.0.2.0.2.1\" is damaged"));
    EXPECT_EQ(items(), "0:1 3:2");
    // The list grows from 14 values to 42, as the clean board stores three for each cell, empty
    // ones included.
    EXPECT_EQ(boards().gameBoard(Top).valueCount(), 14 * 3);
    EXPECT_EQ(savedItems(Top), "0:1 3:2");
}

TEST_F(MergeBoard, ItemsWonElsewhereWaitForTheirOwnBoardWithAFreeCell) {
    launch();
    const auto& table = JsonData::instance->mergeItems;
    // Rewards are saved as positions in the item table. The subtraction relies on
    // `getMergeItemData` returning a pointer into that same table.
    const auto position = [&](EquipItemType cat, int level) {
        return static_cast<int>(getMergeItemData(cat, level) - table.data());
    };
    // Fills all 14 cells, so that Shoes has no room for its reward.
    std::initializer_list<Item> full{{0, 1}, {1, 2}, {2, 3}, {3, 1},  {4, 2},  {5, 3},  {6, 1},
                                     {7, 2}, {8, 3}, {9, 1}, {10, 2}, {11, 3}, {12, 1}, {13, 2}};
    setBoard(Shoes, full, 3);
    intArray& rewards = boards().rewardItems;
    // One reward for each situation: for a board opened later, for the first board shown, one past
    // the end of the table, and for a full board.
    for (const int item : {position(Bot, 3), position(Top, 2), static_cast<int>(table.size()), position(Shoes, 2)}) {
        rewards.addValue(item);
    }
    openBoard();
    EXPECT_NE(items().find(":2"), std::string::npos) << items();
    // A delivered reward is overwritten with -1 instead of being removed, so the others keep their
    // places in the list. Only the board being shown takes its own.
    EXPECT_THAT(rewards.listValues(),
                testing::ElementsAre(position(Bot, 3), -1, static_cast<int>(table.size()), position(Shoes, 2)));
    selectTab(Shoes);
    EXPECT_EQ(rewards.getValueAt(3), position(Shoes, 2)) << "a full board leaves it waiting";
    const std::int64_t money = GameData::instance->currency.get(Currency::Type::Money);
    game().click("poolStore");
    game().wait(kSettle);
    EXPECT_EQ(GameData::instance->currency.get(Currency::Type::Money), money) << "a full board sells nothing";
    // The refusal must not turn into an offer of an ad either, nor count as a first purchase for
    // the tutorial.
    EXPECT_FALSE(game().sees("HouseRewarded"));
    EXPECT_FALSE(seen().tutSpawn.value());
    selectTab(Bot);
    EXPECT_NE(items().find(":3"), std::string::npos) << items();
    // The position outside the table is passed over and stays in the list, and the reward for
    // Shoes still waits.
    EXPECT_THAT(rewards.listValues(), testing::ElementsAre(-1, -1, static_cast<int>(table.size()), position(Shoes, 2)));
    EXPECT_NE(savedItems(Bot).find(":3"), std::string::npos);
}

}  // namespace
}  // namespace ringlight
