// Changing modes behind a transition: what each mode brings, what the switch puts back at the midpoint, and what the
// back key cannot stop.
#include "engine/scene/camera.h"
#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "screens/transitions/curtain.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each test launches for itself, then changes modes through game().play, the transition included,
// and looks at what stands on the other side.
class GameSwitch : public PlayTest {
protected:
    void startInHub() {
        launch();
        finishSplash();
        game().play(Game::Main);
        game().untilMode(Game::Main);
    }

    void switchTo(Game mode) {
        game().play(mode);
        game().untilMode(mode);
    }

    // The predicate keeps its own copy of the mode but reads currentGame afresh on each call, so
    // it can be polled while the switch runs.
    std::function<bool()> modeIs(Game mode) {
        return [mode] { return currentGame == mode; };
    }
    std::function<bool()> gone(std::string path) {
        return [this, path] { return !game().sees(path); };
    }

    // The start of a report up to the quote that closes the level. That quote matters: without it,
    // level 1 would also be found in a report of level 10000.
    static std::string levelStart(int level) {
        return R"({"event":"level_start","params":{"level":")" + std::to_string(level) + "\"";
    }
};

// What must be there once a mode has been entered: its node under "game", its music, whether the
// HUD is shown, and the level it reports.
struct ModeCase {
    Game game;
    std::string_view gameObject;
    std::string_view music;
    bool hud;
    int levelStart;  ///< 0: none
};

TEST_F(GameSwitch, EachModeBringsItsGameObjectItsTrackItsHudAndItsLevelStartReport) {
    constexpr ModeCase kCases[]{
        {Game::DressUp, "RoomDressUp", "BM_Outfit", false, 10000},
        {Game::WashHair, "WashHairGame", "Makeover_minigame", false, 20000},
        {Game::Mukbang, "MukbangGame", "Cream_Mukbang_minigame_BM", false, 30000},
        {Game::MukbangFreak, "MukbangGameFreak", "Cream_Mukbang_minigame_BM", false, 40000},
        {Game::Bowling, "BowlingGame", "Cockroach_Bowling_minigame", false, 50000},
        {Game::IceCream, "IceCreamGame", "Cream_Mukbang_minigame_BM", false, 60000},
        {Game::AntSmasher, "AntSmasher", "Cockroach_Bowling_minigame", false, 70000},
        {Game::HairRemoveGame, "HairRemoveGame", "Makeover_minigame", false, 80000},
        // A variant of the cleaning game, and a value without a row of its own, which falls back to it.
        {Game::Acness, "CleanGame", "Makeover_minigame", false, 20000},
        {Game::Tinder, "CleanGame", "Makeover_minigame", false, 20000},
        {Game::ChoiceGame01, "ChoiceGame01", "102_BGM_cutsecene2-3_loop", false, 0},
        {Game::MergeMakeup, "MergeMakeupGame", "BM_Outfit", true, 0},
        {Game::Equip, "EquipGame", "BM_Outfit", true, 0},
        {Game::Main, "StreamerGame", "BM_Livestream", true, 0},
    };
    startInHub();
    for (const ModeCase& mode : kCases) {
        SCOPED_TRACE(nameOf(mode.game));
        // The reports gather in one growing text. Its length before the switch marks where the new
        // part begins, so reports of earlier modes cannot satisfy or spoil this one.
        const std::size_t reportsBefore = analytics().size();
        switchTo(mode.game);
        EXPECT_TRUE(game().sees("game/" + std::string(mode.gameObject)));
        EXPECT_EQ(bgMusic, mode.music);
        EXPECT_EQ(game().sees("UIHud"), mode.hud);
        const std::string reports = analytics().substr(reportsBefore);
        if (mode.levelStart) {
            EXPECT_THAT(reports, HasSubstr(levelStart(mode.levelStart)));
        } else {
            // Modes with 0 in the table must report no level start whatever, not merely none with
            // level 0.
            EXPECT_THAT(reports, Not(HasSubstr("level_start")));
        }
    }
}

