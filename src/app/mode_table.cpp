/*
 * Looks up how each game mode is put on screen. A constexpr table ties a Game value to an enter
 * function, the name of a game object and a track, and `modeOf` hands out the row. The enter
 * function receives the switch in progress together with its own row; it sets the interface
 * through `uiManager` and fills the container through the entry's loader. It may also change the
 * entry's music, as `enterIntro` does. Values without a row share the one for Bath.
 */
#include "app/mode_table.h"

#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_game.h"
#include "minigames/cleaning/clean_game.h"
#include "minigames/intro/intro_opening_game.h"
#include "minigames/shared/minigame.h"
#include "screens/furniture/ui_scene_furniture.h"
#include "screens/hub/ui_scene_menu.h"
#include "screens/hud/ui_hud.h"
#include "screens/live/ui_scene_home.h"
#include "screens/stage/equip_game.h"
#include "screens/wardrobe/ui_scene_wadrobe.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight {
namespace {

constexpr std::string_view kHubMusic = "BM_Livestream";
constexpr std::string_view kOutfitMusic = "BM_Outfit";
constexpr std::string_view kMakeoverMusic = "Makeover_minigame";
constexpr std::string_view kFoodMusic = "Cream_Mukbang_minigame_BM";
constexpr std::string_view kActionMusic = "Cockroach_Bowling_minigame";
constexpr std::string_view kChapterMusic = "102_BGM_cutsecene2-3_loop";

void hideInterface() {
    uiManager().hideHud();
    uiManager().hideScene();
}

// The opening of a first launch, or the story of the chapter that has just begun.
void enterIntro(ModeEntry& entry, const Mode& mode) {
    // The chapter picks the object: 1 takes the one named in the row, 2 takes IntroChapter2, and
    // any other number, so 3 as well as 7, takes IntroChapter3.
    hideInterface();
    switch (GameData::instance->userGroup.chapter.value()) {
        case 1:
            entry.loader.createGame(std::string(mode.gameObject));
            if (IntroOpeningGame::holdsItsMusic()) entry.music.clear();
            return;
        case 2: entry.loader.createGame("IntroChapter2"); break;
        default: entry.loader.createGame("IntroChapter3"); break;
    }
    // Chapter 1 has returned by now. The row's track belongs to the opening, so the later chapters
    // put their own in its place.
    entry.music = kChapterMusic;
}

void enterHub(ModeEntry& entry, const Mode&) {
    entry.loader.createGame<StreamerGame>().show();
    uiManager().setHud<UIHud>();
    // Furniture is a variant of the hub: the streamer is created as usual but told to be
    // invisible, and the early return keeps the menu from replacing the furniture scene.
    if (entry.request.pendingScene == PendingScene::UISceneFurniture) {
        raise(EventStreamerVisible{false});
        uiManager().setScene<UISceneFurniture>().setBackToLive(entry.request.backToLive);
        return;
    }
    uiManager().setScene<UISceneMenu>();
}

/// The first stream of a new player marks where the game's funnel begins.
void reportFirstStream() {
    GameData& data = *GameData::instance;
    // Both conditions must hold for a report: level 1 or below, and the flag not yet set. A first
    // stream at level 1 sets the flag and logs; the second finds it set and returns. A player at
    // level 2 is skipped even if her flag was never set.
    if (data.userGroup.level() > 1 || data.tutGroup.tutLiveStream.value()) return;
    data.tutGroup.tutLiveStream.setValue(true);
    FirebaseManager::instance->LogLevelStart(data.userGroup.level());
    FirebaseTracking::logEvent("users_location_0");
}

void enterStream(ModeEntry& entry, const Mode&) {
    uiManager().setHud<UIHud>();
    uiManager().setScene<UISceneHome>();
    entry.loader.createGame<StreamerGame>().show();
    reportFirstStream();
}

void enterMergeBoard(ModeEntry& entry, const Mode& mode) {
    uiManager().setHud<UIHud>();
    uiManager().hideScene();
    // Coming from the wardrobe, the stage that stood behind it stays; the board is new on every visit.
    EquipGame& stage = entry.loader.createGame<EquipGame>();
    // This has to follow `createGame`, which destroys everything in the container except the
    // stage. That clears away the old board; in the opposite order it would take the new one with
    // it.
    entry.loader.addGame(std::string(mode.gameObject));
    stage.show();
}

void enterWardrobe(ModeEntry& entry, const Mode&) {
    uiManager().setHud<UIHud>();
    // The way back to the board is offered only when the wardrobe was entered straight from it;
    // `previous` is the mode being left.
    uiManager().setScene<UISceneWadrobe>().setBackToMerge(entry.previous == Game::MergeMakeup);
    // Coming from the board, the stage that stood beside it stays.
    entry.loader.createGame<EquipGame>().show();
}

void enterMinigame(ModeEntry& entry, const Mode& mode) {
    hideInterface();
    // The object named in the row must carry a component derived from Minigame. Showing it through
    // that base lets one function serve many rows.
    Ref(entry.loader.createGame(std::string(mode.gameObject)).get<Minigame>())->show();
}

/// Every variant of the cleaning game comes here, and the game reads which one it is.
void enterCleanGame(ModeEntry& entry, const Mode& mode) {
    // Set before the object is created, so that the variant is in place whenever the new game
    // first reads it. It comes from the request and not from the row, since the two can differ:
    // for Tinder, `modeOf` gives the row of Bath, while the request still says Tinder.
    CleanGame::game = entry.request.game;
    enterMinigame(entry, mode);
}

// Lookups take the first match, so a second row for the same Game would never be reached. The
// functions for Main, LiveStream and Equip ignore the row they are given and create their object
// by its class, so a new object name in those rows does not change what they build. A row without
// a last number has no level start code.
constexpr Mode kModes[]{
    {Game::Intro, enterIntro, "IntroOpeningGame", IntroOpeningGame::kMusic},
    {Game::Main, enterHub, "StreamerGame", kHubMusic},
    // No track here: the streamer starts her own, or her guest's.
    {Game::LiveStream, enterStream, "StreamerGame", ""},
    {Game::MergeMakeup, enterMergeBoard, "MergeMakeupGame", kOutfitMusic},
    {Game::Equip, enterWardrobe, "EquipGame", kOutfitMusic},
    {Game::ChoiceGame01, enterMinigame, "ChoiceGame01", kChapterMusic},
    {Game::ChoiceGame02, enterMinigame, "ChoiceGame02", kChapterMusic},
    {Game::DressUp, enterMinigame, "RoomDressUp", kOutfitMusic, 10000},
    {Game::WashHair, enterMinigame, "WashHairGame", kMakeoverMusic, 20000},
    {Game::Acness, enterCleanGame, "CleanGame", kMakeoverMusic, 20000},
    {Game::WashFace, enterCleanGame, "CleanGame", kMakeoverMusic, 20000},
    {Game::Bath, enterCleanGame, "CleanGame", kMakeoverMusic, 20000},
    {Game::Mukbang, enterMinigame, "MukbangGame", kFoodMusic, 30000},
    {Game::MukbangFreak, enterMinigame, "MukbangGameFreak", kFoodMusic, 40000},
    {Game::Bowling, enterMinigame, "BowlingGame", kActionMusic, 50000},
    {Game::IceCream, enterMinigame, "IceCreamGame", kFoodMusic, 60000},
    {Game::AntSmasher, enterMinigame, "AntSmasher", kActionMusic, 70000},
    {Game::HairRemoveGame, enterMinigame, "HairRemoveGame", kMakeoverMusic, 80000},
};

}  // namespace

bool hasOwnMode(Game game) {
    return std::ranges::find(kModes, game, &Mode::game) != std::end(kModes);
}

// The fallback calls this function once more, and that call ends because Bath has a row; without
// that row the recursion would not stop. The reference points into the constant table, so it stays
// valid for the whole run.
const Mode& modeOf(Game game) {
    const auto mode = std::ranges::find(kModes, game, &Mode::game);
    return mode != std::end(kModes) ? *mode : modeOf(Game::Bath);
}

}  // namespace ringlight
