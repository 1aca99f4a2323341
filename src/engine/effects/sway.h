// Endless idle motion, set wholly from a template: `<Image sprite="icon_gift" with="Sway" bob="8" rock="4"/>`.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

/// Changes only how the node and all below it are shown, so tweens and layouts can go on moving the node itself.
/// Every public member is a field.
class Sway final : public Component {
public:
    /// Design pixels up and down, and from side to side.
    float bob = 0;
    float drift = 0;
    /// The share by which it grows and shrinks. "0.03 -0.03" squashes and stretches.
    Vec2 pulse{0};
    /// Degrees to either side, about the pivot.
    float rock = 0;
    /// Degrees a second, whatever the period.
    float spin = 0;
    /// The share of its opacity that it loses at its faintest.
    float flicker = 0;

    float period = 2;
    /// A fraction of the period, to keep neighbours out of step.
    float phase = 0;

    void fields(Fields& f) override;
    void onLoaded() override;
    void shade(DrawState& state) const override;
};

}  // namespace ringlight