TEST_F(GameSwitch, OnlyTheFirstStreamOfANewPlayerReportsWhereTheFunnelBegins) {
    startInHub();
    // The address is kept to be compared after the switch: a stage that had been built anew could
    // have the same name but would not be the same node.
    const Node* stage = &game().node("game/StreamerGame");
    switchTo(Game::LiveStream);
    // The hub's stage goes on into the stream.
    EXPECT_EQ(&game().node("game/StreamerGame"), stage);
    EXPECT_TRUE(game().sees("UISceneHome"));
    EXPECT_THAT(analytics(), HasSubstr(levelStart(1)));
    EXPECT_THAT(analytics(), HasSubstr(R"("event":"users_location_0")"));
    // The first stream sets this flag, and the second visit below, with the flag set, must add
    // neither report.
    EXPECT_EQ(GameData::instance->tutGroup.tutLiveStream.value(), true);

    const std::size_t reportsBefore = analytics().size();
    switchTo(Game::Main);
    switchTo(Game::LiveStream);
    EXPECT_THAT(analytics().substr(reportsBefore), Not(HasSubstr("level_start")));
    EXPECT_THAT(analytics().substr(reportsBefore), Not(HasSubstr("users_location_0")));
}

TEST_F(GameSwitch, TheStageGoesOnFromTheBoardIntoTheWardrobeWhichKnowsTheWayBack) {
    startInHub();
    switchTo(Game::Equip);
    // Coming from the hub the wardrobe offers the way home; coming from the board, further down,
    // it offers the way back instead.
    EXPECT_TRUE(game().sees("UISceneWadrobe/btnHome"));
    EXPECT_FALSE(game().sees("UISceneWadrobe/btnBack"));

    switchTo(Game::MergeMakeup);
    // The wardrobe's stage already stands while the board is played, and the switch must keep that
    // very node and take away only the board's.
    const Node* stage = &game().node("game/EquipGame");
    switchTo(Game::Equip);
    EXPECT_EQ(&game().node("game/EquipGame"), stage);
    EXPECT_FALSE(game().sees("game/MergeMakeupGame"));
    EXPECT_FALSE(game().sees("UISceneWadrobe/btnHome"));
    game().click("UISceneWadrobe/btnBack");
    game().untilMode(Game::MergeMakeup);
}

TEST_F(GameSwitch, TheWipeSwitchesOnceItCoversAndTheCurtainOnceItIsShut) {
    // A frame, and the frame in which a routine's wait ends.
    constexpr double kFrames = 2.5 / 60;
    startInHub();
    game().play(Game::LiveStream);
    // The two halves are timed apart: 0.65 seconds until the wipe covers and the mode changes,
    // then 0.65 more, counted from there, until it is gone.
    EXPECT_NEAR(secondsUntil(modeIs(Game::LiveStream)), 0.65, kFrames);
    EXPECT_NEAR(secondsUntil(gone("UIViewTransistion")), 0.65, kFrames);

    // A curtain that stands open closes first.
    uiManager().showPopup<UIViewCurtainTransistion>();
    game().play(Game::Main);
    // With the curtain the mode changes only after 2 seconds, and it takes another 1.5 to open and
    // go.
    EXPECT_NEAR(secondsUntil(modeIs(Game::Main)), 2, kFrames);
    EXPECT_NEAR(secondsUntil(gone("UIViewCurtainTransistion")), 1.5, kFrames);

    // The end of a day: the streamer's goodbye, the curtain closing, the level-up; its claim switches at once.
    game().play(Game::LiveStream);
    game().untilMode(Game::LiveStream);
    game().tap({540, 1150});
    game().until("UIViewCurtainTransistion", 40);
    // Counted from the moment the curtain appears, so the goodbye and the closing are both within
    // the 5.5 seconds.
    EXPECT_NEAR(secondsUntil([this] { return game().sees("UIPopupLevelUp"); }), 5.5, kFrames);
    game().until("UIPopupLevelUp/btnClaim", 10);
    game().click("UIPopupLevelUp/btnClaim");
    // The curtain is already shut when the reward is claimed, so there is nothing to close and the
    // mode must change within 2.5 frames, about 0.04 seconds.
    EXPECT_LT(secondsUntil(modeIs(Game::Main)), kFrames);
    EXPECT_NEAR(secondsUntil(gone("UIViewCurtainTransistion")), 1.5, kFrames);
}

