// One piece of furniture in a room: it shows the view of the piece's level, and can preview the next one.
#pragma once

#include "engine/scene/component.h"
#include "game/state/furniture.h"

namespace ringlight::inline vantora {

/// Its node is named as the piece's `CodeName`. Its views are the nodes below it named "level0", "level1"…, one
/// for each level that has a picture of its own; a level may have none (a piece not yet bought often has none).
class RoomItem final : public Component {
public:
    static constexpr int kMostLevels = 8;
    /// Seconds for the preview to swell, and again to settle.
    static constexpr float kPulseSeconds = 0.65f;
    static constexpr float kPulseGrowth = 0.25f;

    /// Where the install effect plays, and where the furniture screen puts its buy panel.
    Ref<Node> fxPoint, upgradeViewPoint;
    /// By level; an empty entry is a level with no view.
    std::vector<Ref<Node>> viewsByLevel;
    FurnitureEntity* furnitureData = nullptr;

    void fields(Fields& f) override { f("fxPoint", fxPoint)("upgradeViewPoint", upgradeViewPoint); }
    void onLoaded() override;

    void setData(FurnitureEntity& piece);
    /// Shows the view of that level alone; `focusMode` makes it breathe, as a preview.
    void setLevel(int level, bool focusMode);
    Node* focusView() const { return currentFocusItem.get(); }

private:
    void update() override;

    Ref<Node> currentFocusItem;
    float t = 0;
    int sign = 1;
};

}  // namespace ringlight::inline vantora
