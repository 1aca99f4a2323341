// The fifteen tables, read once at start-up and linked to one another.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "game/tables/records.h"

namespace ringlight {

/// The highest level of the merge game; loading the tables sets it.
inline int MAX_ITEM_LEVEL = 11;

/// Null when there is no such item.
const MergeItemData* getMergeItemData(EquipItemType type, int itemLevel);

/// The first row whose `Id` is `id`, or null.
template <class Record>
const Record* findById(const std::vector<Record>& table, int id) {
    const auto row = std::ranges::find(table, id, &Record::Id);
    return row == table.end() ? nullptr : &*row;
}

class JsonData {
public:
    /// Gives the text of a file such as "room.json".
    using Source = std::function<std::optional<std::string>(std::string_view file)>;

    static inline std::unique_ptr<JsonData> instance;

    /// Reads from the bundles unless it is given another source. Throws std::runtime_error naming the table, row and
    /// field that is missing or malformed. The saved state points into the tables, so create it anew afterwards.
    static void load(bool force, const Source& source = {});

    /// The dress-up themes come round in an order shuffled for each run.
    static const DressUpQuestData& currentDressUpQuest();
    static void nextDressUpQuest() { ++currentDressUpQuestIdx; }
    static inline int currentDressUpQuestIdx = 0;

    std::vector<RoomData> rooms;
    std::vector<FurnitureData> allFurniture;
    std::vector<AvatarData> avatars;
    std::vector<CommentData> goodComments;
    std::vector<CommentData> badComments;
    std::vector<DressUpQuestData> dressUpQuest;
    std::vector<ComplimentData> compliments;
    std::vector<ProgressData> progressStory;
    std::vector<SponsorData> sponsors;
    std::vector<MergeMakeupData> makeup;
    std::vector<MergeItemData> mergeItems;
    std::vector<SkinData> skins;
    std::vector<QuestData> dailyTaskData;
    std::vector<Upgrade> upgrades;
    std::vector<IapData> iap;
    std::vector<SubReward> subRw;

private:
    void init(const Source& source);
    void readTables(const Source& source);
    void linkMergeItems();
    void linkSubRewards();
};

}  // namespace ringlight
