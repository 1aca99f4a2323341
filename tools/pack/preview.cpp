/*
 * Draws a contact sheet in three stages: the drawings are rendered to tiles in parallel, the tiles
 * are placed in rows, and each is painted with its caption onto one Cairo surface that is saved as
 * a PNG. The placing needs the finished bitmaps for their sizes, and the surface needs the height
 * that the placing gives, so the stages cannot change places.
 */
#include "pack/preview.h"

#include <cairo.h>
#include <fmt/format.h>

#include "pack/parallel.h"

namespace ringlight::pack {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 22;
constexpr int kLetterWidth = 8;
constexpr double kFontSize = 14;
/// Anything larger is shown smaller, so a background is about as tall as on a desktop.
constexpr float kLongestSide = 1000;

// A rendered drawing and its place on the sheet. The position is the picture's upper left corner
// and means nothing until layOut has set it.
struct Tile {
    Bitmap bitmap;
    std::string caption;
    int x = 0;
    int y = 0;
};

Tile tileOf(const Drawing& drawing) {
    const Vec2 size = drawing.viewBox.size();
    // The factor is capped at 1, so small drawings keep their size: 2000×1000 becomes 1000×500,
    // while 300×200 stays as it is.
    const glm::ivec2 shown = glm::ceil(size * std::min(1.0f, kLongestSide / std::max(size.x, size.y)));
    return {render(drawing, shown.x, shown.y), fmt::format("{} {}×{}", drawing.name, size.x, size.y)};
}

/// Places the tiles and gives the height that they take.
int layOut(std::vector<Tile>& tiles) {
    int x = kGap;
    int top = kGap;
    int bottom = kGap;
    for (Tile& tile : tiles) {
        // A caption can be wider than its picture. Its width is estimated from its bytes, as there
        // is no Cairo context yet to measure it with.
        const int width = std::max(tile.bitmap.width, static_cast<int>(tile.caption.size()) * kLetterWidth);
        if (x + width + kGap > kSheetWidth) {
            x = kGap;
            top = bottom;
        }
        tile.x = x;
        tile.y = top;
        x += width + kGap;
        // The row is as deep as its tallest tile. In the first row a picture 100 high gives 14 +
        // 100 + 22 + 14 = 150, where the next row starts.
        bottom = std::max(bottom, top + tile.bitmap.height + kCaptionHeight + kGap);
    }
    return bottom;
}

void paint(cairo_t* cairo, Tile& tile) {
    Bitmap& bitmap = tile.bitmap;
    // A tint a little darker than the sheet shows how far the tile reaches where the picture is
    // transparent.
    cairo_set_source_rgb(cairo, 0.80, 0.78, 0.86);
    cairo_rectangle(cairo, tile.x, tile.y, bitmap.width, bitmap.height);
    cairo_fill(cairo);

    // The surface borrows the bitmap's pixels rather than copying them, so the tile must stay
    // alive and unmoved while it is in use. The stride means rows of 32-bit pixels without
    // padding.
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_set_source_surface(cairo, picture, tile.x, tile.y);
    cairo_paint(cairo);
    // This gives up our reference; the context holds its own until the next source colour replaces
    // the picture.
    cairo_surface_destroy(picture);

    cairo_set_source_rgb(cairo, 0.2, 0.1, 0.2);
    // Cairo places text by its baseline, so the caption starts a font size and 2 pixels below the
    // picture, within the 22 kept for it.
    cairo_move_to(cairo, tile.x, tile.y + bitmap.height + kFontSize + 2);
    cairo_show_text(cairo, tile.caption.c_str());
}

}  // namespace

void writePreview(const std::vector<Drawing>& drawings, const Path& png) {
    std::vector<Tile> tiles(drawings.size());
    // Each call writes to its own element of a vector that is already full size, so the threads
    // need no lock.
    parallelFor(tiles.size(), [&](std::size_t i) { tiles[i] = tileOf(drawings[i]); });

    // The call to layOut also sets the positions that paint uses below.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, layOut(tiles));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.93, 0.92, 0.96);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, kFontSize);
    for (Tile& tile : tiles) paint(cairo, tile);
    // The status is kept until both objects are destroyed, so that a failure leaks neither.
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw errorIn(png, cairo_status_to_string(status));
}

}  // namespace ringlight::pack
