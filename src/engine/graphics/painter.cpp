#include "engine/graphics/painter.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/graphics/atlas.h"

namespace ringlight {
namespace {

/// A level of detail is magnified this much before the next finer one takes over, so that a pulse loads nothing.
constexpr float kMostMagnification = 1.2f;
constexpr float kInvisibleAlpha = 0.5f / 255;

/// Colours are premultiplied, so light that covers nothing is added to the picture with no change of blend mode.
std::array<std::uint8_t, 4> vertexColor(Color color, Blend blend) {
    // Clamped to no less than 0, where adding a half and truncating rounds as lround does, at a fraction of the cost.
    const auto byte = [](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    const float alpha = std::min(color.a, 1.0f);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == Blend::Additive ? 0 : alpha)};
}

/// A stretch of one axis of a sprite: where it is drawn, and which fractions of the inked part it shows.
struct Strip {
    float from;
    float to;
    float inkFrom;
    float inkTo;
};

/// One axis of a stretched sprite: a single strip, or up to three of a nine-slice.
class Strips {
public:
    Strips(const Sprite& sprite, const Rect& area, int axis, float borderScale)
        : inkFrom_(sprite.inked.min[axis]), inkTo_(sprite.inked.max[axis]) {
        const float low = axis == 0 ? sprite.slice.left : sprite.slice.bottom;
        const float high = axis == 0 ? sprite.slice.right : sprite.slice.top;
        const float size = sprite.size[axis];
        const std::array source{0.0f, low, size - high, size};
        const std::array target{area.min[axis], area.min[axis] + low * borderScale, area.max[axis] - high * borderScale,
                                area.max[axis]};
        for (std::size_t i = 0; i < strips_.size(); ++i) add(source[i], source[i + 1], target[i], target[i + 1]);
    }

    const Strip* begin() const { return strips_.data(); }
    const Strip* end() const { return strips_.data() + count_; }

private:
    void add(float sourceFrom, float sourceTo, float from, float to) {
        const float first = std::max(sourceFrom, inkFrom_);
        const float last = std::min(sourceTo, inkTo_);
        if (to <= from || last < first) return;
        // A middle of no width, as between the two caps of a pill, is a single line of texels drawn out.
        const float length = sourceTo - sourceFrom;
        const float stretch = length > 0 ? (to - from) / length : 0;
        const float ink = inkTo_ - inkFrom_;
        strips_[count_++] = {from + (first - sourceFrom) * stretch, to - (sourceTo - last) * stretch,
                             (first - inkFrom_) / ink, (last - inkFrom_) / ink};
    }

    float inkFrom_;
    float inkTo_;
    std::array<Strip, 3> strips_;
    std::size_t count_ = 0;
};

/// Borders that don't fit shrink alike on both axes, which keeps round corners round.
float borderScaleOf(const Sprite& sprite, const Rect& area) {
    const Vec2 borders{sprite.slice.left + sprite.slice.right, sprite.slice.top + sprite.slice.bottom};
    float scale = 1;
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0) scale = std::min(scale, area.size()[axis] / borders[axis]);
    }
    return scale;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

void Painter::begin(const Rect& world, const Rect& viewport) {
    const Vec2 scale = viewport.size() / world.size() * Vec2{1, -1};
    toPixels_ = Affine::of(viewport.center() - world.center() * scale, 0, scale);
    clip_ = viewport_ = viewport;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    textures_.beginFrame();
}

void Painter::end() {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        const bool last = i + 1 == batches_.size();
        const std::size_t vertexCount = (last ? vertices_.size() : batches_[i + 1].firstVertex) - batch.firstVertex;
        const std::size_t indexCount = (last ? indices_.size() : batches_[i + 1].firstIndex) - batch.firstIndex;
        const SDL_BlendMode mode = batch.blended ? premultiplied : SDL_BLENDMODE_NONE;
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture, mode);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
        }
        SDL_RenderGeometry(renderer_, batch.texture, reinterpret_cast<const SDL_Vertex*>(&vertices_[batch.firstVertex]),
                           static_cast<int>(vertexCount), &indices_[batch.firstIndex], static_cast<int>(indexCount));
    }
}

void Painter::setClip(const std::optional<Rect>& world) {
    clip_ = world ? viewport_.intersection(world->empty() ? Rect{} : toPixels_.bounds(*world)) : viewport_;
}

bool Painter::isVisible(const Affine& toWorld, const Rect& area) const {
    return !area.empty() && !(toPixels_ * toWorld).bounds(area).intersection(clip_).empty();
}

void Painter::draw(const Sprite& sprite, const Affine& toWorld, Color color, Blend blend) {
    draw(sprite, toWorld, sprite.bounds(), color, blend);
}

