// Saving when the disk or the folder lets the game down: the game plays on, says so in the window for as long as it
// cannot save, and saves again as soon as it can.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/preference_text.h"
#include "engine/storage/preferences.h"
#include "engine/storage/side_files.h"
#include "platform/platform.h"
#include "play/hub_fixture.h"
#include "support/named_pipe.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Saving = HubPlay;

constexpr std::string_view kNotice = "SavingNotice/viewNotice";

/// While it lives no file can grow, as on a full disk, and standard error is a full device too.
class FullDisk {
public:
    FullDisk() : standardError_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ::dup2(full, STDERR_FILENO);
        ::close(full);
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        ::dup2(standardError_, STDERR_FILENO);
        ::close(standardError_);
        std::clearerr(stderr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    int standardError_;
    rlimit before_{};
};

/// The progress in the folder's save, as another run would load it.
std::string progressOnDisk(const fs::path& folder, std::string_view name = "preferences.json") {
    const auto json = nlohmann::json::parse(readFile(folder / name).value_or("{}"));
    return json.value("g", "");
}

TEST_F(Saving, OnAFullDiskTheGamePlaysOnSaysSoInTheWindowAndSavesOnceItCan) {
    auto full = std::make_optional<FullDisk>();
    launch();
    player(5, 1'000, 0);
    openHub();
    game().click("UISceneMenu/btnStartLiveStream");
    game().untilMode(Game::LiveStream);
    game().wait(3);
    EXPECT_FALSE(Preferences::instance().flush());
    game().frame();
    EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("can't be saved right now"));

    full.reset();
    EXPECT_TRUE(Preferences::instance().flush());
    game().untilGone(kNotice);
    EXPECT_EQ(progressOnDisk(options.app.dataFolder), Preferences::instance().getString("g"));
}

TEST_F(Saving, AFileBesideTheSaveWrittenAgainBeforeTheWindowCouldTellOfItIsNotTold) {
    launch();
    player(5, 1'000, 0);
    openHub();
    const fs::path analytics = options.app.dataFolder / "analytics.jsonl";
    {
        const FullDisk full;
        wallet().add(Money, 250);
        EXPECT_FALSE(Preferences::instance().flush());
        Platform::analytics->logEvent("while_the_disk_is_full", {});
        ASSERT_THAT(SideFiles::failing(), Contains(analytics));
        game().frame();
        EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("can't be saved right now"));
    }
    Platform::analytics->logEvent("once_the_disk_is_freed", {});
    ASSERT_THAT(SideFiles::failing(), Not(Contains(analytics)));
    EXPECT_TRUE(Preferences::instance().flush());
    EXPECT_FALSE(game().waitFor(
        [&] { return game().sees(kNotice) && game().text("SavingNotice/textNotice").starts_with("analytics.jsonl"); },
        10));
}

TEST_F(Saving, AFolderRemovedDuringPlayIsMadeAgainWithTheProgress) {
    launch();
    player(5, 1'000, 0);
    openHub();
    fs::remove_all(options.app.dataFolder);
    wallet().add(Money, 250);
    EXPECT_TRUE(Preferences::instance().flush());
    game().frame();
    EXPECT_FALSE(game().sees(kNotice));
    EXPECT_EQ(progressOnDisk(options.app.dataFolder), Preferences::instance().getString("g"));
}

TEST_F(Saving, AFolderTakenByAnotherCopyWhileItWasGoneIsToldAndNoLongerWritten) {
    launch();
    player(5, 1'000, 0);
    openHub();
    fs::remove_all(options.app.dataFolder);
    const FolderLock otherCopy(options.app.dataFolder);
    wallet().add(Money, 250);
    EXPECT_FALSE(Preferences::instance().flush());
    game().frame();
    EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("Another copy of the game has taken"));
    // The files beside the save are the other copy's now, as much as the save.
    Platform::analytics->logEvent("after_the_folder_was_taken", {});
    Platform::notifications->cancelAll();
    game().wait(1);
    EXPECT_TRUE(fs::is_empty(options.app.dataFolder));
    EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("Another copy of the game has taken"));
}

TEST_F(Saving, AFileBesideTheSaveThatCannotBeWrittenIsToldAsItselfAndThePlayAndTheSavingGoOn) {
    const fs::path base = options.app.dataFolder;
    struct Case {
        std::string file;
        /// Where the file links to a pipe instead of being one.
        bool linked = false;
        /// A file that the game reads when it is there, so that it is put in its place during play.
        bool duringPlay = false;
        /// A file that nothing reads or writes now, so that nothing is told.
        bool told = true;
    };
    const std::vector<Case> cases{
        {.file = "analytics.jsonl"},
        {.file = "notifications.json", .linked = true},
        {.file = "preferences.last-good.json", .duringPlay = true},
        {.file = "preferences.json.tmp", .told = false},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.file);
        options.app.dataFolder = base / odd.file;
        fs::create_directory(options.app.dataFolder);
        const fs::path file = options.app.dataFolder / odd.file;
        std::optional<NamedPipe> pipe;
        const auto putInPlace = [&] {
            fs::remove(file);
            pipe.emplace(odd.linked ? base / (odd.file + ".pipe") : file);
            if (odd.linked) fs::create_symlink(pipe->path(), file);
        };

        if (!odd.duringPlay) putInPlace();
        launch();
        player(5, 1'000, 0);
        openHub();
        if (odd.duringPlay) putInPlace();
        wallet().add(Money, 250);
        EXPECT_TRUE(Preferences::instance().flush());
        const auto toldOfIt = [&] {
            return game().sees(kNotice) && game().text("SavingNotice/textNotice").starts_with(odd.file);
        };
        EXPECT_EQ(game().waitFor(toldOfIt, 10), odd.told);
        if (odd.told && game().sees(kNotice)) {
            EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("Your progress is safe"));
        }
        EXPECT_FALSE(Preferences::instance().isFailing());
        EXPECT_EQ(progressOnDisk(options.app.dataFolder), Preferences::instance().getString("g"));
        EXPECT_EQ(pipe->received(), "");
        EXPECT_TRUE(pipe->isThere());
    }
    // So that the whole of it goes with the test.
    options.app.dataFolder = base;
}

