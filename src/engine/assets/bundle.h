// A zip file of assets. Opening it reads its list of entries only; any thread may read them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace ringlight {

/// Every failure is a std::runtime_error that names the file. Entries are found in any case; of two, the first.
class Bundle {
public:
    /// The largest real entry is a room's background, 1.6 MB, and a whole page of 2048 x 2048 texels would be 16 MiB.
    /// An entry that inflates past this is damage or a trap, and reading on would only exhaust the memory.
    static constexpr std::uint64_t kLargestEntry = std::uint64_t{64} << 20;
    /// The entry in which a bundle that the game loads by name gives that name, so that a file put in another's place
    /// is known for what it is.
    static constexpr std::string_view kNameEntry = "bundle.name";

    static std::shared_ptr<Bundle> open(const std::filesystem::path& path);
    explicit Bundle(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    const std::vector<std::string>& entries() const { return entries_; }
    bool has(std::string_view entry) const { return spelling(entry) != nullptr; }
    /// The entry's name as the bundle spells it, or none.
    const std::string* spelling(std::string_view entry) const;
    std::string read(std::string_view entry) const;

    /// Reads every entry against its checksum, to find damage now and not in the middle of play.
    void verify() const;

private:
    std::string readIndex(std::string_view entry, std::uint64_t index) const;
    [[noreturn]] void fail(std::string_view reason) const;

    std::filesystem::path path_;
    std::shared_ptr<zip> archive_;
    std::vector<std::string> entries_;
    std::unordered_map<std::string, std::uint64_t> indexes_;
    mutable std::mutex mutex_;
};

}  // namespace ringlight
