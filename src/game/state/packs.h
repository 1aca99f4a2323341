// The shop's packs and how often each has been granted.
#pragma once

#include "engine/core/geometry.h"
#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight {

class IapPack : public FunData {
public:
    explicit IapPack(const IapData& record) : FunData(record.Id), data(&record) {}

    bool isPurchased() const { return purchaseCount.value() > 0; }
    /// Grants what the pack holds, and commits the save.
    void onPurchase();
    void load() override;

    /// Where in the world a granted pack's coins burst from: the shop button pressed last.
    static inline Vec2 buttonPos{0};

    const IapData* const data;
    intF& purchaseCount = add<intF>(0);
};

class IapGroup : public FunData {
public:
    explicit IapGroup(int id);

    /// Null when the table has no such pack.
    IapPack* getPack(IAP_ID pack) const { return dataGroup.getById<IapPack>(static_cast<int>(pack)); }
    bool isPurchased(IAP_ID pack) const;

    FunData& dataGroup = add<FunData>(0);
};

}  // namespace ringlight
