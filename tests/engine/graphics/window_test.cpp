/*
 * Feeds made-up SDL events to a window and checks what reaches the input and the stage, and tests
 * the cache of textures on its own with a software renderer. Events go through SDL's real queue,
 * so the window picks them up in pollEvents() as it would a player's. The cache is driven by hand
 * instead: beginFrame() marks a new frame, and each get() marks a picture as used in it.
 */
#include <SDL.h>

#include <thread>

#include "engine/graphics/drawing_fixture.h"
#include "engine/graphics/texture_cache.h"
#include "engine/input/input.h"

namespace ringlight {
namespace {

class WindowTest : public DrawingTest {
protected:
    // Returns what pollEvents() says, which is false once the window should close. The step of
    // zero length lets the stage run a frame on the event without any time passing.
    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        const bool open = window->pollEvents();
        Stage::step(0);
        return open;
    }
};

TEST_F(WindowTest, PassesOnThePointerTheBackKeyMinimisingAndQuitting) {
    open({1000, 960});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(Input::pointerPressed());
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 635, .y = 240}});
    EXPECT_TRUE(Input::pointerPressed());
    // The game fills the height of 960 at half its design size, so it is 540 wide with bars of
    // 230. The pointer is at 635 - 230 = 405, which is 135 right of the middle and 240 above it;
    // doubled, that is (270, 480).
    EXPECT_EQ(Input::pointerPosition(), Vec2(270, 480));

    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Input::backPressed());
    // A held key repeats its down event, and a repeat must not count as another press.
    send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_FALSE(Input::backPressed());

    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(Stage::isInBackground());
    EXPECT_TRUE(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}}));
    EXPECT_FALSE(Stage::isInBackground());
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

TEST_F(WindowTest, WaitsForAnEventAtMostAsLongAsItIsTold) {
    using Clock = std::chrono::steady_clock;
    // Static, so that the thread's lambda can use it without a capture.
    static constexpr std::chrono::milliseconds kPatience{200};
    open({540, 960});
    // Takes away the events left from opening the window, which would otherwise end the timed wait
    // early.
    window->pollEvents();
    const auto idle = Clock::now();
    EXPECT_TRUE(window->pollEvents(kPatience));
    EXPECT_GE(Clock::now() - idle, kPatience);

    // Quits from another thread after 50 ms, while the main one may wait for 2000. Returning
    // within 1000 shows that the event itself ended the wait.
    std::jthread quitter([] {
        std::this_thread::sleep_for(kPatience / 4);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    const auto waiting = Clock::now();
    EXPECT_FALSE(window->pollEvents(kPatience * 10)) << "the quit ends the wait and is handled";
    EXPECT_LT(Clock::now() - waiting, kPatience * 5);
}

TEST(WindowWithoutDisplay, SaysSoInsteadOfRunningUnseen) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // Hints can choose a video driver as well as the environment can, so both are cleared.
    SDL_ClearHints();
    EXPECT_THAT([] { Window window; }, failsSaying("no display"));
}

/// A cache on a renderer that needs no display, and a count of the pictures that it has had made.
class TextureCacheTest : public testing::Test {
protected:
    /// Draws the pictures `first` to `first + count - 1`, each a square of that side, in each of those frames.
    void play(int frames, std::uint64_t first, std::uint64_t count, int side) {
        for (int frame = 0; frame < frames; ++frame) {
            cache.beginFrame();
            for (auto i = first; i < first + count; ++i) get(i, side);
        }
    }
    void get(std::uint64_t picture, int side) {
        // The maker is called only if the cache lacks the picture, so the counter tells misses
        // from hits. The address of the counter serves as the first half of the key.
        cache.get({&made, picture}, [&] { return ++made, Bitmap(side, side); });
    }

    // The order of these members matters: the cache uses the renderer and the renderer draws into
    // the surface, and they are destroyed in reverse.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{SDL_CreateRGBSurface(0, 1, 1, 32, 0, 0, 0, 0),
                                                                       SDL_FreeSurface};
    const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                          SDL_DestroyRenderer};
    TextureCache cache{renderer.get()};
    int made = 0;
};

TEST_F(TextureCacheTest, KeepsWhatIsOnScreenAndLetsGoOfTheRest) {
    play(1, 0, 3, 1000);
    play(1, 100, 30, 390);
    EXPECT_EQ(cache.textureCount(), 5);

    // Forgets the 33 pictures made so far, so that any making from here on is a reload.
    made = 0;
    play(1000, 100, 30, 390);
    EXPECT_EQ(cache.textureCount(), 2);
    EXPECT_EQ(made, 0) << "a screen that needs two pages is not loaded over and over";

    play(1000, 200, 5, 390);
    EXPECT_EQ(cache.textureCount(), 1);
}

TEST_F(TextureCacheTest, MakesAScreenOfManyHeightsOnceThoughItLeavesItsPagesMostlyEmpty) {
    constexpr int kStep = 8;
    constexpr int kSizes = 30;
    for (int frame = 0; frame < 1000; ++frame) {
        cache.beginFrame();
        // No two pictures are equally high, and their heights add up to 8 + 16 + ... + 240 = 3720.
        for (int size = 1; size <= kSizes; ++size) get(size, size * kStep);
    }
    EXPECT_EQ(cache.textureCount(), 2) << "a shelf a height";
    EXPECT_EQ(made, kSizes);
}

}  // namespace
}  // namespace ringlight
