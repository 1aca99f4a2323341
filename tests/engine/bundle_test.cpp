/*
 * Checks how bundles are named, the base64 conversion, and what Bundle reports when a file is cut
 * short, altered, missing, too large once inflated, or too large for the memory left. The damage
 * is made by rewriting the bytes of a good bundle, and the large entries are zeros that take
 * little room on disk. The failures are expected to name the file, and the entry where one is
 * known.
 */
#include <sys/resource.h>

#include <fstream>

#include "engine/core/base64.h"
#include "pack/scratch_content.h"
#include "support/temp_folder.h"
#include "support/zero_entry.h"

namespace ringlight {
namespace {

TEST(Bundle, IsNamedInLowerCaseBase64) {
    EXPECT_EQ(encBundleName("Atlas"), "yxrsyxm=_" + appVersion());
    EXPECT_EQ(encBundleName("text"), "dgv4da==_" + appVersion());
}

TEST(Base64, GoesBothWaysAndRefusesOtherText) {
    // Covers both lengths of padding and none, and the last text uses + and /, the two signs
    // beyond letters and digits.
    for (const auto& [bytes, text] : std::map<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xBF!", "+/+/IQ=="}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    // Padding left out, too much of it, a letter after it, and a sign outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=v", "Zm9*"}) EXPECT_EQ(fromBase64(text), std::nullopt) << text;
}

TEST(Bundle, DamageIsReportedWithTheFilesName) {
    ScratchContent content;
    content.write("tables/Room.json", R"(["precious"])");
    content.packAll();
    const std::filesystem::path file = content.bundle("text");
    const std::string whole = pack::readFile(file);
    // Shows that the bundle is good before it is damaged, and that names are matched without
    // regard to case.
    EXPECT_EQ(Bundle(file).read("ROOM.json"), R"(["precious"])");

    // Empty, half, and a single byte short. A zip keeps its directory at the end, so even the
    // smallest cut damages it.
    for (const std::size_t length : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
        pack::writeFile(file, whole.substr(0, length));
        EXPECT_THAT([&] { Bundle::open(file); }, failsSaying(file.string(), "damaged")) << length;
    }

    // One letter of the content changes and the length stays, so the directory still fits and it
    // takes verify to notice the checksum.
    pack::writeFile(file, std::string(whole).replace(whole.find("precious"), 1, "P"));
    EXPECT_THAT([&] { Bundle(file).verify(); }, failsSaying(file.string(), "Room.json"));

    std::filesystem::remove(file);
    EXPECT_THAT([&] { Bundle::open(file); }, failsSaying(file.string(), "missing"));

    // A name damaged in the list at the end would pass the checksums, and the entry would seem to be missing.
    pack::writeFile(file, std::string(whole).replace(whole.rfind("Room.json"), 1, "B"));
    // The last occurrence of the name was the one altered, so opening has to catch it.
    EXPECT_THAT([&] { Bundle::open(file); }, failsSaying(file.string(), "damaged"));
}

TEST(Bundle, AnEntryThatInflatesPastTheBoundIsRefusedByName) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "trap.zip";
    test::addZeroEntry(file, "small.bin", 10);
    // A single byte above the bound, the smallest size that must be refused.
    test::addZeroEntry(file, "huge.bin", Bundle::kLargestEntry + 1);
    // Makes sure the entry is stored compressed, so the size of the file gives no hint of what it
    // inflates to.
    ASSERT_LT(std::filesystem::file_size(file), Bundle::kLargestEntry / 100);

    const Bundle bundle(file);
    // The small entry beside it stays readable.
    EXPECT_EQ(bundle.read("small.bin"), std::string(10, '\0'));
    EXPECT_THAT([&] { bundle.read("huge.bin"); }, failsSaying(file.string(), "huge.bin"));
    EXPECT_THAT([&] { bundle.verify(); }, failsSaying(file.string(), "huge.bin"));
}

/// Reads the entry with little more memory than the process holds now, and prints what the failure says.
[[noreturn]] void readWithLittleMemory(const Bundle& bundle, const char* entry) {
    constexpr std::uint64_t kSpareBytes = 16 << 20;
    std::uint64_t pages = 0;
    // The first number in statm is the size of the process's address space in pages.
    std::ifstream("/proc/self/statm") >> pages;
    // With 25000 pages of 4096 bytes, the limit is 102400000 + 16777216 = 119177216 bytes.
    const rlimit limit{.rlim_cur = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) + kSpareBytes,
                       .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    try {
        // Has to fail with a std::runtime_error. A bare std::bad_alloc is not one, so it would
        // escape the handler and the exit code would not be 0.
        bundle.read(entry);
    } catch (const std::runtime_error& error) {
        std::fputs(error.what(), stderr);
        // Leaves without running destructors or exit handlers, which might need memory themselves.
        std::_Exit(0);
    }
    std::_Exit(1);
}

TEST(Bundle, RunningOutOfMemoryOnAnEntryNamesTheFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer needs more address space than this test leaves it";
#endif
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "large.zip";
    // 48 MiB of zeros, three times the memory that the reader is left with.
    test::addZeroEntry(file, "large.bin", std::uint64_t{48} << 20);
    const Bundle bundle(file);
    // In a process of its own, which exits at once.
    EXPECT_EXIT(readWithLittleMemory(bundle, "large.bin"), testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("large.bin")));
}

}  // namespace
}  // namespace ringlight
