/*
 * Starts the game from crafted saves and checks what becomes of the player's data, then the rules
 * for the wallet, milestones, story, side quests, outfits and merge boards. The tests of damaged
 * saves share one path: save, append key;value; pairs to the stored text, start from it, and save
 * again to read the repaired values. This works because a later pair for a key replaces the
 * earlier one. Events are counted through listeners, which shows what a call announces as well as
 * what it changes.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/game_events.h"
#include "support/game_state.h"
#include "support/temp_folder.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using GameDataTest = GameStateTest;

TEST_F(GameDataTest, AFirstLaunchStoresANewPlayer) {
    // The wallet k.1 is stored only as far as its last set entry, here Sub 0 and Money 3000.
    // k.0.10.0 is a group, so its value is the number of its slots, and k.5.2 is the length of a
    // day in seconds.
    const std::pair<const char*, const char*> expected[] = {
        {"k.0.0", "1"},     {"k.0.6", "1"},    {"k.1", "0,3000"},  {"k.0.13", "-1"},
        {"k.5.2", "86400"}, {"k.0.10.0", "6"}, {"k.4.21", "0"},    {"k.0.10.1", "1,2,3,4,5,6"},
        {"k.3.26.0", "0"},  {"k.4.7", ""},     {"k.6.0.1.0", "0"}, {"k.0.2.0.7.2", "0"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(saved(key), text) << key;
}

TEST_F(GameDataTest, TheStartingMoneyComesBackUntilTheOpeningStoryHasBeenPlayed) {
    startFrom("k.1;0,5;");
    // At level 1 with the story unplayed, the 5 is replaced by the starting 3000. Either k.4.21 at
    // 1 or a level above 1 in k.0.0 keeps the stored amount.
    EXPECT_EQ(wallet().get(Money), 3000);
    startFrom("k.1;0,5;k.4.21;1;");
    EXPECT_EQ(wallet().get(Money), 5);
    startFrom("k.1;0,5;k.0.0;2;");
    EXPECT_EQ(wallet().get(Money), 5);
}

TEST_F(GameDataTest, ASaveWrittenByOneRunIsReadBackWholeByTheNext) {
    const TempFolder folder;
    // From here on the preferences live in the temporary folder, and the restart begins a new
    // player there.
    Preferences::instance().open(folder.path());
    restart();
    user().setLevel(9);
    while (user().chapter.value() < 2) data().progressGroup.complete(*data().progressGroup.getNextStoryQuest());
    data().progressGroup.complete(*data().progressGroup.getNextFurnitureQuest());
    user().upgradeGroup.getByIndex<UpgradeGroupItem>(2).levelUp();
    user().mainCharData.skinData.addSkin(getMergeItemData(EquipItemType::Hair, 20), true);
    user().mergeGameGroup.gameBoard(EquipItemType::Shoes).addValue(13);
    user().nextMiniGame();
    // More than 32 bits can hold, so the amount has to pass through storage as a 64-bit number.
    wallet().add(Money, 5'000'000'000);
    data().save();
    // Takes a copy to compare with the mapping that exists after the restart.
    const auto before = data().dataGroup.saver->mapping;
    const int income = data().moneyIncomePerSecond();
    ASSERT_TRUE(Preferences::instance().flush());

    // Opening the folder again reads what is on disk, so the flush above must have succeeded
    // first.
    Preferences::instance().open(folder.path());
    restart();
    EXPECT_EQ(data().dataGroup.saver->mapping, before);
    EXPECT_EQ(wallet().get(Money), 5'000'003'000);
    EXPECT_EQ(user().currentRoom.data->Id, IDs::ROOM_2);
    // Equal income shows that the bonuses were worked out again from the loaded values, not just
    // that the text matches.
    EXPECT_EQ(data().moneyIncomePerSecond(), income);
    EXPECT_THAT(user().mergeGameGroup.gameBoard(EquipItemType::Shoes).listValues(), ElementsAre(13));
    // Lets go of the folder before TempFolder is destroyed at the end of the scope.
    Preferences::instance().close();
}

TEST_F(GameDataTest, AStoredValueThatNamesNothingBecomesTheNearestThatDoes) {
    data().save();
    startFrom(Preferences::instance().getString("g") +
              "k.0.0;12;k.0.6;9;k.0.9.0;9;k.0.10.1;1,99,3,-5,5,6;k.0.12;6,99,0;k.0.2.0.2.0;77;k.0.2.0.2.2;-9;k.0.17;-5;"
              "k.3.1.0;-3;k.3.2.0;99;k.1;1,2,3;");
    data().save();
    // A value out of range moves to the nearest valid one: calendar day 9 becomes 6, the last
    // index, and quest 99 becomes 9. Quest -5 becomes 2, since slot 0 already has quest 1. The
    // level 12 and the wallet 1,2,3 are valid and must come through unchanged.
    const std::pair<const char*, const char*> expected[] = {
        {"k.0.6", "5"},   {"k.0.9.0", "6"}, {"k.0.10.1", "1,9,3,2,5,6"}, {"k.0.12", "6,20,4"}, {"k.0.2.0.2.0", "29"},
        {"k.0.0", "12"},  {"k.1", "1,2,3"}, {"k.0.2.0.2.2", "0"},        {"k.0.17", "0"},      {"k.3.1.0", "0"},
        {"k.3.2.0", "3"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(saved(key), text) << key;
    EXPECT_EQ(user().currentRoom.data->Id, IDs::ROOM_5);
}

TEST_F(GameDataTest, ANegativeAmountInTheStoredWalletIsDamageAndReadsAsNothing) {
    data().save();
    testing::internal::CaptureStderr();
    startFrom(Preferences::instance().getString("g") + "k.1;-9223372036854775808,3000,-1,4;");
    // The report names the preference and the key, so damage can be traced to its entry.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("\"g/k.1\""));
    EXPECT_EQ(wallet().get(Sub), 0);
    EXPECT_EQ(wallet().get(Money), 3000);
    EXPECT_EQ(wallet().get(Diamond), 0);
    data().save();
    // Bad entries become 0 in their places, so 3000 and 4 still belong to Money and Exp.
    EXPECT_EQ(saved("k.1"), "0,3000,0,4");
}

TEST_F(GameDataTest, NoDamagedTermOfTheIncomeMakesAStreamCostMoney) {
    // Below 0 these would turn the income negative, and an upgrade's price with it.
    const char* const damagedKeys[] = {"k.0.11.2.0", "k.0.11.3.0", "k.0.3", "k.0.4"};
    data().save();
    // k.4.0 records the first tap; without it a stream earns nothing and the comparison below
    // would fail for a healthy save too.
    const std::string healthy = Preferences::instance().getString("g") + "k.4.0;1;";
    for (const std::string key : damagedKeys) {
        testing::internal::CaptureStderr();
        startFrom(healthy + key + ";-100;");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("\"g/" + key + "\""));
        // Full stamina brings the share from tapping into the income, so a negative term there
        // would show as well.
        data().staminaGroup.staminaValue = 100;
        const std::int64_t before = wallet().get(Money);
        stream(5);
        EXPECT_GT(wallet().get(Money), before) << key;
        data().save();
        EXPECT_EQ(saved(key), "0");
        for (const auto& item : user().upgradeGroup.getChilds()) {
            const auto& upgrade = static_cast<const UpgradeGroupItem&>(*item);
            // With the damaged entry back at 0, each upgrade costs its base value again.
            EXPECT_EQ(upgrade.price(), upgrade.data->CostValue) << key;
        }
    }
}

TEST_F(GameDataTest, EarningCommitsAndCountsWhileSpendingOnlyAnnounces) {
    std::vector<Currency::Type> changes;
    listener.subscribe<EventCurrencyChange>([&](EventCurrencyChange e) { changes.push_back(e.type); });
    wallet().add(Money, 500);
    wallet().add(Money, -100);
    // This total counts what was earned: the 100 taken away lowers the wallet to 3400 but not the
    // 500 here.
    EXPECT_EQ(user().totalMoneyThisLevel.value(), 500);

    // One more than the wallet holds; a refused purchase takes nothing and announces nothing.
    EXPECT_FALSE(wallet().purchase({Money, 3401}));
    EXPECT_FALSE(wallet().purchase({Diamond, 1}));
    EXPECT_TRUE(wallet().purchase({Money, 3400}));
    EXPECT_EQ(wallet().get(Money), 0);
    // The wallet is at 0, but the store still holds 3400. add() commits and purchase() does not,
    // so a purchase reaches the store with the next commit.
    EXPECT_EQ(saved("k.1"), "0,3400");
    // Two calls of add() and the one purchase that went through.
    EXPECT_THAT(changes, ElementsAre(Money, Money, Money));
}

TEST_F(GameDataTest, AListenerThatPricesSomethingDoesNotDisturbAPurchase) {
    wallet().set(Diamond, 10);
    // This runs while the purchase announces its changes. If Currency::zero() handed out an object
    // shared with the price being paid, the 2 diamonds could turn into 9 halfway through.
    listener.subscribe<EventCurrencyChange>([] { Currency::zero().set(Diamond, 9); });
    EXPECT_TRUE(wallet().purchase(Currency::zero().set(Money, 1000).set(Diamond, 2)));
    EXPECT_THAT(wallet().listValues(), ElementsAre(0, 2000, 8));
}

TEST_F(GameDataTest, MilestonesAreClaimedInOrder) {
    wallet().add(Sub, tables().subRw[0].SubCount - 1);
    EXPECT_FALSE(wallet().hasClaimableSubReward);
    // Brings Sub exactly to the second milestone, so that two rewards are open at once.
    wallet().add(Sub, tables().subRw[1].SubCount - wallet().get(Sub));
    EXPECT_TRUE(wallet().hasClaimableSubReward);
    for (const int tier : {1, 2}) {
        // The lower tier is offered first, and recording it as claimed uncovers the next; nullptr
        // means that none is open.
        EXPECT_EQ(user().getClaimableSubReward(), &tables().subRw[tier - 1]);
        user().setSubClaimLevelValue(tier);
    }
    EXPECT_EQ(user().getClaimableSubReward(), nullptr);
}

TEST_F(GameDataTest, TheWholeStoryOpensEachChapterAndNeverLowersTheIncome) {
    std::vector<Game> openings;
    int upgrades = 0;
    listener.subscribe<EventPlayGame>([&](EventPlayGame e) { openings.push_back(e.game); });
    listener.subscribe<EventFurnitureUpgrade>([&] { ++upgrades; });
    data().staminaGroup.staminaValue = 100;
    ProgressGroup& progress = data().progressGroup;
    while (const ProgressData* story = progress.getNextStoryQuest()) {
        const ProgressData* furniture = progress.getNextFurnitureQuest();
        const int before = data().moneyIncomePerSecond();
        // Furniture goes first, and the story moves on only when no piece is left to buy.
        progress.complete(furniture ? *furniture : *story);
        // Each furniture quest must add at least 1. A story quest may add nothing, but it must not
        // cost income, even where a new chapter changes the room.
        EXPECT_GE(data().moneyIncomePerSecond(), before + (furniture ? 1 : 0));
    }
    EXPECT_THAT(openings, ElementsAre(Game::ChoiceGame01, Game::ChoiceGame02, Game::Intro, Game::Intro));
    // Each piece is upgraded three times in the whole story, which leaves the pet at level 3.
    EXPECT_EQ(upgrades, 3 * std::ssize(tables().allFurniture));
    EXPECT_EQ(data().furnitureGroup.getFurnitureByName("pet")->level(), 3);
}

TEST_F(GameDataTest, SideQuestsMoveOnWithOddLevelsThroughTheFixedRotationAndThenRandomOnes) {
    using enum Game;
    for (const Game game :
         {DressUp, WashHair, MukbangFreak, IceCream, HairRemoveGame, Acness, AntSmasher, Mukbang, Bowling}) {
        do {
            EXPECT_EQ(user().nextMiniGame(), game) << "level " << user().level();
            // The level rises before the condition is tested: the first game stays for levels 1 to
            // 3 and moves on at 4, and each later one lasts two levels, 4 and 5, then 6 and 7.
            user().levelUp();
        } while (user().level() < 4 || user().level() % 2 == 1);
    }

    for (int rotation = 0; rotation < 20; ++rotation) {
        user().nextMiniGame();
        std::set<int> games;
        int inARow = 0;
        for (const int game : user().miniGameSequences.listValues()) {
            // Counts the games since the last DressUp. The others appear once each in a sequence,
            // ten in all, with at most three of them in a row.
            inARow = game == static_cast<int>(DressUp) ? 0 : inARow + 1;
            EXPECT_LE(inARow, 3);
            EXPECT_TRUE(inARow == 0 || games.insert(game).second);
        }
        EXPECT_EQ(games.size(), 10u);
        // Moves the index past the end, so that the next nextMiniGame() draws a new sequence.
        user().minigameIdx.setValue(user().miniGameSequences.valueCount());
    }
}

TEST_F(GameDataTest, AccessoriesComeOffAgainAndOnlyWhatIsWornEarns) {
    MainCharSkinData& outfit = user().mainCharData.skinData;
    const MergeItemData* firstTop = getMergeItemData(EquipItemType::Top, 1);
    const MergeItemData* top = getMergeItemData(EquipItemType::Top, 9);
    const MergeItemData* accessory = getMergeItemData(EquipItemType::Accessories, 9);
    EXPECT_FALSE(outfit.isEquipped(firstTop)) << "she wears her own top, which earns nothing";
    EXPECT_EQ(outfit.bonusTap, 0);

    EXPECT_TRUE(outfit.addSkin(top, false));
    EXPECT_TRUE(outfit.addSkin(accessory, true));
    EXPECT_FALSE(outfit.addSkin(accessory, true));
    EXPECT_FALSE(outfit.isEquipped(firstTop));
    // The accessory was asked for twice but may count only once.
    EXPECT_EQ(outfit.bonusPassive, top->BonusPassIncome + accessory->BonusPassIncome);

    outfit.addSkin(top, false);
    outfit.addSkin(accessory, false);
    // Repeating the call left the worn top on but took the worn accessory off, so the tap bonus is
    // the top's alone.
    EXPECT_THAT(outfit.currentSkins.listValues(), ElementsAre(-1, -1, top->skin->Id, -1, -1, 0));
    EXPECT_EQ(outfit.bonusTap, top->BonusClickIncome);
}

TEST_F(GameDataTest, ASetNeedsAllSixBoardsAndRewardsFillFreeSlots) {
    MergeGameGroup& boards = user().mergeGameGroup;
    EXPECT_TRUE(boards.isFullUnlocked(1));
    for (const EquipItemType category : kMergeCategories) boards.maxItemLevel(category).setValue(4);
    boards.maxItemLevel(EquipItemType::Makeup).setValue(3);
    EXPECT_TRUE(boards.isFullUnlocked(3));
    // A set is complete only as far as the lowest board: five have reached 4, but Makeup stands at
    // 3.
    EXPECT_FALSE(boards.isFullUnlocked(4));
    EXPECT_EQ(boards.unlockProgress(4), "5/ 6");
    EXPECT_TRUE(getMergeItemData(EquipItemType::Hair, 4)->isUnlocked());
    EXPECT_FALSE(getMergeItemData(EquipItemType::Makeup, 4)->isUnlocked());

    startFrom("k.0.2.1;3,-1,5;");
    user().mergeGameGroup.addItemReward(0);
    user().mergeGameGroup.addItemReward(8);
    // -1 marks a free slot. The 0 fills the gap at index 1, and the 8 finds none and is added at
    // the end.
    EXPECT_THAT(user().mergeGameGroup.rewardItems.listValues(), ElementsAre(3, 0, 5, 8));
}

}  // namespace
}  // namespace ringlight
