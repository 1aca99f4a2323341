// The files layer under the save and the files beside it: only regular files are read or written, a write lasts and
// keeps the file as the player set it up, and a folder has one copy of the game at a time.
#include "engine/storage/files.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <thread>

#include "engine/storage/preferences.h"
#include "support/named_pipe.h"
#include "support/temp_folder.h"

namespace {

/// Set while a test makes the syncing of a folder fail, with this error.
int folderSyncError = 0;

}  // namespace

/// Stands in for the system's own, so that a test can make the disk refuse to sync a folder, as a failing disk does.
extern "C" int fsync(int fd) {
    static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (folderSyncError != 0 && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = folderSyncError;
        return -1;
    }
    return systemFsync(fd);
}

namespace ringlight {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    TempFolder folder;
    const fs::path file = folder.path() / "notifications.json";
};

mode_t modeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
    return status.st_mode;
}

TEST_F(Files, OnlyRegularFilesAreReadOrWrittenAndWhatIsRefusedIsNamedAndLeftAsItIs) {
    const NamedPipe pipe(folder.path() / "pipe");
    const fs::path device = folder.path() / "device";
    const bool canMakeDevices = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    fs::create_directory(folder.path() / "folder");

    struct Case {
        std::string name;
        std::function<void()> makeIt;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"a pipe", [&] { fs::rename(pipe.path(), file); }, "named pipe, not a regular file"},
        {"a link to a pipe", [&] { fs::create_symlink(pipe.path(), file); }, "which links to " + pipe.path().string()},
        {"a link to a device", [&] { fs::create_symlink(device, file); }, "a device, not a regular file"},
        {"a folder", [&] { fs::create_symlink(folder.path() / "folder", file); }, "Is a directory"},
    };
    for (const Case& odd : cases) {
        SCOPED_TRACE(odd.name);
        if (odd.name.ends_with("device") && !canMakeDevices) continue;
        odd.makeIt();
        const mode_t before = modeOf(file);
        const auto refused = ThrowsMessage<std::system_error>(AllOf(HasSubstr(file.string()), HasSubstr(odd.reason)));
        EXPECT_THAT([&] { readIfPresent(file); }, refused);
        EXPECT_THAT([&] { writeFileAtomically(file, "[]\n"); }, refused);
        EXPECT_THAT([&] { appendToFile(file, "{}\n"); }, refused);

        EXPECT_EQ(modeOf(file), before);
        if (canMakeDevices) {
            EXPECT_TRUE(S_ISCHR(modeOf(device))) << "the device was replaced";
        }
        EXPECT_EQ(pipe.received(), "");
        if (fs::is_fifo(file) && !fs::is_symlink(file)) fs::rename(file, pipe.path());
        fs::remove(file);
        EXPECT_TRUE(pipe.isThere());
    }
}

TEST_F(Files, AWriteKeepsTheModeOfTheFileOrOfWhatItLinksTo) {
    const fs::path target = folder.path() / "mine.json";
    writeFileAtomically(target, "{}");
    ::chmod(target.c_str(), 0600);
    fs::create_symlink(target, file);

    writeFileAtomically(file, "[1]");
    writeFileAtomically(target, "[2]");
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(modeOf(target) & 0777, 0600);
    EXPECT_EQ(readFile(file), "[2]");

    const mode_t mask = ::umask(0);
    ::umask(mask);
    const fs::path fresh = folder.path() / "fresh.json";
    writeFileAtomically(fresh, "{}");
    EXPECT_EQ(modeOf(fresh) & 0777, 0644 & ~mask);
}

TEST_F(Files, EachWriteHasATemporaryFileOfItsOwn) {
    // The name that every write used to share, taken by something that is not a file.
    const NamedPipe inTheWay(file.string() + ".tmp");
    EXPECT_NO_THROW(writeFileAtomically(file, "[]"));
    EXPECT_EQ(inTheWay.received(), "");

    // Two writers of the one file at once, as two copies of the game on one folder would be: neither trips the other.
    const auto writeOften = [this](char mark) {
        for (int time = 0; time < 200; ++time) writeFileAtomically(file, std::string(1000, mark));
    };
    std::exception_ptr failure;
    std::thread other([&] {
        try {
            writeOften('b');
        } catch (...) {
            failure = std::current_exception();
        }
    });
    EXPECT_NO_THROW(writeOften('a'));
    other.join();
    EXPECT_FALSE(failure) << "the other writer failed";
    const std::string last = readFile(file).value();
    EXPECT_TRUE(last == std::string(1000, 'a') || last == std::string(1000, 'b')) << last;

    // What a write cut short left goes once the folder is locked; other files stay.
    const fs::path left = folder.path() / "preferences.json.4242-7.tmp";
    writeFileAtomically(left, "cut short");
    writeFileAtomically(folder.path() / "notes.tmp", "mine");
    const FolderLock lock(folder.path());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(folder.path() / "notes.tmp"));
    EXPECT_TRUE(inTheWay.isThere());
}

TEST_F(Files, AWriteWhoseFolderCannotBeSyncedHasFailedUnlessTheFileSystemCannotSyncFolders) {
    for (const int error : {EIO, EINVAL}) {
        folderSyncError = error;
        const auto write = [this] { writeFileAtomically(file, "[]"); };
        if (error == EIO) {
            EXPECT_THAT(write, ThrowsMessage<std::system_error>(HasSubstr(file.string())));
        } else {
            EXPECT_NO_THROW(write());
        }
        folderSyncError = 0;
    }
}

TEST_F(Files, AFolderMadeAgainDuringPlayIsLockedAgainAndACopyThatLostItWritesThereNoMore) {
    const fs::path data = folder.path() / "data";
    const auto progressOnDisk = [&] { return readFile(data / "preferences.json").value_or(""); };
    Preferences first;
    first.open(data);

    // Made again by the first copy's next write: a second copy is refused.
    fs::remove_all(data);
    first.setString("g", "first");
    EXPECT_TRUE(first.flush());
    Preferences second;
    EXPECT_THAT([&] { second.open(data); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));

    // Made again by a second copy, started while it was gone: the first stops writing, and says so.
    fs::remove_all(data);
    second.open(data);
    second.setString("g", "second");
    EXPECT_TRUE(second.flush());
    first.setString("g", "first again");
    EXPECT_FALSE(first.flush());
    EXPECT_TRUE(first.isFolderTaken());
    EXPECT_THAT(progressOnDisk(), HasSubstr(R"("g": "second")"));

    // Not even once the other copy has gone: what is there now may be its progress.
    second.close();
    EXPECT_FALSE(first.flush());
    EXPECT_THAT(progressOnDisk(), HasSubstr(R"("g": "second")"));
}

}  // namespace
}  // namespace ringlight
