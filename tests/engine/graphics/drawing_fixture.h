// Draws small scenes for real, with no display, and reads their pixels.
#pragma once

#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "engine/window/window.h"
#include "pack/scratch_content.h"

namespace ringlight {

// Colours are 0xRRGGBB with no alpha; kWhite also serves as the mask that drops the top byte of a
// pixel.
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kGreen = 0x00FF00;
inline constexpr std::uint32_t kBlue = 0x0000FF;

// Compares channel by channel, each within 8 of 255, so 0xF70000 still passes for red and 0xF60000
// doesn't.
MATCHER_P(LooksLike, rgb, fmt::format("is about #{:06X}", rgb)) {
    *result_listener << fmt::format("which is #{:06X}", arg);
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) <= 8;
    });
}

class DrawingTest : public testing::Test {
protected:
    void SetUp() override {
        // The frame's slices leave its blue square as the middle. The flag is empty in its left 20
        // and bottom 40 units, and the stripes are 1 wide with gaps of 3.
        content.writeSheet("art/test.svg", R"(
            <symbol id="frame" viewBox="0 0 120 120" data-slice="40 20 40 60">
              <rect width="120" height="120" fill="red"/><rect x="40" y="20" width="40" height="40" fill="blue"/>
            </symbol>
            <symbol id="flag" viewBox="0 0 200 100">
              <rect x="20" width="80" height="60" fill="red"/><rect x="100" width="100" height="60" fill="blue"/>
            </symbol>
            <symbol id="stripes" viewBox="0 0 400 400">
              <path d="M0 200H400" stroke="white" stroke-width="400" stroke-dasharray="1 3"/>
            </symbol>
            <symbol id="wall" viewBox="0 0 1080 2400"><rect width="1080" height="2400" fill="lime"/></symbol>)");
        content.packAndMount();
        open({540, 960});
    }
    void TearDown() override { Stage::shutDown(); }

    // A second call destroys the last window before it makes the new one.
    void open(Vec2 size) { window.emplace(WindowOptions{.size = size, .offscreen = true}); }

    /// Shows nodes on a black canvas, in place of the last ones, and gives the first.
    Node& show(const std::string& nodes) {
        if (canvas) canvas->destroy();
        canvas = Stage::scene().addChild(
            Templates::build(R"(<Canvas><Image color="black" stretch="both"/>)" + nodes + "</Canvas>"));
        redraw();
        // Child 0 is the black backdrop, so the markup must hold at least one node.
        return *canvas->children().at(1);
    }
    // The step of 0 updates the scene without moving time on. The colour readers use the stored
    // picture, so call this after a change and before reading.
    void redraw() {
        Stage::step(0);
        picture = window->capture();
    }

    /// In design pixels from the middle of the screen, y up.
    std::uint32_t colorAt(float x, float y) const {
        // At 540 by 960 a design pixel is half a pixel: (100, 200) is read at (270 + 50, 480 -
        // 100), as rows count downwards.
        const glm::ivec2 pixel = Screen::viewport().center() + Vec2{x, -y} * Screen::size() / Screen::designSize();
        return picture.at(pixel.x, pixel.y) & kWhite;
    }

    /// Around all that has about this colour, in the same measure.
    Rect boundsOf(std::uint32_t rgb) const {
        const testing::Matcher<std::uint32_t> matcher = LooksLike(rgb);
        // Starts inside out so that the first match sets both corners; with no match it comes back
        // that way.
        Rect bounds{kDesignSize, -kDesignSize};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Pure black is skipped first, so the backdrop never counts, even when a very dark
                // colour is asked for.
                if ((picture.at(x, y) & kWhite) == kBlack || !matcher.Matches(picture.at(x, y))) continue;
                // Measures from pixel centres, so the bounds end half a pixel inside the true
                // edge.
                const Vec2 point = Screen::toDesign(Vec2(x, y) + 0.5f);
                bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
            }
        }
        return bounds;
    }

    // Members go in reverse order, so the window is destroyed before the content it draws from.
    ScratchContent content;
    std::optional<Window> window;
    Ref<Node> canvas;
    Bitmap picture;
};

// Each corner may be off by less than 8 design pixels, measured as a distance.
MATCHER_P2(Spans, min, max, fmt::format("runs from ({}, {}) to ({}, {})", min.x, min.y, max.x, max.y)) {
    *result_listener << fmt::format("which runs from ({}, {}) to ({}, {})", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, min) < 8 && glm::distance(arg.max, max) < 8;
}

}  // namespace ringlight
