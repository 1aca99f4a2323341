// The bar over a held tool: one look for every tool game, drawn at the kit's size, filling as the tool works.
#include "engine/graphics/image.h"
#include "minigames/hair_removal/hair_remove_game.h"
#include "play/makeover_fixture.h"

namespace ringlight {
namespace {

constexpr float kSecondsToShow = 5;
/// Design pixels a world unit.
constexpr float kPixelsPerUnit = 100;

class ToolBar : public MakeoverPlay {
protected:
    /// Holds the tool the game glows for over its target, until the bar shows.
    void holdTheWantedToolOver(std::string_view target) {
        const std::vector<Node*> hints = playtest::findVisible("hint");
        ASSERT_FALSE(hints.empty());
        game().press(playtest::centerOf(*hints.front()));
        game().move(playtest::centerOf(game().node(target)));
    }

    /// Hooks the lowest hair with the pick's tip, from below so that it passes no other, and pulls it down far
    /// enough that the pull counts.
    void pullAHair() {
        const Node& pick = game().node("tray/pick");
        const Vec2 tip = pick.get<HairRemoveGameTool>()->activePoint->worldPosition() - pick.worldPosition();
        const std::vector<Node*> hairs = playtest::findVisible("hairs");
        const Vec2 root =
            (*std::ranges::min_element(hairs, {}, [](const Node* h) { return h->worldPosition().y; }))->worldPosition();
        game().press(playtest::centerOf(pick));
        game().move(playtest::pointOfWorld(Vec2{root.x, pick.worldPosition().y} - tip));
        game().move(playtest::pointOfWorld(root - tip));
        game().move(playtest::pointOfWorld(root - Vec2{0, 1.6f} - tip));
    }

    void expectTheSharedBarFilling() {
        ASSERT_TRUE(game().waitFor([&] { return game().sees("progressHub"); }, kSecondsToShow));
        const Node& hub = game().node("progressHub");
        ASSERT_EQ(hub.children().size(), 1U);
        const Node& frame = *hub.children().front();
        const Image& look = *frame.get<Image>();
        ASSERT_NE(look.sprite(), nullptr);
        EXPECT_EQ(look.sprite()->name, "bar_frame");
        // A texel of the frame's picture a design pixel on screen, or its round corners and outline are lost.
        const float texels = frame.rect().size().x / frame.pixel();
        const float onScreen = frame.toWorld().scale().x * frame.rect().size().x * kPixelsPerUnit;
        EXPECT_NEAR(texels / onScreen, 1, 0.01f);
        const Image& fill = *game().node("progressHub/progressBar").get<Image>();
        EXPECT_EQ(fill.sprite()->name, "bar_fill");
        const float before = fill.fill;
        game().wait(1);
        EXPECT_GT(fill.fill, before);
    }
};

TEST_F(ToolBar, TheWashAndTheCleaningFillTheKitsBar) {
    const struct {
        Game mode;
        std::string_view target;
    } games[]{{Game::WashHair, "hairCollider"}, {Game::Acness, "faceTarget"}};
    for (bool first = true; const auto& g : games) {
        SCOPED_TRACE(nameOf(g.mode));
        if (first) {
            startIn(g.mode);
        } else {
            game().back();
            playNext(g.mode);
        }
        first = false;
        holdTheWantedToolOver(g.target);
        expectTheSharedBarFilling();
        game().release();
    }
}

TEST_F(ToolBar, HairRemovalFillsTheSameBarAsAHairIsPulled) {
    startIn(Game::HairRemoveGame);
    pullAHair();
    expectTheSharedBarFilling();
}

}  // namespace
}  // namespace ringlight
