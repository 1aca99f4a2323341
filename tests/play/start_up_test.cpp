// Start-up with damaged bundles or a folder it cannot use, the choice of the player's folder, the asset lookup, and the
// script that drives the game.
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "engine/assets/bundle_name.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/assets/asset_manager.h"
#include "framework/boot/base_game_loader.h"
#include "game/state/game_data.h"
#include "pack/files.h"
#include "playtest/script.h"
#include "support/play_test.h"
#include "support/zero_entry.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using StartUp = PlayTest;

// Overwrites 200 bytes from the midpoint on: in a file of 10,000 bytes, those from 5,000 to 5,199.
// The size stays the same and both ends stay intact, so the damage lies within the content and not
// in the list at the end.
void flipMiddleBytes(const fs::path& file) {
    // Opening for reading as well as writing keeps the content. With out alone the file would be
    // emptied, and the size taken on the next line would be 0.
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    stream << std::string(200, '?');
}

/// The list at the end of the file names its entries a second time; there, damage would pass every checksum.
void renameALastEntry(const fs::path& file) {
    std::string bytes = pack::readFile(file);
    // The last ".json" in the file lies in that closing list. Flipping the lowest bit of the
    // letter before the dot turns an "s" into an "r", for example; the length is unchanged, so
    // every offset in the archive still holds.
    bytes[bytes.rfind(".json") - 1] ^= 1;
    pack::writeFile(file, bytes);
}

// One byte above the limit is the smallest size that must be refused, so this also catches a check
// that is off by one.
void addAnEntryThatInflatesWithoutEnd(const fs::path& file) {
    test::addZeroEntry(file, "huge.json", Bundle::kLargestEntry + 1);
}

/// Another bundle of the game, in this one's place.
void putTheTextBundleHere(const fs::path& file) {
    fs::copy_file(file.parent_path() / encBundleName("text"), file, fs::copy_options::overwrite_existing);
}

// A failed ASSERT here returns from this helper alone: the test is marked as failed, but the
// caller carries on with its next line.
void removeEntry(const fs::path& file, const std::string& entry) {
    zip_t* archive = zip_open(file.c_str(), 0, nullptr);
    ASSERT_TRUE(archive);
    const zip_int64_t index = zip_name_locate(archive, entry.c_str(), 0);
    ASSERT_GE(index, 0) << entry;
    ASSERT_EQ(zip_delete(archive, static_cast<zip_uint64_t>(index)), 0);
    // libzip only notes the deletion until the archive is closed; closing is what rewrites the
    // file, so its result is checked too.
    ASSERT_EQ(zip_close(archive), 0);
}

