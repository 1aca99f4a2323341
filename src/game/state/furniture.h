// The furniture that the player has bought, and the room that she streams from.
#pragma once

#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight {

class FurnitureEntity : public FunData {
public:
    explicit FurnitureEntity(const FurnitureData& record) : FunData(record.Id), data(&record) {}

    /// 0 until it is bought.
    int level() const { return levelData.value(); }
    void setLevel(int newLevel) { levelData.setValue(newLevel); }
    void levelUp();
    void load() override;

    float bonusIncome() const { return bonusFrom(data->BonusPassIncome); }
    float bonusIncomeTap() const { return bonusFrom(data->BonusClickIncome); }

    const FurnitureData* const data;
    intF& levelData = add<intF>(0);

private:
    float bonusFrom(const std::vector<float>& byLevel) const;
};

/// Every piece of every room, in table order. Lookups give null when they find nothing.
class FurnitureGroup : public FunData {
public:
    explicit FurnitureGroup(int id);

    FurnitureEntity* getFurnitureById(int furnitureId) const { return getById<FurnitureEntity>(furnitureId); }
    FurnitureEntity* getFurnitureByName(std::string_view codeName) const;
    std::vector<FurnitureEntity*> getFurnitureOfRoom(int roomId) const;

private:
    std::vector<FurnitureEntity*> pieces_;
};

/// The room of the current chapter. It stores nothing.
class RoomEntity : public FunData {
public:
    using FunData::FunData;

    void setRoom(int roomId);
    float calcFurnitureBonus(bool tap) const;

    const RoomData* data = nullptr;
    std::vector<FurnitureEntity*> allFurniture;
    float bonusSub = 0;
};

}  // namespace ringlight
