// Components that place their node's active children, every frame: in a row, a column or a grid.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// Fields: `spacing`; `padding`; `justify`, where the children gather in a larger node ("x y" in 0..1 from the bottom
/// left, centred unless set); `fit`, which makes the node as long as its children need.
/// A child counts with its size, and a label that has none with the size of its text.
class Layout : public Component {
public:
    /// Places the children of `node` without waiting for the end of the frame, if it has a layout.
    static void arrangeNow(Node& node);

    void fields(Fields& f) override { f("spacing", spacing_)("padding", padding_)("justify", justify_)("fit", fit_); }

protected:
    struct Item {
        Node* node;
        Vec2 size;
    };

    virtual void arrange(std::span<const Item> items) = 0;
    /// Makes room for a block of children, growing along `axis` if it is to fit, and returns where the block lies.
    Rect makeRoom(Vec2 blockSize, int axis);
    void arrangeInLine(std::span<const Item> items, int axis);
    static void centerAt(const Item& item, Vec2 center);

    Vec2 spacing_{0};

private:
    void lateUpdate() override { arrangeNow(node()); }

    Insets padding_;
    Vec2 justify_{0.5f};
    bool fit_ = false;
};

/// From left to right.
class Row : public Layout {
    void arrange(std::span<const Item> items) override { arrangeInLine(items, 0); }
};

/// From top to bottom.
class Column : public Layout {
    void arrange(std::span<const Item> items) override { arrangeInLine(items, 1); }
};

/// Row by row from the top left. Fields: `columns`, and `cell`, the size that every child is given.
class Grid : public Layout {
public:
    void fields(Fields& f) override;

private:
    void arrange(std::span<const Item> items) override;

    int columns_ = 1;
    Vec2 cell_{100};
};

}  // namespace ringlight
