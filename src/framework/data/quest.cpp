/*
 * Counts events towards a target, taking only those whose type matches, and whose target does if
 * one is set. With the initial target of 0, a quest with no progress already counts as complete,
 * so `increase` refuses every event until `setData` gives a higher target.
 */
#include "framework/data/quest.h"

#include <fmt/format.h>

#include <limits>

#include "framework/util/amounts.h"

namespace ringlight {

void QuestF::setData(int questType, int newTargetValue, int newTargetId) {
    questTypeId.setValue(questType);
    targetValue = newTargetValue;
    targetId = newTargetId;
}

void QuestF::load() {
    // The stored progress has to be read before it can be bounded.
    FunData::load();
    // Progress only ever grows from nothing; below it a quest could never be seen to complete.
    currentValue.keepWithin(0, std::numeric_limits<int>::max());
}

bool QuestF::increase(int questType, int amount, int eventTargetId) {
    if (questType != questTypeId.value() || (targetId > 0 && eventTargetId != targetId) || isComplete()) return false;
    const int before = currentValue.value();
    // From 3, an amount of 2 gives 5 when adding but stays at 3 when the largest counts; the
    // result is true either way.
    currentValue.setValue(checkType == CheckType::Add ? Amount::sum(before, amount) : std::max(before, amount));
    return true;
}

std::string QuestF::progressText() const {
    // Progress past the target is capped: 12 of 10 shows as "10/10".
    return fmt::format("{}/{}", std::min(currentValue.value(), targetValue), targetValue);
}

float QuestF::progress() const {
    if (isComplete() || targetValue == 0) return 1;
    return static_cast<float>(currentValue.value()) / static_cast<float>(targetValue);
}

}  // namespace ringlight
