/*
 * Builds images from XML with show() and then measures the finished picture: boundsOf() tells
 * where a colour landed and colorAt() what one point shows. Both read the last picture drawn, so a
 * later change to a node counts only after redraw(). Positions are design pixels from the middle
 * of the screen with y upwards, and one unit of a sprite's size is 100 of them.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/drawing_fixture.h"

namespace ringlight {
namespace {

using ImageTest = DrawingTest;

/// Clips what lies below its node to a square of two units around the origin.
class Peephole : public Component {
    void shade(DrawState& state) const override { state.clip = Rect::around({}, Vec2{2}); }
};

// The red patch lies off centre in the flag, so its bounds betray how the whole sprite was placed.
// The flag is 200 by 100 pixels: stretched to 400 by 400 it grows 2 times across and 4 times up,
// which takes (-80, -10) to (-160, -40). With fit the smaller factor, 2, serves both ways and
// gives (-160, -20).
TEST_F(ImageTest, ATrimmedSpriteKeepsItsPlaceWhenStretchedFittedFlippedOrHung) {
    const std::array<std::tuple<std::string, Vec2, Vec2>, 5> cases{{
        {"", {-80, -10}, {0, 50}},
        {R"(hang="true" pivot="right")", {20, -60}, {100, 0}},
        {R"(size="400 400")", {-160, -40}, {0, 200}},
        {R"(size="400 400" fit="true")", {-160, -20}, {0, 100}},
        {R"(flipX="true" pivot="left")", {100, -10}, {180, 50}},
    }};
    for (const auto& [attributes, min, max] : cases) {
        show(R"(<Image sprite="flag" )" + attributes + "/>");
        EXPECT_THAT(boundsOf(kRed), Spans(min, max)) << attributes;
    }
}

TEST_F(ImageTest, ANodeFollowsItsSpritesSizeUntilItHasItsOwn) {
    Node& node = Stage::scene().addChild(Templates::build(R"(<Image sprite="flag"/>)"));
    EXPECT_EQ(node.size(), Vec2(2, 1));
    Node& copy = Templates::clone(node, Stage::scene());
    copy.get<Image>()->setSprite(Assets::findSprite("stripes"));
    EXPECT_EQ(copy.size(), Vec2(4, 4));
    copy.setSize({3, 3});
    copy.get<Image>()->setSprite(Assets::findSprite("flag"));
    EXPECT_EQ(copy.size(), Vec2(3, 3));
}

TEST_F(ImageTest, ANineSliceKeepsItsBordersAndShrinksThemOnlyIfItMust) {
    show(R"(<Image sprite="frame" size="200 200"/>)");
    EXPECT_THAT(boundsOf(kRed), Spans(Vec2(-100, -100), Vec2(100, 100)));
    // The borders are 40 at each side, 60 below and 20 above, whatever the size of the image.
    EXPECT_THAT(boundsOf(kBlue), Spans(Vec2(-60, -40), Vec2(60, 80)));

    // Side borders of 40 + 40 do not fit a width of 40 and have to shrink, while 60 + 20 just use
    // up the height of 80, so no blue middle is left.
    show(R"(<Image sprite="frame" size="40 80" scale="2"/>)");
    EXPECT_THAT(boundsOf(kRed), Spans(Vec2(-40, -80), Vec2(40, 80)));
    EXPECT_TRUE(boundsOf(kBlue).empty());
}

TEST_F(ImageTest, FillShowsItsShareFromEachSide) {
    const std::array<std::tuple<std::string, Vec2, Vec2>, 5> cases{{
        {"left", {-200, -200}, {-100, 200}},
        {"right", {100, -200}, {200, 200}},
        {"bottom", {-200, -200}, {200, -100}},
        {"top", {-200, 100}, {200, 200}},
        {"radial", {0, 0}, {200, 200}},
    }};
    for (const auto& [from, min, max] : cases) {
        show(fmt::format(R"(<Image sprite="wall" size="400" fill="0.25" fillFrom="{}"/>)", from));
        EXPECT_THAT(boundsOf(kGreen), Spans(min, max)) << from;
    }

    // The radial fill runs clockwise from the top, and 0.625 of a turn is 225 degrees, the
    // diagonal to the lower left. The point (-80, -120) lies at about 214 degrees and is filled,
    // (-120, -80) at about 236 and is not.
    show(R"(<Image size="400" fill="0.625" fillFrom="radial"/>)");
    EXPECT_THAT(colorAt(150, -150), LooksLike(kWhite));
    EXPECT_THAT(colorAt(-80, -120), LooksLike(kWhite));
    EXPECT_THAT(colorAt(-120, -80), LooksLike(kBlack));
    EXPECT_THAT(colorAt(-100, 100), LooksLike(kBlack));
}

TEST_F(ImageTest, AClipCutsATurnedSpriteWithoutShiftingIt) {
    show(R"(<Node><Image sprite="flag" scale="4" angle="45"/></Node>)").add<Peephole>();
    // These colours still come from the picture that show() drew before the peephole was added, so
    // they are what the clipped picture must match.
    const std::array inside{colorAt(-70, -50), colorAt(50, 70), colorAt(80, -80)};
    ASSERT_THAT(colorAt(110, 110), LooksLike(kBlue));
    redraw();
    EXPECT_THAT(inside, testing::ElementsAre(kRed, kBlue, kBlack));
    EXPECT_EQ((std::array{colorAt(-70, -50), colorAt(50, 70), colorAt(80, -80)}), inside);
    EXPECT_THAT(boundsOf(kBlue), Spans(Vec2(-100, -28), Vec2(100, 100)));
}

TEST_F(ImageTest, ColoursBlendOverOrAdd) {
    show(R"(<Image color="#0000FF" size="600"/>
            <Image color="#FF000080" size="100" pos="-100 0"/>
            <Image color="#FF000080" size="100" pos="100 0" additive="true"/>)");
    // An alpha of 0x80 leaves 127/255 of the blue beneath, hence 7F; adding leaves the blue at FF.
    EXPECT_THAT(colorAt(-100, 0), LooksLike(0x80007Fu));
    EXPECT_THAT(colorAt(100, 0), LooksLike(0x8000FFu));
}

TEST_F(ImageTest, FineDetailDrawnSmallAveragesOutInsteadOfShimmering) {
    show(R"(<Image sprite="stripes" scale="0.37"/>)");
    for (float x = -60; x < 60; x += 2) ASSERT_THAT(colorAt(x, 0), LooksLike(0x404040u)) << x;
}

TEST_F(ImageTest, SpritesTextAndRectanglesShareABatchAndWhatCannotBeSeenCostsNone) {
    std::string nodes = R"(<Image sprite="wall" angle="5"/><Image sprite="wall"/>
                           <Image sprite="wall" pos="1200 0"/><Image sprite="wall" color="#FFFFFF00"/>)";
    for (int i = 0; i < 20; ++i) {
        nodes += R"(<Image sprite="frame"/><Label text="Hi" outline="ink"/><Image size="9" additive="true"/>)";
    }
    show(nodes);
    EXPECT_EQ(window->draw().drawCalls, 2);
    EXPECT_THAT(colorAt(-530, 950), LooksLike(kGreen));
}

TEST_F(ImageTest, AWideWindowHasBarsBesideTheGame) {
    open({900, 640});
    show(R"(<Image sprite="wall" scale="3"/>)");
    EXPECT_THAT(boundsOf(kGreen), Spans(-kDesignSize / 2.0f, kDesignSize / 2.0f));
}

}  // namespace
}  // namespace ringlight
