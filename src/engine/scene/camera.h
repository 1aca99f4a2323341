// The one camera, and the canvases that follow it.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// Move it through its node.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 9.6f;

    static Camera& main();

    /// Half the height, in world units, of the middle 1920 design pixels. A tall screen sees further up and down.
    float orthographicSize = kDefaultSize;

    Tween& zoomTo(float size, float seconds);
    /// Stops every move and zoom, and goes back to the origin and the default size.
    void reset();

    /// The part of the world on screen.
    Rect view() const;
    /// From design pixels, measured from the middle of the screen, to the world.
    Affine screenToWorld() const;
};

/// Makes its node cover the screen wherever the camera is, and measures all below it in design pixels.
/// Its node's order is 100 unless the template gives another.
class Canvas final : public Component, private NodeFrame {
public:
    /// The scaler: the canvas is this wide when `match` is 0 and this high when it is 1.
    Vec2 referenceResolution = kDesignSize;
    float match = 0;

    void fields(Fields& f) override { f("referenceResolution", referenceResolution)("match", match); }

private:
    void onAttach() override;
    Affine frameToWorld() const override;
    Vec2 frameSize() const override;
    /// Design pixels to one unit of the canvas.
    float scaleFactor() const;
};

}  // namespace ringlight
