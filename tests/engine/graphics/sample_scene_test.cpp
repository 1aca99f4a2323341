// One scene that uses the engine's main pieces together, drawn with the game's real art and font: a Vietnamese label,
// a scroll view, particles inside the canvas and a dancing figure. The picture is kept for a person to look at.
#include <gmock/gmock.h>

#include "engine/effects/particles.h"
#include "engine/figure/figure.h"
#include "engine/graphics/label.h"
#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/window.h"
#include "support/bundles.h"
#include "support/scene.h"

namespace ringlight {
namespace {

// The five entries and their gaps come to 5 * 150 + 4 * 20 = 830, more than the 600 of the view,
// so the list has something to scroll. Names are given to the nodes that the test looks up with
// find().
constexpr std::string_view kScene = R"(
  <Node>
    <Figure name="dancer" figure="streamer" skins="white_skin Top/top_05 Bottom/bottom_05 Shoe/shoe_05 Hair/hair_05 Face/Origin_face" animation="dancing_level1" pos="0 -2" scale="0.18"/>
    <Canvas>
      <Label name="greeting" text="Chào cả nhà! Hôm nay mình livestream nhé." fontSize="56" color="white"
             outline="ink" size="900 200" anchor="top" pos="0 -160"/>
      <ScrollView name="list" size="420 600" anchor="left" pos="240 0">
        <Column name="content" fit="true" spacing="20">
          <Label text="Một" fontSize="60" color="gold" size="400 150"/>
          <Label text="Hai" fontSize="60" color="pink" size="400 150"/>
          <Label text="Ba" fontSize="60" color="blue" size="400 150"/>
          <Label text="Bốn" fontSize="60" color="green" size="400 150"/>
          <Label text="Năm" fontSize="60" color="violet" size="400 150"/>
        </Column>
      </ScrollView>
      <Particles name="sparkles" sprites="fx_sparkle" colors="white gold" rate="30" prewarm="true" area="300 300"
                 life=".7 1.2" speed="0 24" startSize="44 92" pos="250 -500"/>
    </Canvas>
  </Node>)";

class SampleScene : public testing::Test {
protected:
    // Runs once, before the first fixture is constructed, because building the scene already needs
    // the art in these bundles.
    static void SetUpTestSuite() {
        mountBuiltIn();
        for (const char* name : {"atlas", "ui"}) mountBundle(name);
    }
    // The body of the destructor runs before the members go, so the stage is shut down while the
    // window still exists. The reference root must not be used after that.
    ~SampleScene() override { Stage::shutDown(); }

    // Declared before root, so the window is there when the scene is built.
    Window window{{.size = Vec2{540, 960}, .offscreen = true}};
    Node& root = addToScene(kScene);
};

/// How many pixels of the two pictures differ inside a rectangle of screen pixels.
int changedPixels(const Bitmap& a, const Bitmap& b, glm::ivec2 from, glm::ivec2 to) {
    // The corner `to` is not included. Nothing is checked here: the rectangle must lie inside both
    // pictures, which should have the same size.
    int changed = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) changed += a.at(x, y) != b.at(x, y);
    }
    return changed;
}

TEST_F(SampleScene, AVietnameseLabelAScrollViewParticlesAndAFigureDrawAndMoveTogether) {
    playFor(0.5f);
    // Kept by value, as the same window is captured again below.
    const Bitmap before = window.capture();
    window.saveShot(testing::TempDir() + "sample_scene.png");

    const Label& greeting = *root.find("greeting")->get<Label>();
    EXPECT_EQ(greeting.layout().lineCount, 2) << "the text wraps inside its box";
    EXPECT_GT(root.find("sparkles")->get<Particles>()->count(), 10);

    ScrollView& list = *root.find("list")->get<ScrollView>();
    EXPECT_GT(list.maxOffset(), 0);
    // Jumps to the far end; the frames played next bring the new offset, and the dancer's next
    // pose, into the second picture.
    list.setOffset(list.maxOffset());
    playFor(0.5f);
    const Bitmap after = window.capture();

    const glm::ivec2 size{before.width, before.height};
    // A strip of 60 pixels to each side of the middle, starting a third of the way down so that
    // the greeting at the top stays out. In a capture of 540 by 960 that is 120 * 640 = 76800
    // pixels, so 500 is under one in a hundred.
    EXPECT_GT(changedPixels(before, after, {size.x / 2 - 60, size.y / 3}, {size.x / 2 + 60, size.y}), 500)
        << "the dancer moves";
    // The left third at middle height, where the list is anchored, away from the dancer's strip.
    EXPECT_GT(changedPixels(before, after, {0, size.y / 3}, {size.x / 3, size.y * 2 / 3}), 500)
        << "the list has scrolled";
}

}  // namespace
}  // namespace ringlight
