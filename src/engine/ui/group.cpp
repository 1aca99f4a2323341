/*
 * Applies fading, pointer flags and clipping to the DrawState passed to shade.
 */
#include "engine/ui/group.h"

namespace ringlight {
namespace {
const ComponentType<CanvasGroup, Clip> types;
}

Tween& CanvasGroup::fadeTo(float target, float seconds) {
    return Tween::start(
        *this, [this] { return alpha; }, [this](Tween::Value value) { alpha = value.number(); }, target, seconds);
}

void CanvasGroup::shade(DrawState& state) const {
    // Combined with the incoming state: 0.5 on 0.5 gives 0.25, and a flag already false stays
    // false.
    state.tint.a *= alpha;
    state.interactable &= interactable;
    state.takesPointer &= blocksPointer;
}

void Clip::shade(DrawState& state) const {
    state.clip = state.clip.intersection(state.toWorld.bounds(node().rect()));
}

}  // namespace ringlight
