#include "engine/effects/spring.h"

#include "engine/scene/graphic.h"

namespace ringlight {
namespace {

const ComponentType<Spring> springType;

/// A stiff spring would gain energy in longer steps.
constexpr float kLongestStep = 1.0f / 240;
constexpr float kUnnoticeable = 0.002f;
/// However fast the kicks come, the item neither vanishes nor fills the screen.
constexpr float kLargestSwell = 0.6f;

}  // namespace

void Spring::update() {
    if (isResting()) return;
    advance(scale_);
    advance(position_);
}

void Spring::advance(Swing& swing) const {
    const int steps = static_cast<int>(std::ceil(Time::delta() / kLongestStep));
    for (int i = 0; i < steps; ++i) {
        const float seconds = Time::delta() / static_cast<float>(steps);
        swing.velocity -= (stiffness * swing.offset + damping * swing.velocity) * seconds;
        swing.offset += swing.velocity * seconds;
    }
    if (glm::length(swing.offset) + glm::length(swing.velocity) < kUnnoticeable) swing = {};
}

void Spring::shade(DrawState& state) const {
    if (isResting()) return;
    const Vec2 swell = glm::clamp(scale_.offset, -kLargestSwell, kLargestSwell);
    state.toWorld = state.toWorld * Affine::of(position_.offset * state.pixel, 0, 1.0f + swell);
}

}  // namespace ringlight
