/*
 * Derives a swing, a steady spin and a flicker from the clock alone and applies them to the draw
 * state, keeping nothing between frames.
 */
#include "engine/effects/sway.h"

#include <numbers>
#include <stdexcept>

#include "engine/scene/graphic.h"

namespace ringlight {
namespace {
const ComponentType<Sway> swayType;
}

void Sway::fields(Fields& f) {
    f("bob", bob)("drift", drift)("pulse", pulse)("rock", rock)("spin", spin)("flicker", flicker);
    f("period", period)("phase", phase);
}

void Sway::onLoaded() {
    // `shade` divides by the period.
    if (period <= 0) throw std::runtime_error("the period must be above 0");
}

void Sway::shade(DrawState& state) const {
    const double now = state.runsWhileSuspended ? Time::unscaledNow() : Time::now();
    const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * (now / period + phase)));
    // Wrapped while still a double, so the angle keeps its precision as a float after a long run.
    const auto spun = static_cast<float>(std::fmod(now * spin, 360));
    state.toWorld =
        state.toWorld * Affine::of(Vec2{drift, bob} * wave * state.pixel, rock * wave + spun, 1.0f + pulse * wave);
    // A flicker of .4 leaves the opacity whole at the wave's crest and .6 of it at the trough.
    state.tint.a *= 1 - flicker * (1 - wave) / 2;
}

}  // namespace ringlight
