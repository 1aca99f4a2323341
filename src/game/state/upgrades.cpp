#include "game/state/upgrades.h"

#include <limits>

#include "framework/util/amounts.h"
#include "game/tables/json_data.h"

namespace ringlight {

int UpgradeGroupItem::price() const {
    return Amount::sum(data->CostValue, Amount::product(level.value(), data->CostInrease));
}

void UpgradeGroupItem::load() {
    FunData::load();
    // Below 0 the price and the value turn negative, and with them the income of a stream.
    level.keepWithin(0, std::numeric_limits<int>::max());
}

void UpgradeGroupItem::levelUp() {
    level.setValue(Amount::sum(level.value(), 1));
    saveAndCommit();
}

UpgradeGroup::UpgradeGroup(int id) : FunData(id) {
    for (const Upgrade& record : JsonData::instance->upgrades) add<UpgradeGroupItem>(record);
}

float UpgradeGroup::getValue(UpgradeItem upgrade) const {
    const auto* item = getById<UpgradeGroupItem>(static_cast<int>(upgrade));
    return item ? item->value() : 0;
}

}  // namespace ringlight
