/*
 * Looks pictures up by key and uploads the missing ones, small ones to shelves on shared pages and
 * large ones to textures of their own. Each lookup stamps its entry with the frame number, and a
 * periodic sweep in `beginFrame` judges by these stamps what to drop. Lookups destroy no texture,
 * so a region stays valid until the next `beginFrame`. `shelves_` describes the last page alone
 * and has to change together with `pages_`.
 */
#include "engine/graphics/texture_cache.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace ringlight {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostSharedTexels = 400 * 400;
constexpr int kLongestSharedSide = kPageSide / 2;
constexpr int kShelfStep = 8;
constexpr std::int64_t kSweepFrames = 120;
constexpr std::int64_t kIdleFrames = 300;

bool isLarge(const Bitmap& bitmap) {
    return bitmap.pixels.size() > kMostSharedTexels || std::max(bitmap.width, bitmap.height) > kLongestSharedSide;
}

/// Repeats the edges once, so that filtering never reads a neighbour on the page.
Bitmap withBorder(const Bitmap& inner) {
    // `inner` must not be empty, since the clamp needs a last row; `add` turns empty bitmaps away
    // first. Clamping y also fills the four corners.
    Bitmap outer(inner.width + 2, inner.height + 2);
    for (int y = 0; y < outer.height; ++y) {
        const std::uint32_t* row = &inner.at(0, std::clamp(y - 1, 0, inner.height - 1));
        std::copy_n(row, inner.width, &outer.at(1, y));
        outer.at(0, y) = row[0];
        outer.at(outer.width - 1, y) = row[inner.width - 1];
    }
    return outer;
}

void upload(SDL_Texture* texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
}

}  // namespace

void TextureCache::beginFrame() {
    if (++frame_ % kSweepFrames != 0) return;
    // The pages then start afresh, and this frame brings back only what is still on screen.
    const bool afresh = pagesAreMostlyStale();
    if (afresh) {
        pages_.resize(1);
        shelves_.clear();
    }
    // Starting afresh overwrites the page that is kept, so shared entries go even if they are in
    // use. A large picture goes at the first sweep that finds it idle for more than 300 frames, so
    // after 420 at most.
    std::erase_if(entries_, [&](const auto& pair) {
        return pair.second.own ? frame_ - pair.second.lastFrame > kIdleFrames : afresh;
    });
}

/// Whether most of what lies on the pages has not been drawn lately. The share is of the pictures themselves, not of
/// the pages: pictures of many heights leave much of a page empty, and that is no reason to make them all again.
bool TextureCache::pagesAreMostlyStale() const {
    if (pages_.size() < 2) return false;
    std::size_t liveTexels = 0;
    std::size_t allTexels = 0;
    for (const auto& [key, entry] : entries_) {
        if (entry.own) continue;
        allTexels += entry.texels;
        if (frame_ - entry.lastFrame <= kSweepFrames) liveTexels += entry.texels;
    }
    return liveTexels < allTexels / 2;
}

std::size_t TextureCache::textureCount() const {
    return pages_.size() + std::ranges::count_if(entries_, [](const auto& pair) { return pair.second.own != nullptr; });
}

const TextureRegion* TextureCache::touch(const TextureKey& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastFrame = frame_;
    return &found->second.region;
}

TextureRegion TextureCache::insert(const TextureKey& key, const Bitmap& bitmap) {
    Entry& entry = entries_.insert_or_assign(key, add(bitmap)).first->second;
    entry.lastFrame = frame_;
    return entry.region;
}

TextureCache::Entry TextureCache::add(const Bitmap& bitmap) {
    // An empty picture gets an entry too, with no texture, so that `make` isn't called for it
    // again in every frame.
    if (bitmap.pixels.empty()) return {};
    if (!isLarge(bitmap)) return {.region = addShared(bitmap), .texels = bitmap.pixels.size()};
    const Texture texture = createTexture(bitmap.width, bitmap.height);
    upload(texture.get(), 0, 0, bitmap);
    return {.region = {texture.get(), {0, 1}, {1, 0}, false}, .own = texture};
}

TextureCache::Texture TextureCache::createTexture(int width, int height) const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

TextureRegion TextureCache::addShared(const Bitmap& bitmap) {
    const Bitmap bordered = withBorder(bitmap);
    Shelf& shelf = shelfFor(bordered.width, bordered.height);
    upload(pages_.back().get(), shelf.used, shelf.top, bordered);
    // Steps over the border. A bitmap of 10 by 6 at the start of a page gives from = (1, 7) / 2048
    // and to = (11, 1) / 2048, and takes 12 texels of the shelf.
    const Vec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += bordered.width;

    constexpr float kTexel = 1.0f / kPageSide;
    return {pages_.back().get(), (corner + Vec2(0, bitmap.height)) * kTexel, (corner + Vec2(bitmap.width, 0)) * kTexel};
}

TextureCache::Shelf& TextureCache::shelfFor(int width, int height) {
    // Rounding up lets similar heights share a shelf: 21 needs 24, and then accepts shelves from
    // 24 to 36 high.
    const int needed = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= needed && shelf.height <= needed * 3 / 2;
        if (snug && shelf.used + width <= kPageSide) return shelf;
    }
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    // Room left on the former page is given up. A shared bitmap has sides of at most 1024, or 1026
    // with its border, so an empty page can hold it.
    if (pages_.empty() || top + needed > kPageSide) {
        pages_.push_back(createTexture(kPageSide, kPageSide));
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{top, needed, 0});
}

}  // namespace ringlight
