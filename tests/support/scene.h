// For tests of the engine alone: a scene written in place, and frames to play it.
#pragma once

#include "engine/scene/graphic.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"

namespace ringlight {

/// A test that puts nodes on the stage holds one, so that it starts as a run does, on an empty stage with the clock at
/// nought, and takes what it added away with it: a node left behind would go on running, and calling back, in the next
/// test. It is declared after whatever its nodes refer to, which must outlive the stage's end.
class FreshStage {
public:
    FreshStage() { Stage::shutDown(); }
    ~FreshStage() { Stage::shutDown(); }
    FreshStage(const FreshStage&) = delete;
    FreshStage& operator=(const FreshStage&) = delete;
};

inline Node& addToScene(std::string_view xml) {
    return Stage::scene().addChild(Templates::build(xml));
}

inline void playFor(float seconds, float frameSeconds = 1.0f / 60) {
    for (long i = std::lround(seconds / frameSeconds); i > 0; --i) Stage::step(frameSeconds);
}

/// How a node would be drawn, with what its own components change but not what its parents' do.
inline DrawState drawStateOf(const Node& node) {
    DrawState state{.toWorld = node.toWorld(), .pixel = node.pixel()};
    for (const auto& component : node.components()) component->shade(state);
    return state;
}

}  // namespace ringlight
