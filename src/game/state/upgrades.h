// The permanent upgrades, bought with diamonds.
#pragma once

#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight {

class UpgradeGroupItem : public FunData {
public:
    explicit UpgradeGroupItem(const Upgrade& record) : FunData(record.Id), data(&record) {}

    float value() const { return data->BaseValue + data->Increase * static_cast<float>(level.value()); }
    /// Of the next level.
    int price() const;
    /// Commits the save. The caller pays.
    void levelUp();
    void load() override;

    const Upgrade* const data;
    intF& level = add<intF>(0);
};

/// Its children are `UpgradeGroupItem`s, in table order.
class UpgradeGroup : public FunData {
public:
    explicit UpgradeGroup(int id);

    float getValue(UpgradeItem upgrade) const;
};

}  // namespace ringlight