TEST_F(GameSwitch, TheWipeWhooshesByAndTheCurtainRustlesWhenItMovesButNotWhileItHangsStill) {
    startInHub();
    game().play(Game::LiveStream);
    EXPECT_TRUE(game().waitFor([] { return hears("Wipe_whoosh"); }, 0.1f));
    game().untilMode(Game::LiveStream);

    game().tap({540, 1150});
    game().until("UIViewCurtainTransistion", 40);
    // A waitFor that finds nothing uses up its whole time. These 3 silent seconds therefore come
    // first, and the next line's single second places the swish between 3 and 4 seconds after the
    // curtain appears.
    EXPECT_FALSE(game().waitFor([] { return hears("Curtain_swish"); }, 3)) << "it waits for her goodbye";
    EXPECT_TRUE(game().waitFor([] { return hears("Curtain_swish"); }, 1)) << "then it closes";
    game().until("UIPopupLevelUp/btnClaim", 10);
    // The level-up is showing and the curtain hangs shut, so the sound of its closing must have
    // ended.
    EXPECT_FALSE(hears("Curtain_swish"));
    game().click("UIPopupLevelUp/btnClaim");
    EXPECT_TRUE(game().waitFor([] { return hears("Curtain_swish"); }, 0.1f)) << "and it opens on the hub";
}

TEST_F(GameSwitch, LosingAndRegainingFocusEachCommitTheSave) {
    // Each run ends as a killed game does: what was not committed is lost.
    const auto thenKilled = [this] {
        game().frame();
        killedHere();
    };
    // Flags that no commit of their own stores.
    inEarlierRun([&] {
        startInHub();
        // Set just before the focus is lost, so the flag can reach the next run only through the
        // commit made at that moment.
        GameData::instance->tutGroup.tutSpawn.setValue(true);
        game().background();
        thenKilled();
    });
    inEarlierRun([&] {
        launch();
        // Shows that the first run's commit was stored, before this run goes on to test the other
        // direction.
        EXPECT_TRUE(GameData::instance->tutGroup.tutSpawn.value());
        finishSplash();
        game().background();
        // Set after the focus was lost, so the commit made then cannot hold it; only the one made
        // on regaining focus can.
        GameData::instance->tutGroup.tutPk.setValue(true);
        game().foreground();
        thenKilled();
    });
    launch();
    EXPECT_TRUE(GameData::instance->tutGroup.tutPk.value());
}

TEST_F(GameSwitch, TheCameraIsPutBackAtTheMidpointThoughTheModeThatLeavesMovedIt) {
    startInHub();
    game().play(Game::LiveStream);
    // At 0.2 seconds the wipe has not yet covered the screen, which happens at 0.65, so the hub is
    // still the mode that moves the camera.
    game().wait(0.2);
    // The hub runs on behind the wipe, and may zoom in meanwhile.
    Camera& camera = Camera::main();
    // Both movements last 2 seconds and so would run on well past the midpoint. Putting the camera
    // back is not enough: they must be stopped too.
    camera.node().moveTo({3, 2}, 2);
    camera.zoomTo(Camera::kDefaultSize / 3, 2);
    game().untilMode(Game::LiveStream);
    // Waits until the movements would have ended, at about 2.2 seconds against some 2.65 here, so
    // one that was still running would have carried the camera away by now.
    game().wait(2);
    EXPECT_EQ(camera.node().position, Vec2{0});
    EXPECT_EQ(camera.orthographicSize, Camera::kDefaultSize);
}

TEST_F(GameSwitch, TheBackKeyStopsNeitherTheWipeNorTheEndOfDayCurtain) {
    startInHub();
    game().play(Game::LiveStream);
    // Within the first 0.65 seconds, before the mode has changed, when a cancelled wipe would
    // leave the player in the hub.
    game().wait(0.3);
    game().back();
    game().untilMode(Game::LiveStream);

    game().tap({540, 1150});
    game().until("UIViewCurtainTransistion", 40);
    // The presses fall about 1.5, 3 and 4.5 seconds after the curtain appears, all before the
    // level-up that is due at 5.5, so they meet both the goodbye and the closing.
    for (int press = 0; press < 3; ++press) {
        game().wait(1.5);
        game().back();
    }
    game().until("UIPopupLevelUp/btnClaim", 20);
    game().click("UIPopupLevelUp/btnClaim");
    game().untilMode(Game::Main);
    // The new game began at level 1, and one day's end must raise it by exactly one in spite of
    // the presses.
    EXPECT_EQ(GameData::instance->userGroup.level(), 2);
    EXPECT_FALSE(game().sees("UIViewCurtainTransistion"));
}

}  // namespace
}  // namespace ringlight
