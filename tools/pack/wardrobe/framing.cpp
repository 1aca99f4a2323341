/*
 * Renders a drawing coarsely on a fixed stage to find where its ink lies, then either crops the
 * view box to that ink or scales the ink into the view box it has. The bounds are cached, since
 * the render is the costly part.
 */
#include "pack/wardrobe/framing.h"

#include <fmt/format.h>

#include <sstream>

namespace ringlight::pack {
namespace {

/// Holds the whole figure in its widest gown and tallest hat.
const Rect kStage{{-480, -900}, {480, 540}};
// Stage units to a probe pixel: the stage of 960 by 1440 is rendered at 320 by 480.
constexpr int kProbeStep = 3;
constexpr float kPartMargin = 4;
/// Room for the icon's rim.
constexpr float kIconMargin = 7;

std::string probe(Drawing drawing) {
    drawing.viewBox = kStage;
    const glm::ivec2 size = glm::ivec2(kStage.size()) / kProbeStep;
    const Bitmap bitmap = render(drawing, size.x, size.y);
    const auto [from, to] = inkBounds(bitmap);
    if (to.x == 0) throw errorIn(drawing.source, fmt::format("{} shows nothing", drawing.name));
    return fmt::format("{} {} {} {}", from.x, from.y, to.x, to.y);
}

Rect inkOf(const Drawing& drawing, const Cache& cache) {
    Vec2 from;
    Vec2 to;
    // The probe replaces the view box, so the body alone serves as key. Change the number in it
    // along with the stage or the step.
    std::istringstream(cache.get("ink 1 " + drawing.body, [&] { return probe(drawing); })) >> from.x >> from.y >>
        to.x >> to.y;
    return {kStage.min + from * float{kProbeStep}, kStage.min + to * float{kProbeStep}};
}

}  // namespace

void frameTightly(Drawing& drawing, const Cache& cache) {
    const Rect ink = inkOf(drawing, cache);
    drawing.viewBox = {ink.min - kPartMargin, ink.max + kPartMargin};
}

void fitAsIcon(Drawing& drawing, std::string_view filter, const Cache& cache) {
    const Rect ink = inkOf(drawing, cache);
    const Vec2 room = (drawing.viewBox.size() - 2 * kIconMargin) / ink.size();
    const float scale = std::min(room.x, room.y);
    // Puts the ink's centre on the box's centre. Ink from 0 to 83 in a box of 180 has 166 of room,
    // so it doubles and shifts by 7.
    const Vec2 shift = (drawing.viewBox.size() - (ink.min + ink.max) * scale) / 2.f;
    drawing.body =
        fmt::format(R"svg({}<g filter="url(#die-cut)"><g transform="translate({},{}) scale({})">{}</g></g>)svg", filter,
                    shift.x, shift.y, scale, drawing.body);
}

}  // namespace ringlight::pack
