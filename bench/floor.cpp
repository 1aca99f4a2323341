// The floor that the game's speed is held against: a bare SDL program that draws four full-screen layers and 400
// turning sprites at 540 × 960 with no display. It prints its figures in the form of playtest's `measure`.
#include <SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLayers = 4;
constexpr int kSprites = 400;
constexpr int kSpriteSide = 128;
constexpr int kFrames = 300;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

SDL_Texture* translucentTexture(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    // The top byte 0xC0 gives every pixel an alpha of 192 out of 255, so each copy has to be
    // blended with what lies under it. The multiplication scatters the colours: pixel 1 gets
    // 0x9E3779B1, of which the mask keeps 0x3779B1, which makes 0xC03779B1.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xC0000000 | (i * 2654435761u & 0xFFFFFF);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // SDL copies the pixels during this call, so the vector may go when the function returns.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* layer, SDL_Texture* sprite, int frame) {
    SDL_RenderClear(renderer);
    for (int i = 0; i < kLayers; ++i) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
        // The remainders keep every unturned square on the screen: x stays below 412 and y below
        // 832. Sprite 5 lands at 485 % 412 = 73 and 1055 % 832 = 223.
        const SDL_Rect place{i * 97 % (kWidth - kSpriteSide), i * 211 % (kHeight - kSpriteSide), kSpriteSide,
                             kSpriteSide};
        // The angle is in degrees: a sprite turns by one each frame, seven ahead of the sprite
        // before it.
        SDL_RenderCopyEx(renderer, sprite, nullptr, &place, frame + i * 7, nullptr, SDL_FLIP_NONE);
    }
    // Reading a pixel waits until the frame has really been drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main() {
    const Clock::time_point launch = Clock::now();
    // SDL picks its video driver in SDL_Init, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        fmt::print(stderr, "Cannot draw: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Texture* layer = translucentTexture(renderer, kWidth, kHeight);
    SDL_Texture* sprite = translucentTexture(renderer, kSpriteSide, kSpriteSide);
    // Frame 0 is timed from launch, with SDL's start and the textures, and stays out of the frames
    // sorted below.
    drawFrame(renderer, layer, sprite, 0);
    const double firstFrame = millisecondsSince(launch);

    std::vector<double> frames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        drawFrame(renderer, layer, sprite, frame);
        frames.push_back(millisecondsSince(start));
    }
    std::ranges::sort(frames);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // In the sorted list index 150 of 300 gives the median and index 297 the 99th percentile, with
    // two frames above it. Linux gives ru_maxrss in kilobytes, as the peak of the whole run.
    fmt::print("frame_ms={:.2f} p99_ms={:.2f} first_frame_ms={:.0f} rss_mb={}\n", frames[kFrames / 2],
               frames[kFrames * 99 / 100], firstFrame, usage.ru_maxrss / 1024);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
