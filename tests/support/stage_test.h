// For tests of the engine and the framework: frames, trees written in place, and the pointer.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/templates/template_source.h"
#include "engine/templates/templates.h"
#include "support/scene.h"

namespace ringlight::test {

inline void playFrames(int count) {
    for (; count > 0; --count) Stage::step(1.0f / 60);
}

/// Puts the one template among these definitions on the stage.
inline Node& stage(const std::string& definitions) {
    const auto expanded = expandTemplates({{"test.xml", "<Templates>" + definitions + "</Templates>"}});
    return Stage::scene().addChild(Templates::build(expanded.begin()->second));
}

/// Presses, moves and releases. Points are in design pixels from the middle of the screen, y up.
inline void swipe(Vec2 from, Vec2 to) {
    constexpr int kFrames = 10;
    Input::postPress(from);
    for (int i = 0; i <= kFrames; ++i) {
        Input::postMove(glm::mix(from, to, static_cast<float>(i) / kFrames));
        playFrames(1);
    }
    Input::postRelease(to);
    playFrames(1);
}

inline void tap(Vec2 point) {
    swipe(point, point);
}

}  // namespace ringlight::test
