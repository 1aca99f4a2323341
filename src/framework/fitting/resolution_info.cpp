/*
 * Rewrites the overlay's lines of screen, safe area and canvas measurements on each update, as
 * long as a Canvas lies among the node's parents.
 */
#include "framework/fitting/resolution_info.h"

#include <fmt/format.h>

#include "engine/scene/camera.h"
#include "engine/scene/screen.h"

namespace ringlight {
namespace {
const ComponentType<ResolutionInfo> resolutionInfoType;
}

void ResolutionInfo::update() {
    const auto* canvas = node().getInParents<Canvas>();
    if (!canvas) return;
    const Vec2 screen = Screen::size();
    const Rect safe = Screen::safeArea();
    const Vec2 canvasSize = canvas->node().size();
    // Screen width over canvas width, so 1080 over 900 gives 1.2; the one figure is printed for x,
    // y and z alike.
    const float scale = screen.x / canvasSize.x;
    const std::array texts{
        fmt::format("Screen orientation = {0}", screen.y >= screen.x ? "Portrait" : "Landscape"),
        fmt::format("Screen size: w = {0}, h = {1}", screen.x, screen.y),
        fmt::format("Safe area: x = {0}, y = {1}, w = {2}, h = {3}", safe.min.x, safe.min.y, safe.size().x,
                    safe.size().y),
        fmt::format("Rect Canvas Info: w = {0}, h = {1}", canvasSize.x, canvasSize.y),
        fmt::format("Rect Canvas Scale Info: x = {0}, y = {1}, z = {2}", scale, scale, scale),
        fmt::format("Rect Safe Area Info: w = {0}, h = {1}", safeArea_->size().x, safeArea_->size().y),
    };
    // The shorter of the two lists sets the end, so an overlay with fewer labels shows just the
    // first texts.
    for (std::size_t i = 0; i < std::min(texts.size(), lines_.size()); ++i) lines_[i]->setText(texts[i]);
}

}  // namespace ringlight
