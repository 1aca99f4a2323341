/*
 * Holds the loaded tables to the rules and gathers a line for each breach instead of stopping at
 * the first. checkTables wraps a table in a Rules object, which writes to one shared list of
 * faults, and hands it to that table's check. The helpers `each`, `unique` and `countsUp` all end
 * in `require`, the one place that adds a line. The checks see the tables as linking left them,
 * with levels renumbered and hidden themes gone, so JsonData::load must have run.
 */
#include "game/tables/table_rules.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <set>
#include <utility>

#include "game/tables/json_data.h"

namespace ringlight {
namespace {

/// The store sells items three levels below a board's best, so each further level takes eight of them.
constexpr int kPurchasesPerLevel = 8;
/// An emptied board gives a free item, so selling must bring far less than buying costs.
constexpr int kLeastPriceToSellRatio = 4;

/// Collects what is wrong with one table.
template <class Record>
class Rules {
public:
    Rules(std::vector<std::string>& faults, std::string_view name, const std::vector<Record>& rows)
        : faults_(faults), name_(name), rows_(rows) {}

    void require(bool holds, std::string_view rule) const {
        if (!holds) faults_.push_back(fmt::format("table \"{}\": {}", name_, rule));
    }

    /// `holds` is asked once about each row, in order.
    void each(std::string_view rule, auto holds) const {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            // Rows are reported from 1, so the first row of the file is "row 1".
            require(holds(rows_[i]), fmt::format("row {}: {}", i + 1, rule));
        }
    }

    // `keyOf` may be a member pointer or a function, as std::invoke takes both. The first row with
    // a key passes and each later one with the same key is reported.
    void unique(std::string_view field, auto keyOf) const {
        std::set<std::decay_t<std::invoke_result_t<decltype(keyOf), const Record&>>> seen;
        each(fmt::format("{} must be unique", field),
             [&](const Record& row) { return seen.insert(std::invoke(keyOf, row)).second; });
    }

