/*
 * Renders SVG drawings with librsvg and cairo, trims the clear margins and packs each into an
 * index line followed by pixels. packAtlas claims every name first, then packs in parallel through
 * the cache, and last splits the results into one shared index and a pixels entry for each
 * drawing.
 */
#include "pack/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/assets/bundle_name.h"
#include "engine/graphics/atlas.h"
#include "pack/levels.h"
#include "pack/parallel.h"

namespace ringlight::pack {
namespace {

/// Change this with anything that changes how a drawing is packed.
constexpr std::string_view kRecipe = "sprite 2";
constexpr int kLongestSide = 8192;

using Texels = glm::ivec2;

// Rounding to whole blocks can change the proportions a little, so preserveAspectRatio is off and
// the view box stretches to fill the size exactly.
std::string documentOf(const Drawing& drawing, Texels size) {
    const Rect& box = drawing.viewBox;
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                       size.x, size.y, box.min.x, box.min.y, box.size().x, box.size().y, drawing.body);
}

// Rounds up to whole detail blocks. If a block were 4 texels, a box 10 wide at scale 1 would take
// ceil(2.5) = 3 blocks, or 12 texels.
Texels texelsOf(const Drawing& drawing) {
    const Vec2 blocks = glm::ceil(drawing.viewBox.size() * drawing.scale / static_cast<float>(kDetailBlock));
    const Texels size = Texels(blocks) * kDetailBlock;
    // An empty view box comes out as 0 texels and is refused here, before a bitmap is made.
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kLongestSide) {
        throw errorIn(drawing.source, fmt::format("{} would be {} by {} texels", drawing.name, size.x, size.y));
    }
    return size;
}

/// The corners of the part worth keeping: whole blocks, with a clear rim that smooths the edges when it is turned.
std::pair<Texels, Texels> inkOf(const Bitmap& bitmap) {
    const Texels size{bitmap.width, bitmap.height};
    const auto [from, to] = inkBounds(bitmap);
    // Without this, the rim added below would keep a block of a wholly clear drawing.
    if (to == Texels{0}) return {to, to};
    constexpr int kRim = 2;
    // The near corner rounds down and the far one up. With blocks of 4, ink from 7 to 9 gains its
    // rim as 5 to 11 and is kept as 4 to 12.
    return {glm::max(from - kRim, 0) / kDetailBlock * kDetailBlock,
            glm::min((to + kRim + kDetailBlock - 1) / kDetailBlock * kDetailBlock, size)};
}

Bitmap cropped(const Bitmap& bitmap, Texels from, Texels to) {
    Bitmap part(to.x - from.x, to.y - from.y);
    for (int y = 0; y < part.height; ++y) std::copy_n(&bitmap.at(from.x, from.y + y), part.width, &part.at(0, y));
    return part;
}

/// The sprite's index line, then its packed pixels.
std::string packSprite(const Drawing& drawing, Texels texels) {
    const Bitmap bitmap = render(drawing, texels.x, texels.y);
    const auto [from, to] = inkOf(bitmap);
    const Vec2 size = drawing.viewBox.size();
    // Turns a texel corner into design units with y pointing up from the bottom edge. With 100
    // texels over a height of 50, row 20 lands at (100 - 20) / 100 * 50 = 40.
    const auto place = [&](int x, int y) { return Vec2(x, texels.y - y) / Vec2(texels) * size; };
    // The origin is the drawing's own zero point measured from the box's bottom left: a box from
    // (-20, -30) to (30, 10) gives (20, 10). Opacity is judged on the whole bitmap, before
    // cropping.
    const Sprite sprite{
        .name = drawing.name,
        .size = size,
        .origin = {-drawing.viewBox.min.x, drawing.viewBox.max.y},
        .slice = drawing.slice,
        .inked = {place(from.x, to.y), place(to.x, from.y)},
        .density = drawing.scale,
        .opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; })};
    return indexLine(sprite) + packLevels(cropped(bitmap, from, to));
}

std::string packCached(const Drawing& drawing, const Cache& cache) {
    const Texels texels = texelsOf(drawing);
    const auto& [left, top, right, bottom] = drawing.slice;
    // The document carries the body, view box and texel size. The source path is left out because
    // it serves only error messages, so a moved file still finds its cached result.
    const std::string inputs = fmt::format("{} {} {} {} {} {} {} {}", kRecipe, drawing.name, drawing.scale, left, top,
                                           right, bottom, documentOf(drawing, texels));
    return cache.get(inputs, [&] { return packSprite(drawing, texels); });
}

void claimName(Job& job, const Drawing& drawing) {
    if (drawing.name.empty() || drawing.name.find_first_of(" \t\n") != std::string::npos) {
        throw errorIn(drawing.source, fmt::format("\"{}\" cannot name a sprite", drawing.name));
    }
    // The map belongs to the job, so names clash across atlases too, and also when they differ
    // only in case.
    const auto [other, isNew] = job.spriteSources.emplace(foldCase(drawing.name), drawing.source);
    if (!isNew) {
        throw errorIn(drawing.source, fmt::format("the sprite {} is also in {}", drawing.name, other->second.string()));
    }
}

}  // namespace

Bitmap render(const Drawing& drawing, int width, int height) {
    const std::string svg = documentOf(drawing, {width, height});
    Bitmap bitmap(width, height);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        // Cairo draws straight into the bitmap's own memory, so the pixels must outlive the
        // surface and rows must be packed at 4 bytes a pixel.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
        cairo_t* cairo = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // Both a failed parse and a failed render end here, after the handle and surface are released.
    if (error) {
        const std::string reason = fmt::format("{}: {}", drawing.name, error->message);
        g_error_free(error);
        throw errorIn(drawing.source, reason);
    }
    return bitmap;
}

std::pair<glm::ivec2, glm::ivec2> inkBounds(const Bitmap& bitmap) {
    glm::ivec2 from{bitmap.width, bitmap.height};
    glm::ivec2 to{0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) == 0) continue;
            from = glm::min(from, {x, y});
            to = glm::max(to, {x + 1, y + 1});
        }
    }
    // Any ink makes both parts of `to` at least 1, so zero means a clear bitmap, where `from`
    // still holds the far corner.
    if (to == glm::ivec2{0}) return {to, to};
    return {from, to};
}

void packAtlas(Job& job, BundleWriter& bundle, const std::string& name, const std::vector<Drawing>& drawings) {
    if (drawings.empty()) return;
    // Done before the threads start, because claiming changes the job's map.
    for (const Drawing& drawing : drawings) claimName(job, drawing);
    std::vector<std::string> packed(drawings.size());
    // Each task writes only its own slot, so no lock is needed and the index keeps the order of
    // the drawings.
    parallelFor(drawings.size(), [&](std::size_t i) { packed[i] = packCached(drawings[i], job.cache); });

    std::string index;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        // The first newline ends the index line and stays with it; all that follows is pixel data,
        // which may hold newline bytes itself.
        const std::size_t lineEnd = packed[i].find('\n') + 1;
        index += packed[i].substr(0, lineEnd);
        bundle.add(pixelsEntry(drawings[i].name), packed[i].substr(lineEnd), drawings[i].source);
    }
    bundle.add(name + std::string(Atlas::kSuffix), std::move(index), drawings.front().source);
}

}  // namespace ringlight::pack