TEST_F(Saving, DamageFoundInTheSaveIsToldInTheWindowAWhileAndThePlayGoesOnFromTheLastGoodCopy) {
    inEarlierRun([this] {
        launch();
        player(7, 4'321, 0);
        openHub();
    });
    // One byte of the progress changed on the disk, behind the check that the game wrote beside it.
    const fs::path file = options.app.dataFolder / "preferences.json";
    std::string text = readFile(file).value();
    const auto level = text.find("k.0.0;7;");
    ASSERT_NE(level, std::string::npos);
    text[level + 6] = '9';
    writeFileAtomically(file, text);

    launch();
    game().frame();
    EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("Part of your save was damaged"));
    EXPECT_EQ(user().level(), 7);
    EXPECT_EQ(wallet().get(Money), 4'321);
    game().untilGone(kNotice);
    // Longer than the notice stays up, so that had it been told again, it would be seen now.
    game().wait(8);
    EXPECT_FALSE(game().sees(kNotice)) << "it is told once";
}

/// The two files as the release before the current form of the check leaves them once it has played on them: it keeps
/// every text and number, drops any other value, and writes the rest anew, the same into both.
void playedByTheReleaseBefore(const fs::path& folder, const std::function<void(std::string& save)>& play) {
    const auto read = nlohmann::json::parse(readFile(folder / "preferences.json").value());
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, value] : read.items()) {
        if (value.is_string() || value.is_number()) kept[key] = value;
    }
    std::string save = kept["g"];
    play(save);
    kept["g"] = save;
    for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
        writeFileAtomically(folder / name, kept.dump(2) + '\n');
    }
}

TEST_F(Saving, ASaveFromHerePlayedByTheReleaseBeforeComesBackWithItsProgress) {
    inEarlierRun([this] {
        launch();
        player(20, 5'095, 40, 108'876);
        openHub();
    });
    playedByTheReleaseBefore(options.app.dataFolder, [](std::string& save) {
        save.replace(save.find("k.1;108876,5095,"), 16, "k.1;108876,6000,");
    });

    launch();
    EXPECT_EQ(user().level(), 20);
    EXPECT_EQ(wallet().get(Money), 6'000);
    EXPECT_EQ(wallet().get(Sub), 108'876);
    EXPECT_FALSE(Preferences::instance().damageFound());
}

class SavingBeforeTheCheck : public Saving {
protected:
    /// A player some way in, her save as a release without the check wrote it, with one typo in the file proper.
    void typed(std::string_view from, std::string_view to) {
        inEarlierRun([this] {
            launch();
            player(20, 5'095, 40, 108'876);
            openHub();
        });
        for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
            auto unchecked = nlohmann::json::parse(readFile(options.app.dataFolder / name).value());
            unchecked.erase(kPreferenceCheckKey);
            writeFileAtomically(options.app.dataFolder / name, unchecked.dump(2));
        }
        const fs::path file = options.app.dataFolder / "preferences.json";
        std::string text = readFile(file).value();
        text.replace(text.find(from), from.size(), to);
        writeFileAtomically(file, text);
    }

    void expectTheProgressKeptInBothCopies() {
        launch();
        finishSplash();
        EXPECT_EQ(user().level(), 20);
        EXPECT_EQ(wallet().get(Sub), 108'876);
        EXPECT_EQ(wallet().get(Money), 5'095);
        EXPECT_EQ(wallet().get(Diamond), 40);
        ASSERT_TRUE(Preferences::instance().flush());
        for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
            EXPECT_THAT(progressOnDisk(options.app.dataFolder, name), HasSubstr("k.1;108876,5095,40"));
        }
        EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("goes on from what it could read"));
    }
};

TEST_F(SavingBeforeTheCheck, ACommaTypedAsAPointGoesOnFromTheOtherCopyWhichKeepsItsProgress) {
    typed("k.1;108876,", "k.1;108876.");
    expectTheProgressKeptInBothCopies();
}

TEST_F(SavingBeforeTheCheck, ASeparatorLostGoesOnFromTheOtherCopyWhichKeepsItsProgress) {
    typed("k.0.0;20;", "k.0.0;20");
    expectTheProgressKeptInBothCopies();
}

TEST_F(Saving, ASaveOfWhichNothingCanBeReadStartsANewGameAndTheWindowSaysSo) {
    for (const char* name : {"preferences.json", "preferences.last-good.json"}) {
        writeFileAtomically(options.app.dataFolder / name, "{\"g\": \"k.0.0;20;");
    }
    launch();
    game().frame();
    EXPECT_THAT(game().text("SavingNotice/textNotice"), HasSubstr("could not be read, so a new game begins"));
    EXPECT_EQ(user().level(), 1);
    EXPECT_TRUE(fs::exists(options.app.dataFolder / "preferences.unreadable-2.json"));
}

}  // namespace
}  // namespace ringlight
