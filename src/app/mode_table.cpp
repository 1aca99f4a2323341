#include "app/mode_table.h"

#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "minigames/cleaning/clean_game.h"
#include "minigames/shared/minigame.h"
#include "screens/hub/ui_scene_menu.h"
#include "screens/hud/ui_hud.h"

namespace ringlight {
namespace {

constexpr std::string_view kHubMusic = "BM_Livestream";
constexpr std::string_view kOutfitMusic = "BM_Outfit";
constexpr std::string_view kMakeoverMusic = "Makeover_minigame";
constexpr std::string_view kFoodMusic = "Cream_Mukbang_minigame_BM";
constexpr std::string_view kActionMusic = "Cockroach_Bowling_minigame";
constexpr std::string_view kOpeningMusic = "101_cutscene1__01";
constexpr std::string_view kChapterMusic = "102_BGM_cutsecene2-3_loop";

void hideInterface() {
    uiManager().hideHud();
    uiManager().hideScene();
}

void enterIntro(ModeEntry&, const Mode&) {
    hideInterface();
}

void enterHub(ModeEntry&, const Mode&) {
    uiManager().setHud<UIHud>();
    uiManager().setScene<UISceneMenu>();
}

void enterStream(ModeEntry& entry, const Mode&) {
    uiManager().setHud<UIHud>();
    uiManager().hideScene();
    entry.loader.createGame("Game");
}

void enterMergeBoard(ModeEntry&, const Mode&) {
    uiManager().setHud<UIHud>();
}

void enterWardrobe(ModeEntry&, const Mode&) {
    uiManager().setHud<UIHud>();
}

void enterMinigame(ModeEntry& entry, const Mode& mode) {
    hideInterface();
    Ref(entry.loader.createGame(std::string(mode.gameObject)).get<Minigame>())->show();
}

/// Every variant of the cleaning game comes here, and the game reads which one it is.
void enterCleanGame(ModeEntry& entry, const Mode& mode) {
    CleanGame::game = entry.request.game;
    enterMinigame(entry, mode);
}

constexpr Mode kModes[]{
    {Game::Intro, enterIntro, "IntroOpeningGame", kOpeningMusic},
    {Game::Main, enterHub, "StreamerGame", kHubMusic},
    // No track here: the streamer starts her own, or her guest's.
    {Game::LiveStream, enterStream, "StreamerGame", ""},
    {Game::MergeMakeup, enterMergeBoard, "MergeMakeupGame", kOutfitMusic},
    {Game::Equip, enterWardrobe, "EquipGame", kOutfitMusic},
    {Game::ChoiceGame01, enterMinigame, "ChoiceGame01", kChapterMusic},
    {Game::ChoiceGame02, enterMinigame, "ChoiceGame02", kChapterMusic},
    {Game::DressUp, enterMinigame, "RoomDressUp", kOutfitMusic, 10000},
    {Game::WashHair, enterMinigame, "WashHairGame", kMakeoverMusic, 20000},
    {Game::Bath, enterCleanGame, "CleanGame", kMakeoverMusic, 20000},
    {Game::Mukbang, enterMinigame, "MukbangGame", kFoodMusic, 30000},
    {Game::MukbangFreak, enterMinigame, "MukbangGameFreak", kFoodMusic, 40000},
    {Game::Bowling, enterMinigame, "BowlingGame", kActionMusic, 50000},
    {Game::IceCream, enterMinigame, "IceCreamGame", kFoodMusic, 60000},
    {Game::AntSmasher, enterMinigame, "AntSmasher", kActionMusic, 70000},
    {Game::HairRemoveGame, enterMinigame, "HairRemoveGame", kMakeoverMusic, 80000},
};

}  // namespace

std::span<const Mode> allModes() {
    return kModes;
}

const Mode& modeOf(Game game) {
    const auto mode = std::ranges::find(kModes, game, &Mode::game);
    return mode != std::end(kModes) ? *mode : modeOf(Game::Bath);
}

}  // namespace ringlight