void Painter::draw(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color color, Blend blend,
                   std::span<const HalfPlane> cuts) {
    if (color.a < kInvisibleAlpha || sprite.inked.empty() || !isVisible(toWorld, area)) return;
    Brush brush{nullptr, toPixels_ * toWorld, vertexColor(color, blend), true, cuts};
    const float borderScale = borderScaleOf(sprite, area);
    const Vec2 scale = brush.toPixels.scale() * (sprite.sliced() ? Vec2{borderScale} : area.size() / sprite.size);
    const TextureRegion region = regionOf(sprite, std::max(scale.x, scale.y));
    if (!region.texture) return;

    const bool solid = sprite.opaque && brush.color[3] == 255;
    brush.texture = region.texture;
    // Turning blending off ends a batch, which only pays for a picture that is not in one anyway.
    brush.blended = !solid || region.shared;
    if (solid) dropHiddenBehind(brush, area);

    const Vec2 span = region.to - region.from;
    const Strips columns(sprite, area, 0, borderScale);
    for (const Strip& row : Strips(sprite, area, 1, borderScale)) {
        for (const Strip& column : columns) {
            add({{{column.from, row.from}, {column.to, row.to}},
                 region.from + span * Vec2{column.inkFrom, row.inkFrom},
                 region.from + span * Vec2{column.inkTo, row.inkTo}},
                brush);
        }
    }
}

void Painter::fill(const Affine& toWorld, const Rect& area, Color color, Blend blend, std::span<const HalfPlane> cuts) {
    if (color.a < kInvisibleAlpha || !isVisible(toWorld, area)) return;
    Brush brush{nullptr, toPixels_ * toWorld, vertexColor(color, blend), true, cuts};
    const Vec2 covered = brush.toPixels.bounds(area).size() / viewport_.size();
    // A large rectangle is quicker with no texture; a small one borrows a white texel to stay in the batch.
    constexpr float kLargeShare = 0.1f;
    if (covered.x * covered.y > kLargeShare) {
        brush.blended = brush.color[3] != 255;
        if (!brush.blended) dropHiddenBehind(brush, area);
        add({area, {}, {}}, brush);
        return;
    }
    const TextureRegion white = textures_.get({}, [] { return Bitmap(1, 1, 0xFFFFFFFF); });
    brush.texture = white.texture;
    add({area, white.from, white.to}, brush);
}

void Painter::draw(const TextureRegion& region, const Affine& toWorld, const Rect& area, Color color) {
    if (!region.texture || color.a < kInvisibleAlpha) return;
    add({area, region.from, region.to},
        {region.texture, toPixels_ * toWorld, vertexColor(color, Blend::Normal), true, {}});
}

TextureRegion Painter::regionOf(const Sprite& sprite, float pixelsPerDesignPixel) {
    int level = 0;
    float magnification = pixelsPerDesignPixel / sprite.density;
    for (; level + 1 < kDetailLevels && magnification * 2 <= kMostMagnification; magnification *= 2) ++level;
    return textures_.get({&sprite, static_cast<std::uint64_t>(level)}, [&] {
        try {
            return readPixels(sprite, level);
        } catch (const std::runtime_error& error) {
            logText(error.what());
            return Bitmap();
        }
    });
}

/// Forgets all that has been drawn if a solid `area` is about to cover the whole viewport.
void Painter::dropHiddenBehind(const Brush& brush, const Rect& area) {
    constexpr float kSlack = 0.25f;
    const Rect wanted = Insets{kSlack, kSlack, kSlack, kSlack}.shrink(viewport_);
    const bool upright = brush.toPixels.x.y == 0 && brush.toPixels.y.x == 0;
    if (!upright || !brush.cuts.empty()) return;
    if (brush.toPixels.bounds(area).intersection(clip_).intersection(wanted) != wanted) return;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void Painter::add(Polygon polygon, const Brush& brush) {
    for (const HalfPlane& cut : brush.cuts) polygon.keep(cut);
    polygon.transform(brush.toPixels);
    polygon.keep(clip_);
    if (polygon.empty()) return;

    if (batches_.empty() || batches_.back().texture != brush.texture || batches_.back().blended != brush.blended) {
        batches_.push_back({brush.texture, brush.blended, vertices_.size(), indices_.size()});
    }
    const int first = static_cast<int>(vertices_.size() - batches_.back().firstVertex);
    // SDL refuses a whole batch for one coordinate that rounding has put outside the texture.
    for (const auto& [position, uv] : polygon.corners()) {
        vertices_.push_back({position, brush.color, glm::clamp(uv, 0.0f, 1.0f)});
    }
    for (int i = 2; i < std::ssize(polygon.corners()); ++i) {
        for (const int corner : {0, i - 1, i}) indices_.push_back(first + corner);
    }
}

}  // namespace ringlight
