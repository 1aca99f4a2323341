// Collects a frame's quads, given in world units, and hands them to the renderer in as few batches as it can.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/polygon.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"

namespace ringlight {

enum class Blend { Normal, Additive };

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    /// Starts a frame that shows `world` in `viewport`, which is in window pixels from the top left.
    void begin(const Rect& world, const Rect& viewport);
    /// Sends the frame to the renderer.
    void end();

    /// Nothing is drawn outside this rectangle of the world until it is set anew.
    void setClip(const std::optional<Rect>& world);

    /// A sprite at its own size. `toWorld` maps design pixels around the drawing's (0, 0), y up.
    void draw(const Sprite& sprite, const Affine& toWorld, Color color = {}, Blend blend = Blend::Normal);
    /// A sprite stretched over `area`, in design pixels; the borders of a nine-slice keep their size.
    /// Only what lies within all of `cuts`, in the same space, is drawn.
    void draw(const Sprite& sprite, const Affine& toWorld, const Rect& area, Color color = {},
              Blend blend = Blend::Normal, std::span<const HalfPlane> cuts = {});
    /// A plain rectangle.
    void fill(const Affine& toWorld, const Rect& area, Color color, Blend blend = Blend::Normal,
              std::span<const HalfPlane> cuts = {});

    /// For those who make their own pixels, as text does: a region of `textures()` over `area`.
    void draw(const TextureRegion& region, const Affine& toWorld, const Rect& area, Color color);
    TextureCache& textures() { return textures_; }
    /// From the world to window pixels.
    const Affine& toPixels() const { return toPixels_; }
    bool isVisible(const Affine& toWorld, const Rect& area) const;

    /// How many the last frame took.
    int drawCalls() const { return static_cast<int>(batches_.size()); }

private:
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };
    struct Batch {
        SDL_Texture* texture;
        bool blended;
        std::size_t firstVertex;
        std::size_t firstIndex;
    };
    /// How a quad is drawn.
    struct Brush {
        SDL_Texture* texture;
        Affine toPixels;
        std::array<std::uint8_t, 4> color;
        bool blended;
        std::span<const HalfPlane> cuts;
    };

    TextureRegion regionOf(const Sprite& sprite, float pixelsPerDesignPixel);
    void dropHiddenBehind(const Brush& brush, const Rect& area);
    void add(Polygon polygon, const Brush& brush);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    Affine toPixels_;
    Rect viewport_;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

}  // namespace ringlight
