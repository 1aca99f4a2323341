// Keeps what is being drawn in textures. Small pictures and glyphs share pages, whatever sheet they come from, so
// that a whole screen makes a handful of draw calls; a large picture has a texture of its own.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ringlight {

/// Where a picture lies in a texture. An empty picture has no texture.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    /// The texture coordinates of the picture's bottom left and top right corners.
    Vec2 from{0};
    Vec2 to{0};
    bool shared = true;
};

/// Names a picture by what it is made from and which of that thing's forms it is.
struct TextureKey {
    const void* source = nullptr;
    std::uint64_t variant = 0;

    bool operator==(const TextureKey&) const = default;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Drops what has long been unused. Regions handed out before are no longer valid.
    void beginFrame();

    /// Calls `make` for the pixels if they are not in a texture yet. It is a template, since a picture is looked up
    /// for every sprite and letter of every frame, and a `std::function` would be made and perhaps allocated each time.
    template <std::invocable Make>
    TextureRegion get(const TextureKey& key, Make&& make) {
        if (const TextureRegion* found = touch(key)) return *found;
        return insert(key, std::forward<Make>(make)());
    }

    std::size_t textureCount() const;

private:
    using Texture = std::shared_ptr<SDL_Texture>;

    struct KeyHash {
        std::size_t operator()(const TextureKey& key) const {
            return std::hash<const void*>{}(key.source) * 31 + key.variant;
        }
    };
    /// A row of a page that is filled from the left.
    struct Shelf {
        int top;
        int height;
        int used;
    };
    struct Entry {
        TextureRegion region;
        /// Set for a large picture.
        Texture own;
        std::size_t texels = 0;
        std::int64_t lastFrame = 0;
    };

    /// Marks the picture as drawn in this frame, if it is there.
    const TextureRegion* touch(const TextureKey& key);
    TextureRegion insert(const TextureKey& key, const Bitmap& bitmap);
    bool pagesAreMostlyStale() const;
    Entry add(const Bitmap& bitmap);
    Texture createTexture(int width, int height) const;
    TextureRegion addShared(const Bitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Texture> pages_;
    /// Those of the last page.
    std::vector<Shelf> shelves_;
    std::unordered_map<TextureKey, Entry, KeyHash> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace ringlight
