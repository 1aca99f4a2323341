#include "game/state/outfit.h"

#include "game/tables/json_data.h"

namespace ringlight {

void MainCharSkinData::load() {
    FunData::load();
    calcBonus();
}

bool MainCharSkinData::isEquipped(const MergeItemData* item) const {
    if (!item) return false;
    const int worn = currentSkins.getValueAt(static_cast<int>(item->equipType()));
    // A slot that names no skin, never chosen or stored empty, shows her own clothes, which earn nothing; no item
    // of the wardrobe counts as worn there, or its tick would promise a bonus that is not paid.
    if (!item->skin) return worn < 0;
    return item->skin->Id == worn;
}

bool MainCharSkinData::addSkin(const MergeItemData* item, bool equipOnly) {
    if (!item || (equipOnly && isEquipped(item))) return false;
    const EquipItemType slot = item->equipType();
    const bool canBeBare = slot == EquipItemType::Accessories || slot == EquipItemType::Makeup;
    if (canBeBare && (isEquipped(item) || !item->skin)) {
        addSkin(slot, kTakenOff);
        return true;
    }
    if (!item->skin) return false;
    addSkin(slot, item->skin->Id);
    return true;
}

void MainCharSkinData::addSkin(EquipItemType slot, int skinId) {
    currentSkins.setValueAt(static_cast<int>(slot), skinId);
    calcBonus();
}

void MainCharSkinData::calcBonus() {
    bonusTap = 0;
    bonusPassive = 0;
    for (const int skinId : currentSkins.listValues()) {
        const SkinData* skin = skinId > 0 ? findById(JsonData::instance->skins, skinId) : nullptr;
        if (!skin || !skin->item) continue;
        bonusTap += skin->item->BonusClickIncome;
        bonusPassive += skin->item->BonusPassIncome;
    }
}

}  // namespace ringlight