TEST_F(StartUp, ABundleThatIsMissingCutOffOrCorruptIsNamedOnTheSplash) {
    // Each row pairs a bundle with one kind of damage. The lambdas capture nothing, which lets
    // them convert to the plain function pointers that the table holds.
    const std::pair<const char*, void (*)(const fs::path&)> cases[]{
        {"ui", [](const fs::path& file) { fs::remove(file); }},
        {"text", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"atlas", flipMiddleBytes},
        {"audio", flipMiddleBytes},
        {"text", renameALastEntry},
        {"ui", addAnEntryThatInflatesWithoutEnd},
        {"ui", putTheTextBundleHere},
        {"text", [](const fs::path& file) { removeEntry(file, std::string(Bundle::kNameEntry)); }},
    };
    // The game reads a copy inside the test's own data folder, so the damage never reaches the
    // real assets.
    options.app.bundleFolder = options.app.dataFolder / "bundles";
    for (const auto& [bundle, damage] : cases) {
        // Copying the whole set over the old one undoes the damage of the round before: the "ui"
        // file removed in the first round is back when "text" is cut in the second. Without it a
        // later round could fail over the wrong bundle.
        fs::copy(assetsFolder() / "Android", options.app.bundleFolder,
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        const std::string file = encBundleName(bundle);
        damage(options.app.bundleFolder / file);
        inEarlierRun([&] {
            // The failure must name the file as it is called on disk, both in the exception and on
            // the splash, so the message is compared with the encoded name and not with the short
            // one.
            EXPECT_THAT([&] { launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
            EXPECT_THAT(game().text("Splash/textFailure"), HasSubstr(file));
        });
    }
}

TEST_F(StartUp, ContentMissingInTheMiddleOfPlayIsNamedOnTheSplashWithTheBundleFile) {
    options.app.bundleFolder = options.app.dataFolder / "bundles";
    fs::copy(assetsFolder() / "Android", options.app.bundleFolder, fs::copy_options::recursive);
    const fs::path ui = options.app.bundleFolder / encBundleName("ui");
    // The archive stays well formed without this entry, so launch() succeeds and the gap is met
    // only when the splash finishes.
    removeEntry(ui, "UIViewSoftTutorial.template");
    launch();
    EXPECT_THAT([&] { finishSplash(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("UIViewSoftTutorial"), HasSubstr(ui.string()))));
    EXPECT_THAT(game().text("Splash/textFailureTitle"), HasSubstr("can't go on"));
    EXPECT_THAT(game().text("Splash/textFailureSummary"), HasSubstr("missing or damaged"));
    EXPECT_THAT(game().text("Splash/textFailure"), HasSubstr(ui.string()));
    // It stays there, and the progress can still be saved.
    for (int frame = 0; frame < 120; ++frame) Stage::step(playtest::Driver::kFrameSeconds);
    EXPECT_EQ(Stage::sceneName(), "Splash");
    EXPECT_TRUE(Preferences::instance().flush());
}

// Null and the empty string are different cases here: null removes the variable, while "" leaves
// it set but empty. The folder tests use both.
void setOrUnset(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    if (!value) unsetenv(name);
}

/// Puts the variables that choose the player's folder back as they were.
class FolderVariables {
public:
    ~FolderVariables() {
        for (const auto& [name, value] : kept_) setOrUnset(name, value ? value->c_str() : nullptr);
    }

private:
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // the variable is changed. An empty optional records that it was unset, so that it is unset
    // again and not left as "".
    static std::optional<std::string> held(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // The values are read when the object is constructed, so it must be declared before the first
    // call that changes them.
    const std::pair<const char*, std::optional<std::string>> kept_[2]{{"XDG_DATA_HOME", held("XDG_DATA_HOME")},
                                                                      {"HOME", held("HOME")}};
};

/// The exit code, if the game would end at these flags.
std::optional<int> parse(std::vector<std::string> flags, AppOptions& options) {
    CLI::App parser("", "ringlight");
    addAppFlags(parser, options);
    // The parser takes the first argument for the program's name, so the flags have to start at
    // the second.
    flags.insert(flags.begin(), "ringlight");
    // These pointers lead into the strings of flags, so they are collected only after the
    // insertion above, which may move the strings, and flags must not change until the parsing is
    // over.
    std::vector<char*> argv;
    argv.reserve(flags.size());
    for (std::string& flag : flags) argv.push_back(flag.data());
    return parseFlags(parser, static_cast<int>(argv.size()), argv.data());
}

/// The folder that the game opens, as its flags or else the default choose it, or why it refuses, with only these
/// variables set of the two.
std::string chosenFolder(const char* dataHome, const char* home, std::vector<std::string> flags = {}) {
    // Both variables stay as set here after the call. A test that runs this in its own process
    // needs a FolderVariables to restore them.
    setOrUnset("XDG_DATA_HOME", dataHome);
    setOrUnset("HOME", home);
    AppOptions options;
    try {
        parse(std::move(flags), options);
        // The default is worked out only if no flag named a folder, so --data-dir still works for
        // a user for whom the default would throw.
        return (options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder).string();
    } catch (const std::runtime_error& error) {
        // The refusal comes back as the result, so callers can compare a folder and an error text
        // in the same way.
        return error.what();
    }
}

TEST(DataFolder, IsTheUsersOwnAndNeverRelative) {
    const FolderVariables kept;
    // The password database is the last resort, and the expected answer whenever neither variable
    // holds an absolute path: "data" and "her" are passed over just like empty or unset ones.
    const std::string own = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/ringlight";
    const std::tuple<const char*, const char*, std::string> cases[]{
        {"/data", "/home/her", "/data/ringlight"},
        {nullptr, "/home/her", "/home/her/.local/share/ringlight"},
        {"", "", own},
        {"data", "her", own},
        {nullptr, nullptr, own},
    };
    for (const auto& [dataHome, home, expected] : cases) {
        EXPECT_EQ(chosenFolder(dataHome, home), expected)
            << (dataHome ? dataHome : "unset") << ", " << (home ? home : "unset");
    }
    EXPECT_EQ(chosenFolder(nullptr, nullptr, {"--data-dir", "/mine"}), "/mine");
}

TEST(Flags, AnEmptyFolderOrALanguageWithoutTextsIsRefusedNamingTheFlag) {
    const std::pair<std::vector<std::string>, std::string> refused[]{
        {{"--data-dir", ""}, "ringlight: --data-dir: expected the name of a folder"},
        {{"--bundles", ""}, "ringlight: --bundles: expected the name of a folder"},
        {{"--language", "fra"}, "ringlight: --language: fra not in {eng,vie}"},
        {{"--language", "Vie"}, "ringlight: --language: Vie not in {eng,vie}"},
    };
    for (const auto& [flags, told] : refused) {
        AppOptions options;
        // Each capture is ended by the GetCapturedStderr below, so every round needs its own,
        // started before the parsing.
        testing::internal::CaptureStderr();
        const auto exitCode = parse(flags, options);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(told));
        EXPECT_EQ(exitCode, 2) << told;
    }
    AppOptions options;
    // No exit code means that the game would go on to start, whereas --help below ends it with 0
    // and a refused flag with 2.
    EXPECT_EQ(parse({"--language", "vie", "--data-dir", "/mine"}, options), std::nullopt);
    EXPECT_EQ(options.language, "vie");
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse({"--help"}, options), 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("--language eng|vie"));
}

TEST(DataFolder, AUserWithoutAHomeIsToldToNameAFolder) {
    if (getuid() != 0) GTEST_SKIP() << "only root can become a user unknown to the password database";
    constexpr uid_t kUnknownUser = 54321;
    ASSERT_EQ(getpwuid(kUnknownUser), nullptr);
    // Output still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool unknown = setuid(kUnknownUser) == 0;
        // The child has its own copy of the environment, so nothing needs restoring in the parent.
        const std::string refused = chosenFolder(nullptr, nullptr);
        const bool told = refused.find("--data-dir") != std::string::npos && refused.find("HOME") != std::string::npos;
        // Expectations that fail in the child would not reach the parent, so all the checks are
        // folded into one exit code. _Exit leaves at once, without running the exit handlers or
        // the rest of the test program in the child.
        std::_Exit(unknown && told && chosenFolder(nullptr, nullptr, {"--data-dir", "/mine"}) == "/mine" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code to trust, hence the check of WIFEXITED first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(StartUp, AFolderThatCannotBeUsedIsNamedOnTheSplashInEveryLanguageAndNothingIsPlayedOrKept) {
    const fs::path base = options.app.dataFolder;
    std::ofstream(base / "file") << "in the way";
    fs::create_directory(base / "taken");
    // Holding this lock plays the part of another running copy. It must live through all the
    // rounds, or "taken" would be free to use.
    const FolderLock otherCopy(base / "taken");
    // Three ways to be unusable: a plain file where the folder should be, a path that runs through
    // a plain file and so cannot be created, and a folder locked by someone else.
    const std::pair<fs::path, const char*> cases[]{
        {base / "file", "file"},
        {base / "file" / "data", "file/data"},
        {base / "taken", "another copy"},
    };
    for (const auto& [folder, named] : cases) {
        options.app.dataFolder = folder;
        inEarlierRun([&] {
            EXPECT_THAT([&] { launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
            EXPECT_THAT(game().text("Splash/textFailureTitle"), HasSubstr("không khởi động được"));
            EXPECT_THAT(game().text("Splash/textFailureSummary"),
                        AllOf(HasSubstr("progress folder can't be used"), HasSubstr("thư mục lưu tiến trình")));
            EXPECT_THAT(game().text("Splash/textFailure"), HasSubstr(named));
            // Played on, the splash never loads a bundle nor wires the game, so no progress is made to lose.
            for (int frame = 0; frame < 600; ++frame) Stage::step(playtest::Driver::kFrameSeconds);
            EXPECT_FALSE(game().node("gameLoader").get<BaseGameLoader>()->isLoadingCompleted());
            EXPECT_FALSE(GameData::instance);
            EXPECT_NE(Stage::sceneName(), "Game");
        });
    }
    options.app.dataFolder = base;
    // The folder was already empty before the lock, so this shows that the refused launch left
    // nothing behind in it.
    EXPECT_TRUE(fs::is_empty(base / "taken"));
}

TEST_F(StartUp, BundlesIgnoreCaseKeepTypesApartAndLoadOnlyOnce) {
    launch();
    EXPECT_TRUE(assetManager().getClip("click_BTN", "audio"));
    // The clip just found must not turn up when it is asked for as a text.
    EXPECT_FALSE(assetManager().getText("Click_btn", "audio"));
    EXPECT_FALSE(assetManager().getText("room", "ui"));
    EXPECT_TRUE(assetManager().getText("settings", "text"));
    // Unlike the clip above, a text is found only under its exact spelling.
    EXPECT_FALSE(assetManager().getText("Settings", "text"));

    Object asker;
    // An optional tells a callback that never ran from one that reported false; the expectation
    // below accepts only the latter.
    std::optional<bool> loaded;
    // "UI" names the bundle "ui" that is already loaded, so the request must report false instead
    // of loading it a second time. The object running the routine has to outlive the wait below.
    asker.startRoutine(AssetBundleManager::instance->loadAsset(
        "UI", 0, [](float) {}, [&](bool success) { loaded = success; }));
    game().wait(0.1f);
    EXPECT_EQ(loaded, false);
}

TEST_F(StartUp, AScriptPrintsWhatItReadsAndNamesTheLineThatFails) {
    launch();
    // The remark counts as a line, which makes the until-gone the ninth. The indentation is part
    // of the text, so leading blanks must be accepted too.
    std::istringstream script(R"(click btnAgree
        # A remark.
        play Main
        until UISceneMenu
        mode
        saved k.0.0
        text UIHud/viewDiamond
        play Equip
        until-gone UISceneMenu 0.1)");
    std::ostringstream out;
    EXPECT_THAT([&] { playtest::runScript(game(), script, out); },
                ThrowsMessage<std::runtime_error>(HasSubstr("line 9")));
    // What was read before the failing line has already been written. Only mode, saved and text
    // print anything.
    EXPECT_EQ(out.str(), "mode=Main\nk.0.0=1\nUIHud/viewDiamond=0\n");
}

TEST_F(StartUp, AScriptRefusesAModeThatTheGameWouldShowAsTheCleaningGame) {
    launch();
    std::istringstream start("click btnAgree\nplay Main\nuntil UISceneMenu\n");
    playtest::runScript(game(), start, std::cout);
    for (const std::string_view mode : {"Tinder", "BowlingIntro"}) {
        std::istringstream script("play " + std::string(mode) + "\nwait 2\n");
        EXPECT_THAT([&] { playtest::runScript(game(), script, std::cout); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("has no mode of its own")))
            << mode;
        // The refusal must come before any switch, so the game is still in the mode that the first
        // script set.
        EXPECT_EQ(currentGame, Game::Main) << mode;
    }
    // Its variants are modes of their own, and play as themselves.
    std::istringstream wash("play WashFace\nwait 2\n");
    playtest::runScript(game(), wash, std::cout);
    EXPECT_EQ(currentGame, Game::WashFace);
}

}  // namespace
}  // namespace ringlight
