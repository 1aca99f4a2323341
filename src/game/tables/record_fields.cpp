// Which field of a file goes into which field of a record.
#include "framework/util/json_row.h"
#include "game/tables/records.h"

namespace ringlight::inline Data {

// Each `read` pairs a key of the file with the member that receives it. Fields that are set at
// load are left out and keep their defaults until JsonData::init.
void RoomData::read(const JsonRow& row) {
    row("Id", Id)("KeyName", KeyName)("SubBonus", SubBonus)("Visible", Visible);
    row("totalPassIncomeFromOldRooms", totalPassIncomeFromOldRooms);
    row("totalTapIncomeFromOldRooms", totalTapIncomeFromOldRooms);
}

// Both bonus lists need an entry even for a piece without that bonus, which then has [0];
// checkFurniture reports an empty one.
void FurnitureData::read(const JsonRow& row) {
    row("Id", Id)("CodeName", CodeName)("BonusClickIncome", BonusClickIncome)("BonusPassIncome", BonusPassIncome);
    row("KeyName", KeyName)("KeyDesc", KeyDesc)("Icon", Icon)("BackDrop", BackDrop)("RoomId", RoomId);
}

// The key here is `NameId`, so findById, which compares `Id`, does not work on this table.
void AvatarData::read(const JsonRow& row) {
    row("NameId", NameId)("Name", Name);
}

// `IsLove` decides whether readTables puts the row in goodComments or badComments.
void CommentData::read(const JsonRow& row) {
    row("Id", Id)("KeyDesc", KeyDesc)("IsLove", IsLove);
}

void DressUpQuestData::read(const JsonRow& row) {
    row("Id", Id)("BaseReward", BaseReward)("KeyDesc", KeyDesc)("KeyRequest", KeyRequest)("Visible", Visible);
}

void ComplimentData::read(const JsonRow& row) {
    row("Id", Id)("Star", Star)("KeyName", KeyName);
}

// `Type` stays a plain number here; JsonData::init turns it into `progressType` and numbers the
// rows in `Idx`.
void ProgressData::read(const JsonRow& row) {
    row("Id", Id)("Chapter", Chapter)("Type", Type)("FurnitureId", FurnitureId)("Name", Name);
    row("RequiredMakeup", RequiredMakeup)("SpendCash", SpendCash)("Icon", Icon)("Level", Level);
    row("isMilestone", isMilestone);
}

void SponsorData::read(const JsonRow& row) {
    row("DonateId", DonateId)("DonateType", DonateType)("KeyTitle", KeyTitle)("KeyDesc", KeyDesc);
    row("MoneyBaseMin", MoneyBaseMin)("MoneyBaseMax", MoneyBaseMax)("NameID", NameID);
}

// priceAfter takes the entries of `Price` by position, so their order in the file matters.
void MergeMakeupData::read(const JsonRow& row) {
    row("Chapter", Chapter)("Price", Price)("Sell", Sell)("Ratio", Ratio);
}

// `Level` is still the file's at this point. Linking renumbers it, and for the starter sets it
// also replaces `Star` and both bonuses read here.
void MergeItemData::read(const JsonRow& row) {
    row("Name", Name)("Level", Level)("Type", Type)("Icon", Icon)("Skin", Skin);
    row("BonusClickIncome", BonusClickIncome)("BonusPassIncome", BonusPassIncome)("NameItemKey", NameItemKey);
    row("Star", Star);
}

void SkinData::read(const JsonRow& row) {
    row("Id", Id)("Name", Name);
}

void QuestData::read(const JsonRow& row) {
    row("Id", Id)("QuestType", QuestType)("TargetId", TargetId)("MoneyReward", MoneyReward);
    row("DiamondReward", DiamondReward)("KeyTitle", KeyTitle)("KeyDesc", KeyDesc)("Des", Des)("Target", Target);
    row("Ordered", Ordered)("Condition", Condition);
}

void Upgrade::read(const JsonRow& row) {
    row("Id", Id)("Title", Title)("Des", Des)("BaseValue", BaseValue)("Increase", Increase)("CostValue", CostValue);
    row("CostInrease", CostInrease);
}

// `LocalPrice` is not a field of the file; while it is empty, PriceText shows `Cost`.
void IapData::read(const JsonRow& row) {
    row("Id", Id)("Name", Name)("Package", Package)("Cost", Cost)("ProductType", ProductType);
    row("MostPopular", MostPopular)("MultiPurchase", MultiPurchase)("Ad", Ad)("Money", Money)("Diamond", Diamond);
    row("Wadrobe", Wadrobe)("Icon", Icon)("InShop", InShop);
}

// `RwItem` holds icon names, which linkSubRewards looks up among the merge items.
void SubReward::read(const JsonRow& row) {
    row("LevelSub", LevelSub)("SubCount", SubCount)("RwCash", RwCash)("RwDiamond", RwDiamond)("RwItem", RwItem);
    row("Icon", Icon);
}

}  // namespace ringlight::inline Data
