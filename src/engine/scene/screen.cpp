/*
 * Fits the game's design area to the window's shape and centres it, deriving viewport and
 * conversions afresh from the stored window size.
 */
#include "engine/scene/screen.h"

namespace ringlight::Screen {
namespace {

Vec2 window = kDesignSize / 2.0f;
Insets unsafeEdges;

}  // namespace

void setWindowSize(Vec2 pixels) {
    // At least one pixel each way keeps the divisions below from dividing by zero.
    window = glm::max(pixels, Vec2{1});
}
Vec2 windowSize() {
    return window;
}

Vec2 designSize() {
    // A 1920 by 1080 window gives 607.5, raised to 1920; size() then scales by 0.5625 to 608 by
    // 1080, leaving bars at the sides.
    return {kDesignSize.x, std::clamp(kDesignSize.x * window.y / window.x, kDesignSize.y, kTallestHeight)};
}

Vec2 size() {
    const Vec2 design = designSize();
    return glm::max(glm::round(design * std::min(window.x / design.x, window.y / design.y)), Vec2{1});
}

Rect viewport() {
    const Vec2 corner = glm::floor((window - size()) / 2.0f);
    return {corner, corner + size()};
}

void setUnsafeEdges(Insets edges) {
    unsafeEdges = edges;
}
Rect safeArea() {
    return unsafeEdges.shrink({Vec2{0}, size()});
}

Vec2 toDesign(Vec2 windowPoint) {
    return (windowPoint - viewport().center()) / size() * designSize() * Vec2{1, -1};
}

}  // namespace ringlight::Screen
