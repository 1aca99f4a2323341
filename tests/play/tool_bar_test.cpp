// The bar over a held tool: one look for every tool game, drawn at the kit's size, filling as the tool works.
#include <fmt/format.h>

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

// Wherever the tool is held over its target, the bar over it leaves her face clear, on a tall phone and a tablet.
class ToolBarBesideHerFace : public ToolBar, public testing::WithParamInterface<Vec2> {};

TEST_P(ToolBarBesideHerFace, CoversNoFaceInAnyToolGame) {
    const struct {
        Game mode;
        std::string_view target, figure;
    } games[]{{Game::WashHair, "hairCollider", "body/figure"},
              {Game::Acness, "faceTarget", "playerAnimation"},
              {Game::WashFace, "faceTarget", "playerAnimation"},
              {Game::Bath, "bodyTarget", "playerAnimation"}};
    options.app.windowSize = GetParam();
    launch();
    finishSplash();
    for (const auto& g : games) {
        SCOPED_TRACE(nameOf(g.mode));
        playNext(g.mode);
        Figure& her = *game().node(g.figure).get<Figure>();
        ASSERT_TRUE(game().waitFor([] { return !playtest::findVisible("hint").empty(); }, kSecondsToShow));
        // Every step, as a player goes through them: the glowing tool, over its target, until another glows.
        for (int step = 0; !playtest::findVisible("hint").empty(); ++step) {
            SCOPED_TRACE(step);
            const Node* wanted = playtest::findVisible("hint").front()->parent();
            holdTheWantedToolOver(g.target);
            ASSERT_TRUE(game().waitFor([&] { return game().sees("progressHub"); }, kSecondsToShow));
            float worst = 0;
            for (int frame = 0; frame < 30; ++frame) {
                const Rect world = her.slotWorldBounds("head");
                const Vec2 one = playtest::pointOfWorld(world.min), other = playtest::pointOfWorld(world.max);
                const Rect face{glm::min(one, other), glm::max(one, other)};
                ASSERT_FALSE(face.empty());
                const Rect bar = playtest::rectOf(*game().node("progressHub").children().front());
                const Rect both = bar.intersection(face);
                if (!both.empty()) worst = std::max(worst, both.size().x * both.size().y);
                game().frame();
            }
            EXPECT_EQ(worst, 0) << "square points of the bar over her face";
            game().waitFor([&] {
                const std::vector<Node*> hints = playtest::findVisible("hint");
                return hints.empty() || hints.front()->parent() != wanted;
            });
            game().release();
            game().wait(1);
        }
        game().click("UIPopupMiniGameReward/btnClaim");
        game().untilMode(Game::LiveStream);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ToolBarBesideHerFace, testing::Values(Vec2{540, 960}, Vec2{900, 1200}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace ringlight
