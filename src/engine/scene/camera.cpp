/*
 * Maps design pixels to the world. The camera node's position and `orthographicSize` make one
 * transform, from which both the visible rectangle and a canvas's frame are worked out on each
 * call, so neither has to be told of a move or zoom.
 */
#include "engine/scene/camera.h"

#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace ringlight {
namespace {

constexpr int kCanvasOrder = 100;

const ComponentType<Canvas> canvasType;

}  // namespace

Camera& Camera::main() {
    static Ref<Camera> camera;
    if (!camera) camera = Stage::root().addChild("Camera").add<Camera>();
    return *camera;
}

Tween& Camera::zoomTo(float size, float seconds) {
    return Tween::start(
        *this, [this] { return orthographicSize; }, [this](Tween::Value value) { orthographicSize = value.number(); },
        size, seconds);
}

void Camera::reset() {
    killTweens();
    node().killTweens();
    node().position = Vec2{0};
    orthographicSize = kDefaultSize;
}

Rect Camera::view() const {
    return screenToWorld().bounds(Rect::around(Vec2{0}, Screen::designSize()));
}

Affine Camera::screenToWorld() const {
    // At the default size this is 2 * 9.6 / 1920 = 0.01 world units to a design pixel.
    return Affine::of(node().position, 0, Vec2{2 * orthographicSize / kDesignSize.y});
}

void Canvas::onAttach() {
    node().setFrame(this);
    // Tests for presence, not value: an explicit order of 0 is kept.
    if (!node().order) node().order = kCanvasOrder;
}

float Canvas::scaleFactor() const {
    const Vec2 ratio = Screen::designSize() / referenceResolution;
    // A blend by powers: ratios of 1 and 4 with `match` 0.5 give 1 * 2 = 2.
    return match == 0 ? ratio.x : std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Affine Canvas::frameToWorld() const {
    return Camera::main().screenToWorld() * Affine::of(Vec2{0}, 0, Vec2{scaleFactor()});
}

Vec2 Canvas::frameSize() const {
    return Screen::designSize() / scaleFactor();
}

}  // namespace ringlight
