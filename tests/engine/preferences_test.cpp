/*
 * Tests run real saves in a temporary folder and then look at the bytes that are left there. The
 * fixture writes a state, damages or interrupts it from outside, and opens the folder again with a
 * fresh object, so that what is read must have come from the disk. Where a process has to die or
 * change its user, a forked child does it and the parent judges the result. The later fixture
 * feeds pairs of damaged files through one routine, which compares the level gone on from, the
 * copies kept aside and the next save. A folder can be held by one open object at a time, so the
 * helpers let theirs go before they return.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/storage/side_files.h"
#include "support/temp_folder.h"

namespace ringlight {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    // The object is local, so the folder is free again when this returns and the next helper can
    // open it. The ASSERT leaves this function only; the calling test runs on.
    void store(const std::string& text) {
        Preferences preferences;
        preferences.open(folder.path());
        change(preferences, text);
        ASSERT_TRUE(preferences.flush());
    }

    /// Two keys, so that a save that is half of one state and half of another shows.
    static void change(Preferences& preferences, const std::string& text) {
        preferences.setString("g", text);
        preferences.setString("twin", text);
    }

    // Every reload also compares the two keys, so a test that looks only at the returned text
    // still fails on a mixed state. A test that damages one key alone must open the folder itself.
    std::string reload() {
        Preferences preferences;
        preferences.open(folder.path());
        EXPECT_EQ(preferences.getString("twin"), preferences.getString("g"));
        return preferences.getString("g");
    }

    // Polls for up to 1000 times 10 ms, about ten seconds, because the write happens without the
    // caller waiting for it. It is a substring search, so the text must not already be in the
    // file, or it returns true at once.
    bool reachesTheDisk(const std::string& text) {
        for (int tries = 0; tries < 1000; ++tries) {
            if (readFile(file).value_or("").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// Stores "new" in a process that is killed after that many steps. False when the write had fewer.
    bool isKilledAfter(int steps) {
        // The child gets its own copy of the memory, so its countdown and its changes do not touch
        // the parent. What both share is the folder on the disk.
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences;
            // The callback runs at each step of the write. With steps = 3, the first two calls
            // count down to 1 and the third reaches 0 and kills. SIGKILL cannot be caught, so no
            // destructor or clean-up runs after it.
            preferences.open(folder.path(), [&steps] {
                if (--steps == 0) std::raise(SIGKILL);
            });
            change(preferences, "new");
            preferences.flush();
            // Reached when the write had fewer steps than asked for. _Exit skips destructors and
            // exit handlers, and keeps the child from going on through the parent's tests.
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // True for a child ended by a signal, false for one that left through _Exit. The false is
        // what ends the loop over the steps.
        return WIFSIGNALED(status);
    }

    /// What opening the folder throws; empty when it opens. As a user who may not read files made by root, when asked.
    std::string refusal(bool asAnotherUser = false) {
        // Root may read a file whatever its permissions say, so only then is another user needed.
        // Any other user is refused by the permissions directly.
        if (!asAnotherUser || getuid() != 0) return refusalHere();
        // Hands over the folder itself, not the files in it: the child can then enter it and
        // create files, while the save still belongs to root.
        EXPECT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        // Empties the stdio buffers before the fork, so that the child does not inherit output
        // that is still waiting.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // The group has to change first: once the user id is given up, the process no longer
            // has the right to change its group.
            const bool becameNobody = setgid(kNobody) == 0 && setuid(kNobody) == 0;
            const std::string seen = becameNobody ? refusalHere() : "could not become another user";
            // The child's memory is its own, so the text goes back through the pipe. A failed
            // change of user is sent as a text too, and then shows up in the caller's comparison.
            std::ignore = write(ends[1], seen.data(), seen.size());
            std::_Exit(0);
        }
        // While the parent holds a write end open, read would never report the end of the data and
        // the loop below would hang.
        close(ends[1]);
        std::string seen;
        std::array<char, 512> chunk{};
        // Reads until the child's end is closed, and only then waits for the child. The other way
        // round, a child blocked on a full pipe would never exit.
        for (ssize_t got; (got = read(ends[0], chunk.data(), chunk.size())) > 0;) seen.append(chunk.data(), got);
        close(ends[0]);
        waitpid(child, nullptr, 0);
        return seen;
    }

    // An empty result means that the folder opened. Only std::runtime_error and what derives from
    // it counts as a refusal; another exception goes on to the caller.
    std::string refusalHere() {
        try {
            Preferences preferences;
            preferences.open(folder.path());
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    /// Each name in the folder with its text, or what it is when it is not a file.
    std::map<std::string, std::string> listing() const {
        std::map<std::string, std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const auto name = entry.path().filename().string();
            // Links are asked about first, because is_regular_file follows them: a link to a file
            // would pass for the file, and one to nothing for something that is not a file.
            if (entry.is_symlink()) {
                names[name] = "a link to " + std::filesystem::read_symlink(entry).string();
            } else {
                names[name] = entry.is_regular_file() ? readFile(entry).value_or("unreadable") : "not a file";
            }
        }
        return names;
    }

    // remove_all takes away a link itself and not what it points to, so files outside the folder
    // stay.
    void empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    }

    // Serves as both user id and group id for the child.
    static constexpr uid_t kNobody = 65534;
    // Must stay declared before the two paths below, which are built from it during construction.
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "preferences.json";
    const std::filesystem::path lastGood = folder.path() / "preferences.last-good.json";
};

/// While it lives, a write fails part of the way through, as on a disk that fills up.
class FullDisk {
public:
    // The limit holds for the whole process, so a write from another thread meets it too. With
    // SIGXFSZ ignored, a write beyond 4096 bytes returns an error; by default the signal would end
    // the test program. Only the soft limit is lowered, which lets the destructor raise it again
    // without special rights.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit little{4096, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &little);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(PreferencesTest, EveryKindOfValueSurvivesARestart) {
    Preferences preferences;
    // Neither "not" nor "yet" exists, so opening has to make both levels.
    preferences.open(folder.path() / "not" / "yet");
    preferences.setString("text", "Cửa hàng \"1\"\n");
    preferences.setInt("whole", -7);
    preferences.setFloat("real", 0.1f);
    // Set and removed before the flush, so the key must be missing after the restart, and a read
    // must give the caller's default of 4.
    preferences.setInt("gone", 1);
    preferences.remove("gone");
    ASSERT_TRUE(preferences.flush());

    preferences.open(folder.path() / "not" / "yet");
    EXPECT_EQ(preferences.getString("text"), "Cửa hàng \"1\"\n");
    EXPECT_EQ(preferences.getInt("whole"), -7);
    // Exact equality is meant: 0.1 has no exact binary form, so the written digits must lead back
    // to the very same float.
    EXPECT_EQ(preferences.getFloat("real"), 0.1f);
    EXPECT_FALSE(preferences.has("gone"));
    EXPECT_EQ(preferences.getInt("gone", 4), 4);
}

TEST_F(PreferencesTest, OnlyFinishedFramesReachTheDiskAndTheyNeedNoFlush) {
    Preferences preferences;
    preferences.open(folder.path());
    change(preferences, "finished");
    // Marks the two values as a finished state. The change after it touches "g" alone, so if it
    // reached the disk, even through close, the two keys would differ at the reload.
    preferences.endFrame();
    preferences.setString("g", "half a frame");
    EXPECT_TRUE(reachesTheDisk("finished"));
    preferences.close();
    EXPECT_EQ(reload(), "finished");
}

TEST_F(PreferencesTest, ASaveKilledAtAnyStepReloadsAsTheWholeOldOrTheWholeNewState) {
    std::vector<std::string> outcomes;
    // The comma operator puts the old state back before each attempt, since the one before may
    // have left the new state. The loop stops at the first count that the write does not reach.
    for (int steps = 1; store("old"), isKilledAfter(steps); ++steps) outcomes.push_back(reload());
    // Eight outcomes mean eight steps: killed at steps 1 to 3 the old state is found, from step 4
    // on the new one. A step added to or taken from the write changes this list, and so does
    // moving the point where the new file takes over; "old" after "new" would be a real break.
    EXPECT_THAT(outcomes, testing::ElementsAre("old", "old", "old", "new", "new", "new", "new", "new"));
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndTheWriteIsTriedAgain) {
    store("old");
    const auto before = readFile(file);
    // Far above the 4096 bytes that FullDisk lets through, so the write fails after it has begun
    // and not at its start.
    const std::string large(10'000, 'n');
    Preferences preferences;
    preferences.open(folder.path());
    change(preferences, large);
    {
        testing::internal::CaptureStderr();
        const FullDisk full;
        EXPECT_FALSE(preferences.flush());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("preferences.json"));
        EXPECT_EQ(readFile(file), before);
    }
    // The limit is gone at the end of the block above and nothing is set or flushed since, so the
    // text can arrive only by a retry that the object makes itself.
    EXPECT_TRUE(reachesTheDisk(large));
    preferences.close();
    EXPECT_EQ(reload(), large);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheLastGoodOneUsed) {
    store("good");
    const std::vector<std::string> damage{"{\"g\": \"cut sh", "", "[1, 2]"};
    for (const std::string& text : damage) {
        // The temporary stream is closed at the end of the statement, so the damage is on the disk
        // before the reload. The last entry is valid JSON but an array, which counts as unreadable
        // just like text that is cut off.
        std::ofstream(file) << text;
        EXPECT_EQ(reload(), "good");
    }
    for (std::size_t i = 0; i < damage.size(); ++i) {
        // Numbers start at 1 and go up with each file set aside, so damage[0] is expected in
        // preferences.unreadable-1.json and no earlier copy is overwritten.
        EXPECT_EQ(readFile(folder.path() / fmt::format("preferences.unreadable-{}.json", i + 1)), damage[i]);
    }
}

TEST_F(PreferencesTest, ADamagedFileIsKeptUnderANameThatNothingHoldsNotEvenALinkToNothing) {
    store("good");
    // Without the fallback, the damaged file is the one source left, and its readable values have
    // to be used.
    std::filesystem::remove(lastGood);
    std::string damaged = readFile(file).value();
    // Turns each "good" into "gooe". A changed place no longer matches, so the search moves on and
    // ends. Both keys change alike, which keeps the comparison in reload true, and the text stays
    // valid JSON that fails its check.
    for (auto at = damaged.find("good"); at != std::string::npos; at = damaged.find("good")) damaged[at + 3] = 'e';
    std::ofstream(file) << damaged;
    const auto taken = folder.path() / "preferences.damaged-1.json";
    // A plain exists() follows the link and reports the name as free; a write to it would then
    // create gone.json. The link must stay as it is, and the copy goes to number 2.
    std::filesystem::create_symlink("gone.json", taken);
    EXPECT_EQ(reload(), "gooe");
    EXPECT_EQ(std::filesystem::read_symlink(taken), "gone.json");
    EXPECT_EQ(readFile(folder.path() / "preferences.damaged-2.json"), damaged);
}

TEST_F(PreferencesTest, AValueOfTheWrongKindReadsAsItsDefaultAndTheFileIsCopied) {
    // "huge" is the largest unsigned 64-bit number; cut down to an int it would read as -1.
    const std::string damaged =
        R"({"rate": "yes", "list": [1], "kept": 2, "huge": 18446744073709551615, "far": -1e300})";
    std::ofstream(file) << damaged;
    testing::internal::CaptureStderr();
    Preferences preferences;
    preferences.open(folder.path());
    EXPECT_EQ(preferences.getInt("rate", 5), 5);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("\"rate\""), HasSubstr("\"list\"")));

    // The same key has been complained of already, so a second read must print nothing. Otherwise
    // a value read in every frame would flood the output.
    testing::internal::CaptureStderr();
    preferences.getInt("rate");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(preferences.getInt("kept"), 2);
    // Numbers too large for their reader are damage too, not a value that has wrapped round.
    EXPECT_EQ(preferences.getInt("huge", 5), 5);
    // -1e300 lies far outside the range of a float, which ends near 3.4e38 on either side, so the
    // default of 1.5 comes back and not an infinity.
    EXPECT_EQ(preferences.getFloat("far", 1.5f), 1.5f);
    EXPECT_EQ(readFile(folder.path() / "preferences.damaged-1.json"), damaged);
}

TEST_F(PreferencesTest, AFileThatIsThereButCannotBeReadIsLeftAsItIsAndTheGameStops) {
    namespace fs = std::filesystem;
    // The damage runs after a good save has been stored. Each text in said must occur in the
    // message of the refusal, so that it names the file at fault and the reason.
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::vector<std::string> said;
        bool asAnotherUser = false;
    };
    const Case cases[]{
        {"a file its user may not read",
         [&] { fs::permissions(file, fs::perms::none); },
         {"preferences.json", "Permission denied"},
         true},
        {"a folder in its place",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         },
         {"preferences.json", "Is a directory"}},
        {"a link to a file that is gone",
         [&] {
             fs::remove(file);
             fs::create_symlink("gone.json", file);
         },
         {"preferences.json", "gone.json", "No such file"}},
        {"a damaged file whose fallback cannot be read",
         [&] {
             std::ofstream(file) << "{\"g\": \"cut sh";
             fs::remove(lastGood);
             fs::create_directory(lastGood);
         },
         {"preferences.last-good.json", "Is a directory"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The case before may have left a folder or a link where the save belongs, and the store
        // below could not get past that.
        empty();
        store("good");
        each.damage();
        // Taken after the damage and compared after the refusal: opening must not move, rewrite or
        // add anything when it gives up.
        const auto before = listing();
        const std::string said = refusal(each.asAnotherUser);
        for (const std::string& part : each.said) EXPECT_THAT(said, HasSubstr(part));
        EXPECT_THAT(said, HasSubstr("left as it is"));
        EXPECT_EQ(listing(), before);
    }
}

TEST_F(PreferencesTest, ARepeatedKeyOrContentThatFailsItsCheckIsDamageAndTheLastGoodFileIsUsed) {
    store("good");
    const std::string written = readFile(file).value();
    // Works on a fresh copy of the good text each time, so the damages do not add up. If the text
    // to replace is not found, replace throws and the test fails, so a changed file format cannot
    // go unnoticed.
    const auto changed = [&written](std::string_view from, std::string_view to) {
        std::string text = written;
        return text.replace(text.find(from), from.size(), to);
    };
    // In turn: "g" a second time at the end of the object, one letter of a value changed, and one
    // digit too many in the check itself. All three are valid JSON, so parsing alone does not find
    // them.
    const std::vector<std::string> damage{
        // The later one is what a lenient reader would keep.
        changed("\n}", ",\n  \"g\": \"\"\n}"),
        changed(R"("g": "good")", R"("g": "gooe")"),
        changed(R"("fnv1a": ")", R"("fnv1a": "0)"),
    };
    // Unlike reload, this flushes, since the checks below expect the recovered state to be back in
    // the main file, byte for byte.
    const auto recovered = [&] {
        Preferences preferences;
        preferences.open(folder.path());
        EXPECT_TRUE(preferences.flush());
        return preferences.getString("g");
    };
    for (std::size_t i = 0; i < damage.size(); ++i) {
        std::ofstream(file) << damage[i];
        testing::internal::CaptureStderr();
        EXPECT_EQ(recovered(), "good");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("last good save"));
        EXPECT_EQ(readFile(folder.path() / fmt::format("preferences.damaged-{}.json", i + 1)), damage[i]);
        // The fallback never takes in the damage: it still holds the save it held, and so does the file again.
        EXPECT_EQ(readFile(lastGood), written);
        EXPECT_EQ(readFile(file), written);
    }

    // With neither passing, what can be read of the file is gone on from, and both are kept.
    std::ofstream(file) << damage[1];
    std::ofstream(lastGood) << damage[2];
    {
        // Opened here and not through reload, which would fail: the damage changed "g" and left
        // "twin" as it was.
        Preferences preferences;
        preferences.open(folder.path());
        EXPECT_EQ(preferences.getString("g"), "gooe");
        EXPECT_EQ(preferences.getString("twin"), "good");
    }
    // The loop used up the names 1 to 3. Numbering goes on from there, with the last good copy
    // kept before the file.
    EXPECT_EQ(readFile(folder.path() / "preferences.damaged-4.json"), damage[2]);
    EXPECT_EQ(readFile(folder.path() / "preferences.damaged-5.json"), damage[1]);

    // As older versions wrote it.
    std::ofstream(file) << R"({"g": "unchecked", "twin": "unchecked"})";
    EXPECT_EQ(reload(), "unchecked");
}

TEST_F(PreferencesTest, ALinkedFileIsReadAndWrittenThroughItsLink) {
    const TempFolder elsewhere;
    const auto target = elsewhere.path() / "mine.json";
    store("old");
    std::filesystem::rename(file, target);
    // The link is relative, so it has to be resolved from the folder that holds it and not from
    // the working directory.
    std::filesystem::create_symlink(std::filesystem::relative(target, folder.path()), file);
    EXPECT_EQ(reload(), "old");
    store("new");
    // Renaming a new file onto this name would replace the link and leave the target old. The
    // write has to replace the target instead.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_THAT(readFile(target).value_or(""), HasSubstr(R"("g": "new")"));
    EXPECT_EQ(reload(), "new");
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrCannotBeMadeIsRefused) {
    Preferences first;
    Preferences second;
    first.open(folder.path());
    // Both objects live in one process, so the hold on the folder must tell objects apart and not
    // just processes.
    EXPECT_THAT([&] { second.open(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));

    // A plain file stands where a parent folder is needed, so the folder cannot be made, and the
    // message must name the path.
    std::ofstream(folder.path() / "file") << "in the way";
    EXPECT_THAT([&] { second.open(folder.path() / "file" / "data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("file/data")));

    first.close();
    EXPECT_NO_THROW(second.open(folder.path()));
}

TEST_F(PreferencesTest, NoFileBesideTheSaveIsWrittenInAFolderThatAnotherCopyHasTaken) {
    // As a player may type it, and beside another folder in use.
    Preferences mine;
    mine.open(folder.path().string() + "/mine/");
    const TempFolder elsewhere;
    Preferences other;
    other.open(elsewhere.path());
    // Takes the folder away from under the open object. The lock below then holds a new folder of
    // the same name, as another running copy would.
    std::filesystem::remove_all(folder.path() / "mine");
    const FolderLock otherCopy(folder.path() / "mine");

    const auto beside = folder.path() / "mine" / "notifications.json";
    // The folder's current holder decides, so the callback must not run. That a second Preferences
    // holds a different folder must not count as permission.
    EXPECT_FALSE(SideFiles::write(beside, [&] { writeFileAtomically(beside, "[]"); }));
    EXPECT_FALSE(std::filesystem::exists(beside));
    EXPECT_THAT(SideFiles::failing(), testing::IsEmpty()) << "the window tells of the folder instead";
}

/// As a game measures a copy: by its level. A value "torn" is damage that only the game's own readers can see.
CopyReading byLevel(const PreferenceValues& values) {
    const auto level = values.find("level");
    // A level that is missing or is no whole number gives an empty progress list, which is
    // different from a level of 0.
    const auto* whole = level == values.end() ? nullptr : std::get_if<std::int64_t>(&level->second);
    return {.progress = whole ? std::vector<std::int64_t>{*whole} : std::vector<std::int64_t>{},
            .damaged = values.contains("torn")};
}

std::string checked(std::int64_t level) {
    return writePreferences({{"level", level}, {"language", "eng"}});
}

std::string unchecked(const nlohmann::json& values) {
    return values.dump(2);
}

// When the text is not found, the result says so and is no valid save. The case that uses it then
// fails with the reason in its output, rather than testing an undamaged file.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    return at == std::string::npos ? "not found: " + std::string(from) : text.replace(at, from.size(), to);
}

/// As the release before the current form of the check reads and writes a file: it keeps every text and number,
/// the check among them, drops every other value, and writes the rest anew with its level changed.
std::string playedByAnOlderRelease(const std::string& text, std::int64_t level) {
    const nlohmann::json read = nlohmann::json::parse(text);
    nlohmann::json kept = nlohmann::json::object();
    for (const auto& [key, value] : read.items()) {
        if (value.is_string() || value.is_number()) kept[key] = value;
    }
    // Changing the level after the old check was copied makes that check stale. Made from a save
    // of level 5 and played to 20, the file carries the check for 5.
    kept["level"] = level;
    return kept.dump(2);
}

class ChoosingACopy : public PreferencesTest {
protected:
    struct Case {
        const char* what;
        std::string file;
        std::string lastGood;
        std::optional<std::int64_t> level;
        /// Which of the two files are damaged, and so kept aside.
        bool fileKept = true;
        bool lastGoodKept = true;
    };

    /// Opens the folder as the case left it, and checks what was gone on from, what was kept aside, and that what is
    /// written from it passes its check.
    void expect(const Case& each) {
        SCOPED_TRACE(each.what);
        empty();
        // A text left empty in the case means that this file does not exist at all.
        if (!each.file.empty()) std::ofstream(file) << each.file;
        if (!each.lastGood.empty()) std::ofstream(lastGood) << each.lastGood;
        Preferences preferences;
        preferences.open(folder.path(), {}, byLevel);
        const auto level = [&] {
            // Tells a level that is absent from one that is 0, which getInt alone would not.
            return preferences.has("level") ? std::optional(std::int64_t{preferences.getInt("level")}) : std::nullopt;
        };
        EXPECT_EQ(level(), each.level);
        const bool damaged = each.fileKept || each.lastGoodKept;
        EXPECT_EQ(preferences.damageFound(), damaged);
        // Starting afresh means damage and no level recovered. A folder without damage must not
        // report it.
        EXPECT_EQ(preferences.startedAfresh(), damaged && !each.level);
        // A multiset, because the order and the numbers of the kept files do not matter but their
        // count does: when both files hold the same damaged text, two copies are expected.
        std::multiset<std::string> kept;
        std::multiset<std::string> damagedTexts;
        for (const auto& [name, text] : listing()) {
            if (name.starts_with("preferences.damaged-") || name.starts_with("preferences.unreadable-"))
                kept.insert(text);
        }
        if (each.fileKept) damagedTexts.insert(each.file);
        if (each.lastGoodKept) damagedTexts.insert(each.lastGood);
        EXPECT_EQ(kept, damagedTexts);

        // A new key gives the flush something to write. The second opening then shows that the
        // recovered state was saved with a valid check and that the earlier damage is not reported
        // again.
        preferences.setString("played", "on");
        ASSERT_TRUE(preferences.flush());
        preferences.open(folder.path(), {}, byLevel);
        EXPECT_FALSE(preferences.damageFound()) << "what was written from it is whole";
        EXPECT_EQ(level(), each.level);
        EXPECT_EQ(preferences.getString("played"), "on");
    }
};

TEST_F(ChoosingACopy, WithNeitherPassingItsCheckPlayGoesOnFromTheOneThatHoldsMoreAndBothAreKept) {
    // The first checked versions wrote the check as a plain text.
    const std::string asFirstChecked = replaced(replaced(checked(5), R"({
    "fnv1a": )",
                                                         ""),
                                                "\"\n  }", "\"");
    // The replacements above strip the inner object, so that the check stands as a plain text
    // beside its key. If one of them found nothing, this stops the test before the cases build on
    // it.
    ASSERT_THAT(asFirstChecked, HasSubstr(R"("checksum": ")"));
    // The higher level wins, whichever file holds it: 20 against 19 takes the file, 18 against 19
    // the last good copy. Without a readable level in either, the result is nullopt.
    const Case cases[]{
        {"a byte changed in each, the file ahead", replaced(checked(20), "eng", "enf"),
         replaced(checked(19), "eng", "fng"), 20},
        {"a byte changed in each, the last good copy ahead", replaced(checked(18), "eng", "enf"),
         replaced(checked(19), "eng", "fng"), 19},
        {"a byte changed in the file, with no last good copy", replaced(checked(20), "eng", "enf"), "", 20, true,
         false},
        {"the language edited in both", replaced(checked(20), "eng", "vie"), replaced(checked(20), "eng", "vie"), 20},
        {"both written anew, with their check, by a release that keeps it as a plain value",
         playedByAnOlderRelease(asFirstChecked, 20), playedByAnOlderRelease(asFirstChecked, 20), 20},
        {"a first checked save, whole", asFirstChecked, "", 5, false, false},
        {"a file cut short, with no last good copy", checked(20).substr(0, checked(20).size() - 3), "", 20, true,
         false},
        {"a byte that is no UTF-8 in each", replaced(checked(20), "eng", "en\xe7"),
         replaced(checked(20), "eng", "\xffng"), 20},
        {"both unreadable", "level 20", "[]", std::nullopt},
        {"the file unreadable, the last good copy without progress", "level 20",
         replaced(writePreferences({{"language", "vie"}}), "vie", "vif"), std::nullopt},
    };
    for (const Case& each : cases) expect(each);
}

TEST_F(ChoosingACopy, AFileWithoutItsCheckBesideACheckedCopyOrFoundDamagedByItsOwnerIsDamage) {
    const nlohmann::json beforeTheCheck{{"level", 20}, {"language", "eng"}};
    nlohmann::json withoutItsCheck = nlohmann::json::parse(checked(20));
    withoutItsCheck.erase(kPreferenceCheckKey);
    withoutItsCheck["level"] = 0;
    nlohmann::json torn = beforeTheCheck;
    torn["torn"] = "yes";
    torn["level"] = 1;
    // A checked copy beats a file without a check even when that file is ahead: 20 unchecked
    // against 19 checked gives 19. Without a checked copy beside it, the unchecked file is
    // accepted unless the game's reader calls it damaged. If both are torn, play still goes on,
    // from level 1.
    const Case cases[]{
        {"the check taken out, and the level with it", unchecked(withoutItsCheck), checked(20), 20, true, false},
        {"the check's name changed by one byte", replaced(replaced(checked(20), "checksum", "checksuM"), ": 20", ": 2"),
         checked(20), 20, true, false},
        {"the file before the check, beside a checked copy", unchecked(beforeTheCheck), checked(19), 19, true, false},
        {"the file before the check, found damaged by its owner", unchecked(torn), unchecked(beforeTheCheck), 20, true,
         false},
        {"both before the check, both found damaged", unchecked(torn), unchecked(torn), 1},
        {"both before the check, the file whole", unchecked(beforeTheCheck), unchecked(torn), 20, false, true},
        {"the file alone before the check", unchecked(beforeTheCheck), "", 20, false, false},
    };
    for (const Case& each : cases) expect(each);
}

TEST_F(ChoosingACopy, ALastGoodCopyLeftBehindByItsFailedWritesIsWeighedAgainstTheDamagedFile) {
    // Passing the check does not win by itself here: a damaged file at 20 is preferred to a whole
    // copy at 19, but one whose level was cut to 2 is not. In the last case both hold 20, so the
    // level cannot tell which was taken.
    const Case cases[]{
        {"a byte changed in the file, the last good copy some writes behind", replaced(checked(20), "eng", "enf"),
         checked(19), 20, true, false},
        {"the level cut in the file, the last good copy some writes behind", replaced(checked(20), ": 20", ": 2"),
         checked(19), 19, true, false},
        {"a byte of the file's check changed, the last good copy written with it",
         replaced(checked(20), R"("fnv1a": ")", R"("fnv1a": "0)"), checked(20), 20, true, false},
    };
    for (const Case& each : cases) expect(each);
}

TEST_F(PreferencesTest, WhatIsSetReadsBackTheSameAfterARestartOrIsRefused) {
    Preferences preferences;
    preferences.open(folder.path());
    preferences.setFloat("rate", 0.5f);
    // JSON has no form for either value. Each attempt must leave the 0.5 set before it in place.
    for (const float notANumber : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        preferences.setFloat("rate", notANumber);
    }
    preferences.setString(std::string(kPreferenceCheckKey), "mine");
    // A cut sequence, a lone continuation byte and an overlong form.
    preferences.setString("name", "Linh caf\xc3 \x80 \xc0\xaf");
    // Read before the flush, so any cleaning of the text must already show in memory, not first
    // after a restart. The reserved key may not appear to be stored now and be gone later.
    const PreferenceValues held{{"rate", preferences.getFloat("rate")},
                                {"name", preferences.getString("name")},
                                {"check", std::int64_t{preferences.has(kPreferenceCheckKey)}}};
    ASSERT_TRUE(preferences.flush());

    preferences.open(folder.path());
    EXPECT_FALSE(preferences.damageFound());
    EXPECT_EQ(held, (PreferenceValues{{"rate", preferences.getFloat("rate")},
                                      {"name", preferences.getString("name")},
                                      {"check", std::int64_t{preferences.has(kPreferenceCheckKey)}}}));
    EXPECT_EQ(preferences.getFloat("rate"), 0.5f);
    // Pins only the readable start; what takes the place of the broken bytes is left open.
    EXPECT_THAT(preferences.getString("name"), testing::StartsWith("Linh caf"));
}

TEST_F(PreferencesTest, AFileNestedFarDeeperThanAnySaveIsDamageAndNoCrash) {
    store("good");
    constexpr int kDepth = 100'000;
    // A reader that calls itself for each level would need 100,000 nested calls here and could run
    // out of stack. The brackets are balanced, so depth is the one thing wrong with the nesting.
    std::ofstream(file) << R"({"checksum": "0", "g": )" << std::string(kDepth, '[') << std::string(kDepth, ']') << "}";
    EXPECT_EQ(reload(), "good");
    EXPECT_THAT(readFile(folder.path() / "preferences.damaged-1.json").value_or(""), HasSubstr("[[[[[[[["));
}

}  // namespace
}  // namespace ringlight
