// The rows of the tables in content/tables. Fields are spelled exactly as the files spell them.
#pragma once

#include <string>
#include <vector>

#include "game/tables/equip_item_type.h"
#include "game/tables/ids.h"

namespace ringlight {

class JsonRow;

inline namespace Data {

/// "room". The old-room totals stand in for the furniture left behind, so that moving house never lowers the income.
struct RoomData {
    int Id = 0;
    std::string KeyName;
    float SubBonus = 0;
    bool Visible = true;
    float totalPassIncomeFromOldRooms = 0;
    float totalTapIncomeFromOldRooms = 0;

    void read(const JsonRow& row);
};

/// "furniture". The lists go by level, from 1.
struct FurnitureData {
    int Id = 0;
    /// The name of the piece's node in its room.
    std::string CodeName;
    std::vector<float> BonusClickIncome;
    std::vector<float> BonusPassIncome;
    std::string KeyName;
    std::vector<std::string> KeyDesc;
    std::vector<std::string> Icon;
    std::string BackDrop;
    int RoomId = IDs::ROOM_1;

    void read(const JsonRow& row);
};

/// "avatar": a viewer's name.
struct AvatarData {
    int NameId = 0;
    std::string Name;

    void read(const JsonRow& row);
};

/// "comment"
struct CommentData {
    int Id = 0;
    std::string KeyDesc;
    bool IsLove = false;

    void read(const JsonRow& row);
};

/// "outfit": a dress-up theme.
struct DressUpQuestData {
    int Id = 0;
    int BaseReward = 0;
    std::string KeyDesc;
    std::string KeyRequest;
    bool Visible = false;

    void read(const JsonRow& row);
};

/// "compliment"
struct ComplimentData {
    int Id = 0;
    int Star = 0;
    std::string KeyName;

    void read(const JsonRow& row);
};

enum class ProgressType { Story, Furniture };

/// "chapter": a story step or one level of a piece of furniture. The save knows a row by its position.
struct ProgressData {
    int Id = 0;
    int Chapter = 0;
    int Type = 0;
    int FurnitureId = 0;
    std::string Name;
    bool RequiredMakeup = false;
    int SpendCash = 0;
    std::string Icon;
    /// The level that the player needs.
    int Level = 0;
    /// Buying it ends the chapter.
    bool isMilestone = false;

    // Set at load.
    int Idx = 0;
    ProgressType progressType = ProgressType::Story;

    void read(const JsonRow& row);
};

/// "donation": a gift, worth so many seconds of passive income.
struct SponsorData {
    int DonateId = 0;
    std::string DonateType;
    std::vector<std::string> KeyTitle;
    std::vector<std::string> KeyDesc;
    int MoneyBaseMin = 0;
    int MoneyBaseMax = 0;
    std::vector<std::string> NameID;

    void read(const JsonRow& row);
};

/// "merge_makeup": the merge store's prices from a chapter on.
struct MergeMakeupData {
    int Chapter = 0;
    /// The first price, its growth per purchase, a further factor per step, and the purchases that make a step.
    std::vector<float> Price;
    /// By item level, from 1.
    std::vector<int> Sell;
    std::vector<float> Ratio;

    void read(const JsonRow& row);
    /// What the store asks on a board that has had `purchases` already.
    int priceAfter(int purchases) const;
};

struct SkinData;

/// "merge_items"
struct MergeItemData {
    std::string Name;
    /// After loading, the level in the merge game, which is not the file's.
    int Level = 0;
    std::string Type;
    std::string Icon;
    std::string Skin;
    float BonusClickIncome = 0;
    float BonusPassIncome = 0;
    std::string NameItemKey;
    int Star = 0;

    // Set at load.
    std::string IconSet;
    const SkinData* skin = nullptr;

    void read(const JsonRow& row);
    EquipItemType equipType() const { return equipItemTypeNamed(Type); }
    bool CanEquip() const { return true; }
    /// "5%"
    std::string BonusClickIncomePercentage() const;
    std::string BonusPassIncomePercentage() const;
    /// Whether the player has merged this far.
    bool isUnlocked() const;
};

/// "streamer_skins"
struct SkinData {
    /// What the save holds for a worn item.
    int Id = 0;
    /// The figure's skin, such as "Top/top_07".
    std::string Name;

    // Set at load.
    const MergeItemData* item = nullptr;

    void read(const JsonRow& row);
};

/// "dailyquest". The lists of numbers go by tier.
struct QuestData {
    int Id = 0;
    int QuestType = 0;
    std::vector<int> TargetId;
    std::vector<int> MoneyReward;
    std::vector<int> DiamondReward;
    std::string KeyTitle;
    std::vector<std::string> KeyDesc;
    /// The first is shown, with the target in place of "{0}".
    std::vector<std::string> Des;
    std::vector<int> Target;
    int Ordered = 0;
    int Condition = 0;

    void read(const JsonRow& row);
};

/// "upgrade". Costs are in diamonds.
struct Upgrade {
    int Id = 0;
    std::string Title;
    std::string Des;
    float BaseValue = 0;
    float Increase = 0;
    int CostValue = 0;
    int CostInrease = 0;

    void read(const JsonRow& row);
};

/// "iap": a shop pack.
struct IapData {
    int Id = 0;
    std::string Name;
    std::string Package;
    float Cost = 0;
    int ProductType = 0;
    bool MostPopular = false;
    bool MultiPurchase = false;
    /// The pack turns ads off.
    bool Ad = false;
    int Money = 0;
    int Diamond = 0;
    std::vector<int> Wadrobe;
    std::string Icon;
    bool InShop = false;

    /// The store's own price text, once it is known.
    std::string LocalPrice;

    void read(const JsonRow& row);
    std::string PriceText() const;
};

/// "sub_rw": a subscriber milestone.
struct SubReward {
    int LevelSub = 0;
    int SubCount = 0;
    int RwCash = 0;
    int RwDiamond = 0;
    /// Merge items, by their `Icon`.
    std::vector<std::string> RwItem;
    std::string Icon;

    /// Set at load: the items' positions in `mergeItems`, or -1.
    std::vector<int> RwItemArr;

    void read(const JsonRow& row);
    bool isClaimeable() const;
    /// A reward of several parts, shown as a box to open.
    bool isBlindBox() const;
};

}  // namespace Data
}  // namespace ringlight
