/*
 * Checks how the JSON tables are loaded, linked and held to their rules. Some tests load the real
 * tables with one file replaced and look at the outcome or the error. The last one alters loaded
 * tables in memory and expects the rule check to name the fault. The tables are shared static
 * data, so a change stays until the next load.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/tables/table_rules.h"
#include "support/game_state.h"

namespace ringlight {
namespace {

using testing::HasSubstr;

class TablesTest : public GameStateTest {
protected:
    /// Loads the real tables with one file's text replaced.
    static void loadWith(const std::string& file, const std::optional<std::string>& text) {
        // The reader is asked for each file in turn and swaps only the named one; no text stands
        // for a missing file.
        JsonData::load(true, [&](std::string_view asked) { return asked == file ? text : Assets::read(asked); });
    }
};

TEST_F(TablesTest, AMissingOrMalformedTableIsNamedWithItsRowAndField) {
    // Rows are counted from 1, so the 5 in "[{}, 5]" is row 2. An empty object is a valid row, and
    // 3000000000 is refused because it is above 2147483647, the largest 32-bit int.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "it is missing"},
        {"[]", "it has no rows"},
        {"{}", "expected a list of rows"},
        {"[\n{\"LevelSub\": 1,]", "parse error at line 2"},
        {"[{}, 5]", "row 2: expected an object"},
        {R"([{}, {"SubCount": 3000000000}])", R"(row 2, field "SubCount")"},
        {R"([{"RwItem": ["icon", 4]}])", R"(row 1, field "RwItem")"},
    };
    for (const auto& [text, message] : cases) {
        const auto load = [&, &text = text] { loadWith("sub_rw.json", text); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string("table \"sub_rw\": ") + message)));
    }
}

TEST_F(TablesTest, MergeItemsAreLinkedAndTheStarterSetsMoveToTheFront) {
    // "op_03" matches no skin and leaves the link null instead of failing, and a field the loader
    // doesn't know is ignored.
    loadWith("merge_items.json", R"([
        {"Type": "Top", "Level": 1, "Skin": "op_03", "BonusPassIncome": 0.125, "Unknown": true},
        {"Type": "Top", "Level": 26, "Skin": "top_03"},
        {"Type": "Top", "Level": 27, "BonusClickIncome": 9, "Star": 5}])");
    // It is the highest Level in the rows, not their number, which is three.
    EXPECT_EQ(MAX_ITEM_LEVEL, 27);

    const MergeItemData* first = getMergeItemData(EquipItemType::Top, 1);
    EXPECT_EQ(first->IconSet, "icon_set_0");
    EXPECT_EQ(first->skin, nullptr);
    EXPECT_EQ(first->BonusPassIncomePercentage(), "12%");

    // Level 29 is above the highest, yet the lookup still gives an item: the row written as level
    // 26.
    const MergeItemData* last = getMergeItemData(EquipItemType::Top, 29);
    EXPECT_EQ(last->IconSet, "icon_set_25");
    EXPECT_EQ(last->skin->Name, "Top/top_03");
    // The link runs both ways, so the skin must point back at this very item.
    EXPECT_EQ(last->skin->item, last);

    // No row given holds a 2% bonus or one star, so these values are not read from the file.
    const MergeItemData* starter = getMergeItemData(EquipItemType::Top, 2);
    EXPECT_EQ(starter->BonusClickIncomePercentage(), "2%");
    EXPECT_EQ(starter->Star, 1);
}

TEST_F(TablesTest, ARewardOfSeveralPartsIsABlindBox) {
    loadWith("sub_rw.json", R"([{"RwItem": ["icon_top_02"]}, {"RwItem": ["icon_top_02", "nothing"]},
                                {"RwItem": ["icon_top_02"], "RwCash": 1}, {"RwCash": 1, "RwDiamond": 1}])");
    // A name that is no item becomes -1 and still counts as a part.
    EXPECT_THAT(tables().subRw[1].RwItemArr, testing::ElementsAre(1, -1));
    // Only the first reward has a single part, so only it is no blind box. Item with cash and cash
    // with diamonds are two parts each.
    for (const SubReward& reward : tables().subRw) EXPECT_EQ(reward.isBlindBox(), &reward != &tables().subRw[0]);
}

TEST_F(TablesTest, DressUpThemesAllComeRoundBeforeOneRepeats) {
    // The loop stops at the first Id that the set already holds. That one must be the first theme,
    // which shows a full cycle of ten and not a shorter loop within it.
    std::set<int> seen;
    const int first = JsonData::currentDressUpQuest().Id;
    while (seen.insert(JsonData::currentDressUpQuest().Id).second) JsonData::nextDressUpQuest();
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(JsonData::currentDressUpQuest().Id, first);
}

TEST_F(TablesTest, TheRealTablesKeepTheRulesAndEachBreachIsFound) {
    // The untouched tables must pass first, or the faults found below could not be put down to the
    // breaches.
    EXPECT_THAT(checkTables(), testing::IsEmpty());

    // Each entry breaks one rule and gives part of the message it must cause. Messages count rows
    // from 1, so rooms[4] is row 5.
    const std::pair<void (*)(JsonData&), const char*> cases[] = {
        {[](JsonData& t) { t.rooms[4].totalPassIncomeFromOldRooms -= 1; }, "\"room\": row 5: the old-room totals"},
        {[](JsonData& t) { t.allFurniture[3].CodeName = "cam_1"; }, "row 4: CodeName"},
        {[](JsonData& t) { t.allFurniture[1].BonusClickIncome = {}; }, "row 2: a bonus of nothing"},
        {[](JsonData& t) { t.progressStory[0].isMilestone = true; }, "row 1: isMilestone"},
        {[](JsonData& t) { t.progressStory.back().FurnitureId = IDs::FURNITURE_PET; }, "its chapter's room"},
        {[](JsonData& t) { t.makeup.back().Price[1] = 1.1f; }, "within 32 bits"},
        {[](JsonData& t) { t.makeup[0].Sell[0] = t.makeup[0].priceAfter(0); }, "row 1: Sell"},
        {[](JsonData& t) { t.mergeItems[0].Level = 30; }, "Top comes out at level 1"},
        {[](JsonData& t) { t.mergeItems[1].skin = t.mergeItems[0].skin; }, "row 2: Skin"},
        {[](JsonData& t) { t.skins[0].Id = 0; }, "Id must be 1 or more"},
        {[](JsonData& t) { t.skins[1].Name = "Hair/top_01"; }, "row 2: the last part of Name"},
        {[](JsonData& t) { t.dressUpQuest[0].Id = 30; }, "Id 30"},
        {[](JsonData& t) { t.dailyTaskData[2].Id = 40; }, "row 3: Id must count up"},
        {[](JsonData& t) { t.dailyTaskData[0].TargetId = {7}; }, "TargetId"},
        {[](JsonData& t) {
             t.dailyTaskData[0].MoneyReward = {0, 0, 0};
         },
         "MoneyReward"},
        {[](JsonData& t) { t.subRw[1].SubCount = t.subRw[0].SubCount; }, "row 2: SubCount"},
        {[](JsonData& t) { t.subRw[0].RwItemArr = {-1}; }, "RwItem"},
    };
    for (const auto& [breach, fault] : cases) {
        // Loading again undoes the breach before.
        JsonData::load(true);
        breach(tables());
        // Exactly one message is allowed, so a breach must not set off a second rule.
        EXPECT_THAT(checkTables(), testing::ElementsAre(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace ringlight
