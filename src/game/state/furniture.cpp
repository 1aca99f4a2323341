/*
 * Turns furniture levels into income bonuses and finds pieces by name or room. The group builds
 * one entity for each table record and owns it; its own list and the room's hold plain pointers to
 * those entities. A room's bonus is the sum over its pieces, read from their present levels at
 * each call, so an upgrade needs no new setRoom.
 */
#include "game/state/furniture.h"

#include "framework/util/amounts.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight {
namespace {

constexpr float kUnlistedBonusPerLevel = 10;

}  // namespace

void FurnitureEntity::load() {
    FunData::load();
    // A piece rises one level with each of its steps in the story, and the room has a look for those levels only.
    const auto isStepOfThis = [this](const ProgressData& row) {
        return row.progressType == ProgressType::Furniture && row.FurnitureId == data->Id;
    };
    const auto steps = std::ranges::count_if(JsonData::instance->progressStory, isStepOfThis);
    // With three steps in the story, a stored level of 7 loads as 3 and a negative one as 0.
    levelData.keepWithin(0, static_cast<int>(steps));
}

void FurnitureEntity::levelUp() {
    setLevel(Amount::sum(level(), 1));
}

float FurnitureEntity::bonusFrom(const std::vector<float>& byLevel) const {
    // Also keeps the index below from falling under 0.
    if (level() <= 0) return 0;
    // A piece with no list earns by level alone: level 3 gives 30.
    if (byLevel.empty()) return static_cast<float>(level()) * kUnlistedBonusPerLevel;
    // Level 1 reads the first entry, and levels past the end keep the last: level 5 with three
    // entries reads index 2.
    return byLevel[std::min<std::size_t>(level(), byLevel.size()) - 1];
}

FurnitureGroup::FurnitureGroup(int id) : FunData(id) {
    for (const FurnitureData& record : JsonData::instance->allFurniture) {
        // The piece keeps the record's address, so the table must be loaded before this and stay
        // in place afterwards.
        pieces_.push_back(&add<FurnitureEntity>(record));
    }
}

FurnitureEntity* FurnitureGroup::getFurnitureByName(std::string_view codeName) const {
    const auto found = std::ranges::find_if(pieces_, [&](auto* piece) { return piece->data->CodeName == codeName; });
    return found == pieces_.end() ? nullptr : *found;
}

std::vector<FurnitureEntity*> FurnitureGroup::getFurnitureOfRoom(int roomId) const {
    std::vector<FurnitureEntity*> pieces = pieces_;
    std::erase_if(pieces, [roomId](auto* piece) { return piece->data->RoomId != roomId; });
    return pieces;
}

void RoomEntity::setRoom(int roomId) {
    data = findById(JsonData::instance->rooms, roomId);
    allFurniture = GameData::instance->furnitureGroup.getFurnitureOfRoom(roomId);
}

float RoomEntity::calcFurnitureBonus(bool tap) const {
    float bonus = 0;
    for (const FurnitureEntity* piece : allFurniture) bonus += tap ? piece->bonusIncomeTap() : piece->bonusIncome();
    return bonus;
}

}  // namespace ringlight
