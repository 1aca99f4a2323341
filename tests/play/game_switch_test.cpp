// Changing modes behind a transition: what the switch puts back at the midpoint, and what the back key cannot stop.
#include "engine/scene/camera.h"
#include "game/state/game_data.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

class GameSwitch : public PlayTest {
protected:
    void startInHub() {
        launch();
        finishSplash();
        game().play(Game::Main);
        game().untilMode(Game::Main);
    }
};

TEST_F(GameSwitch, TheCameraIsPutBackAtTheMidpointThoughTheModeThatLeavesMovedIt) {
    startInHub();
    game().play(Game::LiveStream);
    game().wait(0.2);
    // The hub runs on behind the wipe, and may zoom in meanwhile.
    Camera& camera = Camera::main();
    camera.node().moveTo({3, 2}, 2);
    camera.zoomTo(Camera::kDefaultSize / 3, 2);
    game().untilMode(Game::LiveStream);
    game().wait(2);
    EXPECT_EQ(camera.node().position, Vec2{0});
    EXPECT_EQ(camera.orthographicSize, Camera::kDefaultSize);
}

TEST_F(GameSwitch, TheBackKeyStopsNeitherTheWipeNorTheEndOfDayCurtain) {
    startInHub();
    game().play(Game::LiveStream);
    game().wait(0.3);
    game().back();
    game().untilMode(Game::LiveStream);

    game().tap({540, 1150});
    game().until("UIViewCurtainTransistion", 40);
    for (int press = 0; press < 3; ++press) {
        game().wait(1.5);
        game().back();
    }
    game().until("UIPopupLevelUp/btnClaim", 20);
    game().click("UIPopupLevelUp/btnClaim");
    game().untilMode(Game::Main);
    EXPECT_EQ(GameData::instance->userGroup.level(), 2);
    EXPECT_FALSE(game().sees("UIViewCurtainTransistion"));
}

}  // namespace
}  // namespace ringlight
