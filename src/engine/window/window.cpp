/*
 * Brings up SDL video, a window and an accelerated renderer, then paints the scene through them.
 * The renderer needs the window and the painter needs the renderer, so they are made in that order
 * and destroyed in the reverse one. Showing, timing and capturing a frame share one painting step
 * and differ in what they read back. That reading comes before presenting, because the back
 * buffer's contents are undefined afterwards.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/graphics/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/graphic.h"
#include "engine/scene/screen.h"
#include "engine/window/hang_up.h"

namespace ringlight {
namespace {

constexpr Vec2 kUsualSize = kDesignSize / 2.0f;
constexpr glm::ivec2 kLeastSize{180, 320};
/// Of the display's free height; the rest is for the title bar.
constexpr float kDisplayShare = 0.92f;
constexpr SDL_Color kBarColor{0x2B, 0x14, 0x2B, 0xFF};
constexpr int kPixelBytes = sizeof(std::uint32_t);

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Call it straight after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The surface borrows the bitmap's pixels and does not free them, so the bitmap must outlive it. A
// row of 100 pixels takes 400 bytes.
Surface surfaceOver(Bitmap& bitmap, SDL_PixelFormatEnum format) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 8 * kPixelBytes,
                                               bitmap.width * kPixelBytes, format),
            SDL_FreeSurface};
}

// Needs video to be running: before that SDL returns null for the driver's name.
bool isOffscreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

void startVideo(bool offscreen) {
    if (offscreen) {
        // This priority beats an SDL_VIDEODRIVER in the environment, to which a plain hint would
        // give way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        quitOnHangUp();
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that gives the window focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL otherwise asks an X11 desktop to switch off its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("Cannot open a window: there is no display");
}

Vec2 sizeForDisplay() {
    SDL_Rect free{};
    if (isOffscreen() || SDL_GetDisplayUsableBounds(0, &free) != 0) return kUsualSize;
    // The smaller ratio wins, so that the window fits both ways. A scale of 0.55 then becomes 0.5,
    // while 0.45 and 0.6 are kept.
    const float scale = std::min(free.h * kDisplayShare / kDesignSize.y, free.w / kDesignSize.x);
    // Exactly half size shows pictures texel for pixel, which is worth a somewhat smaller window.
    return scale >= 0.5f && scale < 0.6f ? kUsualSize : glm::round(kDesignSize * scale);
}

std::shared_ptr<SDL_Window> createWindow(const WindowOptions& options) {
    startVideo(options.offscreen);
    const glm::ivec2 size = options.size ? *options.size : sizeForDisplay();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!window) fail("Cannot open a window");
    // SDL would enlarge a window below its minimum, so a smaller requested size lowers the
    // minimum: 100 by 400 gets 100 by 320.
    SDL_SetWindowMinimumSize(window, std::min(kLeastSize.x, size.x), std::min(kLeastSize.y, size.y));
    // The window has to go before the video subsystem that it belongs to.
    return {window, [](SDL_Window* opened) {
                SDL_DestroyWindow(opened);
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }};
}

/// SDL's own software renderer will not do: it can neither filter nor blend premultiplied colours.
std::shared_ptr<SDL_Renderer> createRenderer(SDL_Window* window) {
    // Off screen there is no refresh to wait for.
    const Uint32 pacing = isOffscreen() ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | pacing);
    if (!renderer) fail("Cannot draw with OpenGL");
    return {renderer, SDL_DestroyRenderer};
}

// Divides the colours by alpha again, as SDL expects of an icon: 0x80402000 becomes 0x807F3F00.
// Alpha 0 returns early, since it cannot be divided by, and the cap keeps a channel brighter than
// its alpha from spilling into the next one.
std::uint32_t withStraightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void setIcon(SDL_Window* window) {
    const Sprite* sprite = Assets::findSprite("app_icon");
    if (!sprite) return;
    Bitmap icon = readPixels(*sprite, 0);
    std::ranges::transform(icon.pixels, icon.pixels.begin(), withStraightAlpha);
    // SDL makes its own copy of the icon, so surface and bitmap may both end here.
    SDL_SetWindowIcon(window, surfaceOver(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

}  // namespace

Window::Window(const WindowOptions& options)
    : window_(createWindow(options)),
      renderer_(createRenderer(window_.get())),
      painter_(std::make_unique<Painter>(renderer_.get())) {
    // Nothing is typed in this game, and an input method would swallow keys.
    SDL_StopTextInput();
    setIcon(window_.get());
    // Makes the size known before the first event is handled.
    reportSize();
}

// Defined here because unique_ptr can delete a Painter only where the type is complete.
Window::~Window() = default;

FrameStats Window::paint() {
    const auto start = ThreadClock::now();
    painter_->begin(Camera::main().view(), Screen::viewport());
    for (const auto& [component, state] : collectDrawList()) {
        Graphic* graphic = component->asGraphic();
        // Components that draw nothing and fully transparent ones are passed over before they
        // touch the clip.
        if (!graphic || state.tint.a <= 0) continue;
        painter_->setClip(state.clip);
        graphic->draw(*painter_, state);
    }
    const FrameStats stats{painter_->drawCalls(), ThreadClock::now() - start};

    SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    // Clearing wipes whatever has been drawn so far, so the painter's batches must reach the
    // renderer in `end`, after this and outside the measured time.
    SDL_RenderClear(renderer_.get());
    painter_->end();
    return stats;
}

FrameStats Window::draw() {
    const FrameStats stats = paint();
    SDL_RenderPresent(renderer_.get());
    return stats;
}

FrameStats Window::drawAndWait() {
    const FrameStats stats = paint();
    // Reading back even one pixel makes the renderer finish all that was queued before it, so a
    // corner is enough.
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, kPixelBytes);
    SDL_RenderPresent(renderer_.get());
    return stats;
}

Bitmap Window::capture() {
    paint();
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    Bitmap picture(size.x, size.y);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                             picture.width * kPixelBytes) != 0) {
        fail("Cannot read the screen");
    }
    SDL_RenderPresent(renderer_.get());
    // Makes the picture opaque whatever alpha the frame was left with: 0x00123456 becomes
    // 0xFF123456.
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
    return picture;
}

void Window::saveShot(const std::filesystem::path& png) {
    Bitmap picture = capture();
    if (IMG_SavePNG(surfaceOver(picture, SDL_PIXELFORMAT_ARGB8888).get(), png.c_str()) != 0) {
        fail(fmt::format("Cannot write {}", png.string()));
    }
}

}  // namespace ringlight
