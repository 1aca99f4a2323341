// The saved progress of one quest. Its target is not saved: the owner sets it again after every load.
#pragma once

#include "framework/data/values.h"

namespace ringlight {

class QuestF : public FunData {
public:
    /// Whether amounts add up, or the largest one counts.
    enum class CheckType { Add, Value };
    static constexpr int kAnyTarget = -1;

    using FunData::FunData;

    void setData(int questType, int newTargetValue, int newTargetId);
    /// False when the event is not this quest's, or the quest is already complete.
    bool increase(int questType, int amount, int eventTargetId);
    void clearProgress() { currentValue.setValue(0); }
    void load() override;

    bool isComplete() const { return currentValue.value() >= targetValue; }
    /// "3/10"
    std::string progressText() const;
    /// From 0 to 1.
    float progress() const;

    intF& questTypeId = add<intF>(0);
    intF& currentValue = add<intF>(1);
    intF& questDataId = add<intF>(2);

    CheckType checkType = CheckType::Add;
    int targetValue = 0;
    /// Above 0, only events with this target count.
    int targetId = kAnyTarget;
};

}  // namespace ringlight
