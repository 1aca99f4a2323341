// Makes an item wobble when it is kicked, and settle again.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// Like `Sway`, it changes only how the node is shown. It comes to rest when it is disabled.
/// Fields: `stiffness`, `damping`.
class Spring final : public Component {
public:
    float stiffness = 200;
    float damping = 12;

    /// Adds to the speed at which the scale changes; 5 swells the item by about a fifth.
    void kickScale(Vec2 velocity) { scale_.velocity += velocity; }
    /// In design pixels a second.
    void kickPosition(Vec2 velocity) { position_.velocity += velocity; }
    void rest() { scale_ = position_ = {}; }
    bool isResting() const { return scale_ == Swing{} && position_ == Swing{}; }

    void fields(Fields& f) override { f("stiffness", stiffness)("damping", damping); }
    void shade(DrawState& state) const override;

private:
    struct Swing {
        Vec2 offset{0};
        Vec2 velocity{0};
        bool operator==(const Swing&) const = default;
    };

    void update() override;
    void onDisable() override { rest(); }
    void advance(Swing& swing) const;

    Swing scale_;
    Swing position_;
};

}  // namespace ringlight
