// A dish on the eating-show table, and the bites that are taken from it.
#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/component.h"

namespace ringlight {

class MukBangFood;

/// A bite that the player carries to the streamer's mouth. It remembers where it lay.
class MukBangFoodItem : public Component {
public:
    Ref<MukBangFood> food;
    Vec2 startPosition{0};

    void backToPosition();
    /// Follows the pointer, in front of everything on the table.
    void follow(Vec2 point);

private:
    void onEnable() override;
    bool placed = false;
};

/// Its looks (`steps`, indexed by bites eaten) change as it is eaten. Fields: `steps`, `pickupItems`, `selfPickUp`,
/// `piecePickUp`, `sRequest` (the picture of the request bubble).
class MukBangFood : public Component {
public:
    static constexpr int kBites = 3;

    std::vector<Ref<Node>> steps;
    std::vector<Ref<MukBangFoodItem>> pickupItems;
    int currentStep = 0;
    /// The bites lie on the dish and always come back to it, even after being eaten.
    bool selfPickUp = false;
    /// The bites are pieces on the table; an eaten piece is gone.
    bool piecePickUp = false;
    const Sprite* sRequest = nullptr;

    void resetItem();
    void updateView();
    /// The first bite, shown, or none when the dish has none.
    MukBangFoodItem* activeUsing();
    bool isEmpty() const { return currentStep >= kBites; }
    /// One more bite eaten. An empty dish keeps its last look.
    void nextStep();

    void fields(Fields& f) override;
};

}  // namespace ringlight
