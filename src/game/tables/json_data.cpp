/*
 * Loading builds a fresh JsonData, fills it from the source, links its rows to one another and
 * only then puts it in `instance`, so a load that throws leaves the earlier tables in place.
 * Reading has to be finished before linking, because the links are pointers and positions into the
 * filled vectors. Merge item levels are renumbered during linking, so later lookups by level use
 * the new numbers.
 */
#include "game/tables/json_data.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/run_state.h"
#include "framework/util/extends.h"

namespace ringlight {
namespace {

// The file's last three sets are starter outfits: they come right after the first, and the others move up for them.
constexpr int kFirstStarterLevel = 27;
constexpr int kStarterSets = 3;
constexpr float kStarterClickBonus = 0.02f;
constexpr float kStarterPassBonus = 0.05f;

// File levels 27, 28 and 29 become 2, 3 and 4, while 2 becomes 5 and 26 becomes 29; level 1 stays.
// The starter test must come first, since those levels also pass the second one.
void adjustLevel(MergeItemData& item) {
    if (item.Level >= kFirstStarterLevel) {
        item.Level = 2 + item.Level - kFirstStarterLevel;
        item.BonusClickIncome = kStarterClickBonus;
        item.BonusPassIncome = kStarterPassBonus;
        item.Star = 1;
    } else if (item.Level >= 2) {
        item.Level += kStarterSets;
    }
}

// A missing file and an empty table are thrown inside the `try`, so that they too leave with the
// table's name in front.
template <class Record>
void readTable(const JsonData::Source& source, std::string_view name, std::vector<Record>& table) {
    try {
        const std::optional<std::string> text = source(fmt::format("{}.json", name));
        if (!text) throw std::runtime_error("it is missing");
        table = Extends::toJson<Record>(*text);
        if (table.empty()) throw std::runtime_error("it has no rows");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("table \"{}\": {}", name, error.what()));
    }
}

}  // namespace

// Call it only after a load. The pointer lasts until the next forced load.
const MergeItemData* getMergeItemData(EquipItemType type, int itemLevel) {
    for (const MergeItemData& item : JsonData::instance->mergeItems) {
        if (item.Level == itemLevel && item.equipType() == type) return &item;
    }
    return nullptr;
}

void JsonData::load(bool force, const Source& source) {
    if (instance && !force) return;
    auto tables = std::make_unique<JsonData>();
    tables->init(source ? source : Source(Assets::read));
    instance = std::move(tables);
}

const DressUpQuestData& JsonData::currentDressUpQuest() {
    const auto& quests = instance->dressUpQuest;
    // nextDressUpQuest only counts up, so the wrap happens here: with 10 themes, index 10 becomes
    // 0.
    if (currentDressUpQuestIdx < 0 || currentDressUpQuestIdx >= std::ssize(quests)) currentDressUpQuestIdx = 0;
    return quests.at(currentDressUpQuestIdx);
}

void JsonData::init(const Source& source) {
    readTables(source);
    linkMergeItems();
    linkSubRewards();

    // Nothing links to a theme by pointer or position, so rows may be dropped and shuffled here.
    std::erase_if(dressUpQuest, [](const DressUpQuestData& quest) { return !quest.Visible; });
    Vector3Extensions::shuffle(dressUpQuest);
    currentDressUpQuestIdx = 0;

    for (int position = 0; ProgressData & row : progressStory) {
        row.Idx = position++;
        row.progressType = static_cast<ProgressType>(row.Type);
    }
}

void JsonData::readTables(const Source& source) {
    std::vector<CommentData> comments;
    readTable(source, "room", rooms);
    readTable(source, "furniture", allFurniture);
    readTable(source, "avatar", avatars);
    readTable(source, "comment", comments);
    readTable(source, "outfit", dressUpQuest);
    readTable(source, "compliment", compliments);
    readTable(source, "chapter", progressStory);
    readTable(source, "donation", sponsors);
    readTable(source, "merge_makeup", makeup);
    readTable(source, "merge_items", mergeItems);
    readTable(source, "streamer_skins", skins);
    readTable(source, "dailyquest", dailyTaskData);
    readTable(source, "upgrade", upgrades);
    readTable(source, "iap", iap);
    readTable(source, "sub_rw", subRw);
    // One file feeds two lists, each in file order.
    for (CommentData& comment : comments) (comment.IsLove ? goodComments : badComments).push_back(std::move(comment));
}

void JsonData::linkMergeItems() {
    MAX_ITEM_LEVEL = 0;
    for (MergeItemData& item : mergeItems) {
        // This needs the file's level, so it comes before adjustLevel: file level 27 gets
        // icon_set_26 and then becomes level 2.
        item.IconSet = fmt::format("icon_set_{}", item.Level - 1);
        // The slash makes the whole last part match: "top_07" finds "Top/top_07" but not
        // "Top/crop_top_07".
        const std::string ending = '/' + item.Skin;
        const auto skin = std::ranges::find_if(skins, [&](const SkinData& s) { return s.Name.ends_with(ending); });
        if (skin != skins.end()) {
            item.skin = &*skin;
            skin->item = &item;
        }
        MAX_ITEM_LEVEL = std::max(MAX_ITEM_LEVEL, item.Level);
        adjustLevel(item);
    }
}

void JsonData::linkSubRewards() {
    for (SubReward& reward : subRw) {
        for (const std::string& icon : reward.RwItem) {
            const auto item = std::ranges::find(mergeItems, icon, &MergeItemData::Icon);
            // The -1 keeps this list as long as `RwItem`, position for position.
            reward.RwItemArr.push_back(item == mergeItems.end() ? -1 : static_cast<int>(item - mergeItems.begin()));
        }
    }
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts =
    RunState::keep(MAX_ITEM_LEVEL, JsonData::instance, JsonData::currentDressUpQuestIdx);

}  // namespace ringlight
