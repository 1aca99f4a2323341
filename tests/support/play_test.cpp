/*
 * Runs the real game in a temporary folder that lasts as long as the fixture. The options are
 * filled in first, launch builds the driver from them, and the other helpers need that driver. An
 * earlier run is a forked child that shares only the folder with its parent, which is how a later
 * launch finds its save.
 */
#include "support/play_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_manager.h"
#include "framework/boot/base_game_loader.h"

namespace ringlight {

PlayTest::PlayTest() {
    std::string folder = std::filesystem::temp_directory_path() / "ringlight-test-XXXXXX";
    options.app.dataFolder = mkdtemp(folder.data());
    options.now = playtest::parseTime("2027-01-05T10:00");
}

PlayTest::~PlayTest() {
    // The game must end before its folder goes; left to the member's own destructor, it would end
    // after.
    game_.reset();
    std::filesystem::remove_all(options.app.dataFolder);
}

playtest::Driver& PlayTest::launch() {
    game_.emplace(options);
    const auto& loader = *game().node("gameLoader").get<BaseGameLoader>();
    if (!game().waitFor([&] { return loader.isLoadingCompleted(); }))
        throw std::runtime_error("the bundles never loaded");
    return game();
}

void PlayTest::finishSplash() {
    if (game().sees("PopupGDPR")) game().click("PopupGDPR/btnAgree");
    game().untilGone("Splash");
    game().frame();
}

double PlayTest::secondsUntil(const std::function<bool()>& condition) {
    const double from = Time::now();
    EXPECT_TRUE(game().waitFor(condition));
    return Time::now() - from;
}

std::string PlayTest::analytics() const {
    std::ifstream file(options.app.dataFolder / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(file), {}};
}

bool PlayTest::hears(std::string_view clip) {
    return std::ranges::count(audioManager().playing(AudioManager::SFX), clip) > 0;
}

void PlayTest::inEarlierRun(const Action& run) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        game_.reset();
        std::fflush(nullptr);
        // The child's failures reach the parent only through this status, and _exit keeps it from
        // running on into the remaining tests.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("the earlier run failed");
}

void PlayTest::killedHere() {
    Preferences::instance().flush();
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace ringlight
