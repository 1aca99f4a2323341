// Draws a sprite, or without one a plain rectangle, over its node's rectangle.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/graphic.h"

namespace ringlight {

/// `Radial` sweeps clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };
void parseValue(std::string_view text, FillFrom& value);

/// Fields: `sprite`, `color`, `blocks`, `fit`, `flipX`, `additive`, `fill`, `fillFrom`, `hang`.
/// A node with no size takes its sprite's, and follows the sprite until it is given a size of its own.
class Image final : public Graphic {
public:
    /// Keeps the sprite's proportions, as large as the rectangle allows.
    bool fit = false;
    bool flipX = false;
    bool additive = false;
    /// Puts the drawing's own (0, 0) on the node, as a figure hangs a sprite, in place of the pivot: a piece of
    /// furniture drawn about its foot then stands where it is placed.
    bool hang = false;
    /// How much of the picture is shown, from 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* sprite);
    /// Gives the node its sprite's size.
    void setNativeSize();
    void setFill(float amount);
    Tween& fillTo(float amount, float seconds);

    void fields(Fields& f) override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    void awake() override { followSprite(); }
    void followSprite();

    const Sprite* sprite_ = nullptr;
    /// The size last taken from a sprite; a node with any other has its own.
    Vec2 takenSize_{0};
};

}  // namespace ringlight
