// The salon: washing her hair by the pointer, the wrong tool, and the ways out.
#include "minigames/wash_hair/wash_hair_game.h"
#include "makeover_fixture.h"

namespace ringlight {
namespace {

class WashHair : public MakeoverPlay {
protected:
    void SetUp() override { startIn(Game::WashHair); }

    WashHairBody& body() { return game().node("WashHairGame").get<WashHairGame>()->washed(); }
    Vec2 tool(int i) { return playtest::centerOf(game().node(fmt::format("WashHairGame/tools[{}]", i))); }
    Vec2 hair() { return playtest::centerOf(game().node("hairCollider")); }
};

TEST_F(WashHair, IsWonByThePointerAndPaysOnceOnTheWayBackToTheStream) {
    playtest::playToolGame(game(), "hairCollider");
    EXPECT_TRUE(body().isComplete());
    EXPECT_FALSE(game().sees("btnBack"));
    claimOnce(Game::WashHair);
    EXPECT_TRUE(GameData::instance->tutGroup.doneWashHair.value());
}

}  // namespace
}  // namespace ringlight
