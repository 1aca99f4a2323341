// Which story steps and furniture steps have been bought: one flag for each row of the table "chapter".
#pragma once

#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight {

class ProgressGroup : public FunData {
public:
    explicit ProgressGroup(int id);

    /// The current chapter's first step of that kind still to buy, or null.
    const ProgressData* getNextQuest(ProgressType type) const;
    const ProgressData* getNextStoryQuest() const { return getNextQuest(ProgressType::Story); }
    const ProgressData* getNextFurnitureQuest() const { return getNextQuest(ProgressType::Furniture); }
    const ProgressData& getQuest(int position) const;

    bool isQuestComplete(int position) const { return done_.at(position)->value(); }
    bool isQuestComplete(const ProgressData& row) const { return isQuestComplete(row.Idx); }

    /// Raises the row's furniture by a level, or moves on a chapter after a milestone. The caller pays and commits.
    void complete(const ProgressData& row);

private:
    std::vector<boolF*> done_;
};

}  // namespace ringlight
