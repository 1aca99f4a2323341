// What the streamer wears, and the income that it adds. Nothing here commits.
#pragma once

#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight {

/// One built outside the saved tree serves as a fitting room.
class MainCharSkinData : public FunData {
public:
    /// A slot for which no choice was ever made: she wears her own clothes there.
    static constexpr int kNeverChosen = -1;
    /// A slot whose item was taken off.
    static constexpr int kTakenOff = 0;

    explicit MainCharSkinData(int id = 0) : FunData(id) {}

    void load() override;

    bool isEquipped(const MergeItemData* item) const;
    /// Wears the item and says whether the outfit changed. Unless `equipOnly`, an accessory or makeup that is already
    /// worn comes off.
    bool addSkin(const MergeItemData* item, bool equipOnly);
    void addSkin(EquipItemType slot, int skinId);
    /// For a caller that has replaced `currentSkins` as a whole.
    void calcBonus();

    /// The worn skins' ids, placed by `EquipItemType`.
    intArray& currentSkins = add<intArray>(0, kNeverChosen);
    float bonusTap = 0;
    float bonusPassive = 0;
};

class MainCharData : public FunData {
public:
    using FunData::FunData;

    MainCharSkinData& skinData = add<MainCharSkinData>(0);
};

}  // namespace ringlight