    // The expected number moves on even after a mismatch: ids 50, 51, 53, 54 counted from 50
    // report rows 3 and 4, not just the gap.
    void countsUp(std::string_view field, int Record::*member, int first) const {
        each(fmt::format("{} must count up from {}", field, first),
             [&, next = first](const Record& row) mutable { return row.*member == next++; });
    }

private:
    // Only references are kept, so a Rules must not outlive the fault list or the table.
    std::vector<std::string>& faults_;
    std::string_view name_;
    const std::vector<Record>& rows_;
};

// Adds up the best entry of each piece in the room, wherever it stands in the list: bonuses {1, 3,
// 5} and {0, 2} give 7. The member pointer picks passive or tap income.
float bestFurnitureBonus(const JsonData& tables, int roomId, std::vector<float> FurnitureData::*bonuses) {
    float total = 0;
    for (const FurnitureData& piece : tables.allFurniture) {
        if (piece.RoomId == roomId && !(piece.*bonuses).empty()) total += std::ranges::max(piece.*bonuses);
    }
    return total;
}

void checkRooms(const Rules<RoomData>& rules, const JsonData& tables) {
    rules.require(tables.rooms.size() == kLastChapter, "there must be one room for each chapter");
    rules.countsUp("Id", &RoomData::Id, IDs::ROOM_1);
    rules.each("the old-room totals must cover all that the room before could give", [&](const RoomData& room) {
        const RoomData* old = findById(tables.rooms, room.Id - 1);
        // The first room has none before it, so there is nothing to cover.
        if (!old) return true;
        const float passive = bestFurnitureBonus(tables, old->Id, &FurnitureData::BonusPassIncome);
        const float tap = bestFurnitureBonus(tables, old->Id, &FurnitureData::BonusClickIncome);
        // With an old total of 10, a `SubBonus` of 5 and furniture worth 20, the next room's
        // passive total must be at least 35. `SubBonus` counts towards passive income only.
        return room.totalPassIncomeFromOldRooms >= old->totalPassIncomeFromOldRooms + old->SubBonus + passive &&
               room.totalTapIncomeFromOldRooms >= old->totalTapIncomeFromOldRooms + tap;
    });
}

void checkFurniture(const Rules<FurnitureData>& rules, const JsonData& tables) {
    rules.unique("Id", &FurnitureData::Id);
    rules.unique("CodeName", &FurnitureData::CodeName);
    rules.each("RoomId must name a room", [&](auto& piece) { return findById(tables.rooms, piece.RoomId); });
    rules.each("a bonus of nothing must be [0]",
               [](auto& piece) { return !piece.BonusPassIncome.empty() && !piece.BonusClickIncome.empty(); });
}

void checkChapters(const Rules<ProgressData>& rules, const JsonData& tables) {
    std::map<int, const ProgressData*> lastStoryRow;
    for (const ProgressData& row : tables.progressStory) {
        // Later rows overwrite earlier ones, which leaves the last story row of each chapter. The
        // address is kept so that the milestone rule can tell that very row from the others.
        if (row.progressType == ProgressType::Story) lastStoryRow[row.Chapter] = &row;
    }
    // This size must be read before the milestone rule runs, because the lookup there adds an
    // empty entry for a chapter that has no story row.
    rules.require(lastStoryRow.size() == kLastChapter, "every chapter must have a story");
    rules.each("Chapter must have a room", [](auto& row) { return row.Chapter >= 1 && row.Chapter <= kLastChapter; });
    rules.each("isMilestone must mark just the last story row of every chapter but the last", [&](auto& row) {
        return row.isMilestone == (lastStoryRow[row.Chapter] == &row && row.Chapter < kLastChapter);
    });
    rules.each("a row must be a story step or name furniture of its chapter's room", [&](auto& row) {
        // A `Type` that is neither Story nor Furniture fails here, which matters because the cast
        // at load accepts any number.
        if (row.progressType != ProgressType::Furniture) return row.progressType == ProgressType::Story;
        const FurnitureData* piece = findById(tables.allFurniture, row.FurnitureId);
        return piece && piece->RoomId == roomOfChapter(row.Chapter);
    });
}

// Guards priceAfter, which reads four entries by position and divides by the last. Size is tested
// first, since the minimum of an empty list is undefined.
bool hasPrice(const MergeMakeupData& store) {
    return store.Price.size() == 4 && std::ranges::min(store.Price) > 0;
}

void checkStore(const Rules<MergeMakeupData>& rules, const JsonData& tables) {
    rules.each("Price must be four numbers above 0", hasPrice);
    rules.each("Price must stay within 32 bits up to the last item", [&](auto& store) {
        // Only the last row is tested for this. A row without a usable price passes, as the rule
        // above has already reported it.
        if (&store != &tables.makeup.back() || !hasPrice(store)) return true;
        return store.priceAfter(kPurchasesPerLevel * MAX_ITEM_LEVEL) < std::numeric_limits<int>::max();
    });
    rules.each("Sell must stay well below the price", [](auto& store) {
        if (!hasPrice(store)) return true;
        // Index i stands for item level i + 1. For level 3 the price after 16 purchases counts: if
        // that is 400, the item may sell for 100 at most.
        for (int i = 0; i < std::ssize(store.Sell); ++i) {
            if (store.Sell[i] > store.priceAfter(kPurchasesPerLevel * i) / kLeastPriceToSellRatio) return false;
        }
        return !store.Sell.empty();
    });
}

void checkMergeItems(const Rules<MergeItemData>& rules, const JsonData& tables) {
    rules.unique("Icon", &MergeItemData::Icon);
    // When two items share a skin, linkMergeItems leaves the skin pointing at the later one, so
    // the earlier item fails here.
    rules.each("Skin must name a skin that no other item has",
               [](auto& item) { return item.skin && item.skin->item == &item; });
    for (const EquipItemType category : kMergeCategories) {
        for (int level = 1; level <= MAX_ITEM_LEVEL; ++level) {
            rules.require(getMergeItemData(category, level),
                          fmt::format("no item of Type {} comes out at level {}", nameOf(category), level));
        }
    }
    // The loop has shown that every pair of category and level has at least one item; an equal
    // count then rules out duplicates and strays.
    rules.require(tables.mergeItems.size() == kMergeCategories.size() * MAX_ITEM_LEVEL,
                  "there must be just one item for each category and level");
}

void checkSkins(const Rules<SkinData>& rules) {
    rules.each("Id must be 1 or more", [](auto& skin) { return skin.Id >= 1; });
    rules.unique("Id", &SkinData::Id);
    // Items find their skin by this part alone, so two skins sharing it could not be told apart.
    // In a name without a slash, rfind gives npos, and adding 1 wraps to 0, which takes the whole
    // name.
    rules.unique("the last part of Name",
                 [](const SkinData& skin) { return skin.Name.substr(skin.Name.rfind('/') + 1); });
}

void checkThemes(const Rules<DressUpQuestData>& rules, const JsonData& tables) {
    // The themes have been shuffled, so a row's number would mislead.
    rules.require(!tables.dressUpQuest.empty(), "some theme must be Visible");
    for (const DressUpQuestData& theme : tables.dressUpQuest) {
        rules.require(theme.Id >= IDs::OUTFIT_1 && theme.Id <= IDs::OUTFIT_10,
                      fmt::format("Id {} must be from {} to {}", theme.Id, IDs::OUTFIT_1, IDs::OUTFIT_10));
    }
}

void checkQuests(const Rules<QuestData>& rules, const JsonData& tables) {
    // The first row sets the start, but not below 1: a table may run 7, 8, 9. Taking `front`
    // relies on readTable having refused an empty table.
    rules.countsUp("Id", &QuestData::Id, std::max(1, tables.dailyTaskData.front().Id));
    rules.each("QuestType must be a type of quest", [](auto& quest) {
        // The range test works because the quest types are the consecutive numbers 1 to 6.
        return quest.QuestType >= IDs::QUEST_UPGRADE_FURNITURE_X_TIME && quest.QuestType <= IDs::QUEST_WATCH_X_VIDEO;
    });
    rules.each("Des must not be empty", [](auto& quest) { return !quest.Des.empty(); });
    rules.each("Target must hold amounts above 0",
               [](auto& quest) { return !quest.Target.empty() && std::ranges::min(quest.Target) > 0; });
    // An empty list passes too, since zero entries out of zero match.
    rules.each("TargetId must be 0",
               [](auto& quest) { return std::ranges::count(quest.TargetId, 0) == std::ssize(quest.TargetId); });
    rules.each("one of MoneyReward and DiamondReward must pay every tier, and the other be empty", [](auto& quest) {
        // The shorter list must be empty and the longer must match the tiers: sizes 0 and 3 fit a
        // `Target` of 3 amounts, while 3 and 3 fail.
        const auto [unused, used] = std::minmax({quest.MoneyReward.size(), quest.DiamondReward.size()});
        return unused == 0 && used == quest.Target.size();
    });
}

void checkMilestones(const Rules<SubReward>& rules) {
    rules.countsUp("LevelSub", &SubReward::LevelSub, 1);
    rules.each("SubCount must rise", [last = 0](auto& milestone) mutable {
        // std::exchange stores this row's count and returns the one before it, so each row is
        // compared with its predecessor. Starting from 0, the first count must be above 0.
        return std::exchange(last, milestone.SubCount) < milestone.SubCount;
    });
    rules.each("every RwItem must be the Icon of a merge item",
               [](auto& milestone) { return std::ranges::count(milestone.RwItemArr, -1) == 0; });
}

}  // namespace

std::vector<std::string> checkTables() {
    const JsonData& tables = *JsonData::instance;
    std::vector<std::string> faults;
    checkRooms({faults, "room", tables.rooms}, tables);
    checkFurniture({faults, "furniture", tables.allFurniture}, tables);
    checkChapters({faults, "chapter", tables.progressStory}, tables);
    checkStore({faults, "merge_makeup", tables.makeup}, tables);
    checkMergeItems({faults, "merge_items", tables.mergeItems}, tables);
    checkSkins({faults, "streamer_skins", tables.skins});
    checkThemes({faults, "outfit", tables.dressUpQuest}, tables);
    checkQuests({faults, "dailyquest", tables.dailyTaskData}, tables);
    checkMilestones({faults, "sub_rw", tables.subRw});
    // The ids have to line up with the values of UpgradeItem, which start at 1.
    Rules(faults, "upgrade", tables.upgrades)
        .countsUp("Id", &Upgrade::Id, static_cast<int>(UpgradeItem::UpgradeDonate));
    Rules(faults, "iap", tables.iap).unique("Id", &IapData::Id);
    return faults;
}

}  // namespace ringlight
