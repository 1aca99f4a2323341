/*
 * Collects a node's level views on load, then shows the one whose index equals the piece's level.
 * For a preview, setLevel also picks that view as the focus, and update swells and shrinks it on
 * each frame until the next setLevel call. The views must be gathered first, or setLevel finds
 * nothing to show.
 */
#include "game/room/room_item.h"

#include "engine/tween/ease.h"

namespace ringlight::inline vantora {
namespace {

const ComponentType<RoomItem> roomItemType;

}  // namespace

void RoomItem::onLoaded() {
    viewsByLevel.clear();
    for (int level = 0; level < kMostLevels; ++level) {
        // Gaps stay in the list as empty entries, so that an index is still the level.
        viewsByLevel.emplace_back(node().find(fmt::format("level{}", level)));
    }
    while (!viewsByLevel.empty() && !viewsByLevel.back()) viewsByLevel.pop_back();
}

void RoomItem::setData(FurnitureEntity& piece) {
    furnitureData = &piece;
    setLevel(piece.level(), false);
}

void RoomItem::setLevel(int level, bool focusMode) {
    if (Node* focus = currentFocusItem.get()) focus->setScale(1);
    currentFocusItem = nullptr;
    for (int i = 0; i < std::ssize(viewsByLevel); ++i) {
        if (Node* view = viewsByLevel[i].get()) {
            view->setActive(i == level);
            view->setScale(1);
        }
    }
    if (focusMode && level >= 0 && level < std::ssize(viewsByLevel) && viewsByLevel[level]) {
        currentFocusItem = viewsByLevel[level];
        t = 0;
        sign = 1;
    }
}

void RoomItem::update() {
    Node* focus = currentFocusItem.get();
    if (!focus) return;
    t += Time::delta() * static_cast<float>(sign);
    const float a = t / kPulseSeconds;
    if (a > 1) {
        sign = -1;
        t = kPulseSeconds;
    } else if (a < 0) {
        sign = 1;
        t = 0;
    }
    // Halfway up, t = 0.325 gives a = 0.5 and a scale of 1 + 0.25 * 0.5 = 1.125.
    focus->setScale(1 + kPulseGrowth * eased(Ease::InOutSine, a));
}

}  // namespace ringlight::inline vantora
