/*
 * Moves a carried bite between the pointer and its resting place, and changes a dish's look as
 * bites are eaten. The game calls resetItem at the start of a round, which also links each bite
 * back to its dish, the link it follows when the bite is let go.
 */
#include "minigames/mukbang/mukbang_food.h"

namespace ringlight {
namespace {

const ComponentType<MukBangFood, MukBangFoodItem> types;

constexpr float kBackSeconds = 0.5f;
/// In front of the dishes and of the streamer while it is carried.
constexpr float kHeldDepth = -1;

}  // namespace

void MukBangFoodItem::onEnable() {
    // Only the first enabling records the place, so a bite hidden away from home and shown again
    // keeps its original home.
    if (!std::exchange(placed, true)) startPosition = node().localPosition();
}

void MukBangFoodItem::backToPosition() {
    node().killTweens();
    node().depth = 0;
    node().moveTo(startPosition, kBackSeconds).ease(Ease::OutSine);
}

void MukBangFoodItem::follow(Vec2 point) {
    node().killTweens();
    node().depth = kHeldDepth;
    node().setWorldPosition(point);
}

void MukBangFood::fields(Fields& f) {
    f("steps", steps).optional("pickupItems", pickupItems);
    f("selfPickUp", selfPickUp)("piecePickUp", piecePickUp)("sRequest", sRequest);
}

void MukBangFood::resetItem() {
    currentStep = 0;
    updateView();
    const bool shown = piecePickUp || selfPickUp;
    for (const Ref<MukBangFoodItem>& item : pickupItems) {
        item->food = *this;
        // Activation comes before startPosition is read below, because onEnable is what fills it.
        item->setActive(shown);
        if (shown) {
            item->node().killTweens();
            item->node().setLocalPosition(item->startPosition);
            item->node().depth = 0;
        }
    }
}

void MukBangFood::updateView() {
    // With two looks and three bites eaten, min(3, 1) stays on look 1.
    const int shown = std::min(currentStep, static_cast<int>(steps.size()) - 1);
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) steps[i]->setActive(i == shown);
}

MukBangFoodItem* MukBangFood::activeUsing() {
    if (pickupItems.empty()) return nullptr;
    MukBangFoodItem& first = *pickupItems.front();
    first.setActive(true);
    return &first;
}

void MukBangFood::nextStep() {
    currentStep = std::min(currentStep + 1, kBites);
    updateView();
}

}  // namespace ringlight
