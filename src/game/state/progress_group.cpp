/*
 * Keeps a done flag for each story row, finds the next open step and applies a finished one.
 * Completing a milestone moves the chapter on, which changes the rows getNextQuest looks at.
 */
#include "game/state/progress_group.h"

#include "engine/core/bus.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight {

ProgressGroup::ProgressGroup(int id) : FunData(id) {
    // Flags are stored in table order but read by Idx, so each row's Idx must equal its position.
    for (const ProgressData& row : JsonData::instance->progressStory) done_.push_back(&add<boolF>(row.Idx));
}

const ProgressData* ProgressGroup::getNextQuest(ProgressType type) const {
    const int chapter = GameData::instance->userGroup.chapter.value();
    for (const ProgressData& row : JsonData::instance->progressStory) {
        // Table order decides which open step comes first.
        if (row.Chapter == chapter && row.progressType == type && !isQuestComplete(row)) return &row;
    }
    return nullptr;
}

const ProgressData& ProgressGroup::getQuest(int position) const {
    return JsonData::instance->progressStory.at(position);
}

void ProgressGroup::complete(const ProgressData& row) {
    done_.at(row.Idx)->setValue(true);
    GameData& data = *GameData::instance;
    if (row.progressType == ProgressType::Story) {
        if (row.isMilestone) data.userGroup.nextChapter();
    } else if (FurnitureEntity* piece = data.furnitureGroup.getFurnitureById(row.FurnitureId)) {
        piece->levelUp();
        // Raised after levelUp, so that listeners find the new level.
        raise(EventFurnitureUpgrade{piece});
    }
}

}  // namespace ringlight
