// The game's busiest screens, its slowest frame and its memory, measured on the real game as the player meets it,
// through the playtest driver. One run a scene, each on a folder of its own, since a process plays one game.
#include <fmt/format.h>

#include "engine/core/time.h"
#include "framework/boot/base_game_loader.h"
#include "game/state/game_data.h"
#include "minigames/merge/merge_cell.h"
#include "playtest/bot.h"
#include "playtest/measure.h"
#include "playtest/node_query.h"

namespace ringlight {
namespace {

using Clock = std::chrono::steady_clock;
using playtest::Driver;

/// A player some way into the game, with a furnished room and a few sets behind her.
constexpr int kMidGameLevel = 20;
constexpr float kSettle = 1;
constexpr float kMeasureSeconds = 5;
/// The stream's tap layer: the middle of the screen, clear of the buttons.
constexpr Vec2 kStreamTap{540, 1000};
constexpr int kCellsPerBoard = 14;
/// The showcase dances for eleven seconds; this is its busiest stretch.
constexpr float kShowcaseSeconds = 8;
/// The board holds a dragged item this far above the pointer, which therefore stops this far below the cell.
constexpr float kHeldAbove = 70;
/// The stream days after which the memory is told.
constexpr std::array kDays{1, 50, 100};

MergeGameGroup& boards() {
    return GameData::instance->userGroup.mergeGameGroup;
}

void setBoard(EquipItemType category, const std::vector<std::pair<int, int>>& cellsAndLevels) {
    intArray& saved = boards().gameBoard(category);
    saved.clearValue();
    for (const auto& [idx, level] : cellsAndLevels) {
        for (const int value : {idx, static_cast<int>(category), level}) saved.addValue(value);
    }
}

/// Plays until the save is loaded, while the splash is still up.
void load(Driver& game) {
    const auto& loader = *game.node("gameLoader").get<BaseGameLoader>();
    if (!game.waitFor([&] { return loader.isLoadingCompleted(); }))
        throw std::runtime_error("the bundles never loaded");
}

void finishSplash(Driver& game) {
    if (game.sees("PopupGDPR")) game.click("PopupGDPR/btnAgree");
    game.untilGone("Splash");
}

void startGame(Driver& game) {
    load(game);
    finishSplash(game);
}

void open(Driver& game, Game mode) {
    game.play(mode);
    game.untilMode(mode);
    game.wait(kSettle);
}

/// The stream of a player in the middle of the game, with the stamina held full by steady taps.
void stream(Driver& game) {
    startGame(game);
    playtest::bot(game, kMidGameLevel);
    open(game, Game::LiveStream);
    const playtest::FramePlay tapping = playtest::tappingAt(kStreamTap);
    for (long frame = 0; frame < std::lround(kSettle / Driver::kFrameSeconds); ++frame) tapping(game, frame);
    const playtest::Measurement measured = playtest::measure(game, kMeasureSeconds, tapping);
    fmt::print("{} stamina={:.0f}%\n", describe(measured), GameData::instance->staminaGroup.progress() * 100);
}

/// Every cell of every board holds an item, of every level reached.
void mergeBoard(Driver& game) {
    startGame(game);
    playtest::bot(game, kMidGameLevel);
    open(game, Game::Main);
    for (const EquipItemType category : kMergeCategories) {
        const int best = std::max(1, boards().maxItemLevel(category).value());
        std::vector<std::pair<int, int>> cells;
        cells.reserve(kCellsPerBoard);
        for (int idx = 0; idx < kCellsPerBoard; ++idx) cells.emplace_back(idx, idx % best + 1);
        setBoard(category, cells);
    }
    GameData::instance->save();
    open(game, Game::MergeMakeup);
    fmt::print("{}\n", describe(playtest::measure(game, kMeasureSeconds)));
}

Vec2 cellCenter(int idx) {
    for (const auto& child : playtest::findVisible("MergeMakeupGame/board").front()->children()) {
        const auto* cell = child->get<MergeMakeupCell>();
        if (cell && child->isActive() && cell->idx == idx) return playtest::centerOf(*child);
    }
    throw std::runtime_error(fmt::format("the board has no cell {}", idx));
}

/// The showcase of the third set, reached as the player reaches it: the last merge that completes the set.
void showcase(Driver& game) {
    constexpr int kSet = 3;
    load(game);
    GameData::instance->tutGroup.tutFirstMerge.setValue(true);
    for (const EquipItemType category : kMergeCategories) boards().maxItemLevel(category).setValue(kSet);
    setBoard(EquipItemType::Top, {{0, kSet - 1}, {1, kSet - 1}});
    boards().maxItemLevel(EquipItemType::Top).setValue(kSet - 1);
    GameData::instance->save();
    finishSplash(game);
    open(game, Game::MergeMakeup);
    game.drag(cellCenter(0), cellCenter(1) + Vec2{0, kHeldAbove});
    game.click("UIPopupMergeUnlockItem/btnShow");
    game.wait(kSettle);
    fmt::print("{}\n", describe(playtest::measure(game, kShowcaseSeconds)));
}

/// Every mode, each for a while after its transition: the slowest frame among them, and the memory held at the end.
void everyMode(Driver& game) {
    constexpr std::array kModes{Game::Intro,        Game::MergeMakeup,  Game::Equip,          Game::LiveStream,
                                Game::DressUp,      Game::WashHair,     Game::Bath,           Game::Mukbang,
                                Game::MukbangFreak, Game::IceCream,     Game::HairRemoveGame, Game::Bowling,
                                Game::AntSmasher,   Game::ChoiceGame01, Game::ChoiceGame02,   Game::Main};
    startGame(game);
    double slowestMs = 0;
    Game slowestIn = Game::None;
    for (const Game mode : kModes) {
        game.play(mode);
        game.untilMode(mode);
        const playtest::Measurement measured = playtest::measure(game, 2);
        if (measured.slowestMs > slowestMs) std::tie(slowestMs, slowestIn) = std::tuple(measured.slowestMs, mode);
    }
    fmt::print("slowest_ms={:.2f} in={} rss_mb={:.0f} peak_rss_mb={:.0f}\n", slowestMs, nameOf(slowestIn),
               playtest::residentMegabytes(), playtest::peakResidentMegabytes());
}

/// A hundred stream days played as a sensible player plays them, with nothing drawn: the memory after the first, the
/// fiftieth and the hundredth, and how much faster than real time that went.
void hundredDays(Driver& game) {
    const auto start = Clock::now();
    startGame(game);
    for (const int day : kDays) {
        playtest::bot(game, day + 1);
        fmt::print("day_{}_rss_mb={:.0f} ", day, playtest::residentMegabytes());
    }
    const std::chrono::duration<double> played = Clock::now() - start;
    fmt::print("peak_rss_mb={:.0f} real_time_x={:.0f}\n", playtest::peakResidentMegabytes(),
               static_cast<double>(Time::frame()) * Driver::kFrameSeconds / played.count());
}

const std::map<std::string_view, void (*)(Driver&)> kScenes{{"stream", stream},
                                                            {"merge_board", mergeBoard},
                                                            {"showcase", showcase},
                                                            {"every_mode", everyMode},
                                                            {"hundred_days", hundredDays}};

}  // namespace
}  // namespace ringlight

int main(int argc, char** argv) {
    const auto scene = argc == 3 ? ringlight::kScenes.find(argv[1]) : ringlight::kScenes.end();
    if (scene == ringlight::kScenes.end()) {
        fmt::print(stderr, "usage: bench_screens stream|merge_board|showcase|every_mode|hundred_days DATA_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        ringlight::playtest::Options options;
        options.app.dataFolder = argv[2];
        options.app.windowSize = ringlight::Vec2{540, 960};
        ringlight::playtest::Driver game(options);
        scene->second(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return EXIT_FAILURE;
    }
}
