/*
 * Measures the active children, works out the block they fill and centres each one at its place in
 * it. arrangeNow goes down through nested layouts first, then calls arrange on the node's own. Row
 * and Column share arrangeInLine, while Grid works by cells; both paths ask makeRoom for the
 * block, which may resize the node.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/label.h"

namespace ringlight {
namespace {

const ComponentType<Row, Column, Grid> types;

Vec2 sizeInLayout(const Node& node) {
    auto* label = node.size().x == 0 ? node.get<Label>() : nullptr;
    return label ? label->preferredSize() : node.size();
}

}  // namespace

void Layout::arrangeNow(Node& node) {
    auto* layout = node.get<Layout>();
    if (!layout) return;
    std::vector<Item> items;
    for (const auto& child : node.children()) {
        if (!child->isActive()) continue;
        // Inner layouts go first, as fitting may change the child's size that is read next.
        arrangeNow(*child);
        items.push_back({child.get(), sizeInLayout(*child)});
    }
    layout->arrange(items);
}

Rect Layout::makeRoom(Vec2 blockSize, int axis) {
    if (fit_) {
        const Vec2 padded = blockSize + Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom};
        node().sizeDelta[axis] += padded[axis] - node().size()[axis];
    }
    // Read after the resize above. A padded rectangle from 0 to 300 and a block 200 wide give 50
    // to 250 at 0.5.
    const Vec2 corner = padding_.shrink(node().rect()).at(justify_) - blockSize * justify_;
    return {corner, corner + blockSize};
}

void Layout::centerAt(const Item& item, Vec2 center) {
    item.node->setLocalPosition(center - item.node->rect().center());
}

void Layout::arrangeInLine(std::span<const Item> items, int axis) {
    const int across = 1 - axis;
    Vec2 blockSize{0};
    for (const Item& item : items) {
        blockSize[axis] += item.size[axis] + (&item == items.data() ? 0 : spacing_[axis]);
        blockSize[across] = std::max(blockSize[across], item.size[across]);
    }
    const Rect block = makeRoom(blockSize, axis);

    const float direction = axis == 0 ? 1 : -1;
    float edge = axis == 0 ? block.min.x : block.max.y;
    for (const Item& item : items) {
        // Across the line, justify 0 lines the items up by their lower or left edges and 1 by the
        // opposite ones; the part along axis is replaced next.
        Vec2 center = block.at(justify_) + item.size * (Vec2{0.5f} - justify_);
        center[axis] = edge + direction * item.size[axis] / 2;
        centerAt(item, center);
        edge += direction * (item.size[axis] + spacing_[axis]);
    }
}

void Grid::fields(Fields& f) {
    Layout::fields(f);
    f("columns", columns_)("cell", cell_);
}

void Grid::arrange(std::span<const Item> items) {
    // Rounds up: 7 items in 3 columns take 3 rows. columns_ must not be 0.
    const int rows = (static_cast<int>(items.size()) + columns_ - 1) / columns_;
    const Vec2 pitch = cell_ + spacing_;
    const Rect block = makeRoom(glm::max(pitch * Vec2{columns_, rows} - spacing_, Vec2{0}), 1);
    int index = 0;
    for (const Item& item : items) {
        const Vec2 fromTopLeft = pitch * Vec2{index % columns_, index / columns_} + cell_ / 2.0f;
        // Comes before centerAt, which reads the node's rectangle.
        item.node->setSize(cell_);
        centerAt(item, {block.min.x + fromTopLeft.x, block.max.y - fromTopLeft.y});
        ++index;
    }
}

}  // namespace ringlight
