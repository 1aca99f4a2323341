#include "engine/storage/side_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ringlight::SideFiles {
namespace {

namespace fs = std::filesystem;

struct Troubles {
    std::mutex mutex;
    std::vector<fs::path> failing;
    std::deque<fs::path> untold;
    std::map<fs::path, std::function<void()>> keep;
};

/// A folder as the parent of a file in it is named, however it was written: "data/" and "data" are one.
fs::path asParent(const fs::path& folder) {
    return (folder.lexically_normal() / "file").parent_path();
}

/// Never destroyed: the preferences' writer thread may still write a file beside the save while the process exits
/// and its statics go.
Troubles& troubles() {
    alignas(Troubles) static std::array<std::byte, sizeof(Troubles)> storage;
    static Troubles& all = *new (storage.data()) Troubles;
    return all;
}

}  // namespace

void forget() {
    Troubles& all = troubles();
    const std::lock_guard lock(all.mutex);
    all.failing.clear();
    all.untold.clear();
}

void guard(const fs::path& folder, std::function<void()> keep) {
    Troubles& all = troubles();
    const std::lock_guard lock(all.mutex);
    all.keep.insert_or_assign(asParent(folder), std::move(keep));
}

bool write(const fs::path& file, const std::function<void()>& write) {
    Troubles& all = troubles();
    std::function<void()> keep;
    {
        const std::lock_guard lock(all.mutex);
        if (const auto held = all.keep.find(asParent(file.parent_path())); held != all.keep.end()) keep = held->second;
    }
    std::optional<std::string> reason;
    try {
        if (keep) keep();
        write();
    } catch (const FolderTaken&) {
        return false;
    } catch (const std::system_error& error) {
        reason = error.what();
    }
    const std::lock_guard lock(all.mutex);
    const auto known = std::ranges::find(all.failing, file);
    if (!reason) {
        if (known != all.failing.end()) {
            all.failing.erase(known);
            // Not yet told, and no longer true.
            std::erase(all.untold, file);
            logLine("{} can be written again.", file.string());
        }
        return true;
    }
    if (known == all.failing.end()) {
        all.failing.push_back(file);
        all.untold.push_back(file);
        logLine("{}. The game goes on without it.", *reason);
    }
    return false;
}

std::optional<fs::path> nextUntold() {
    Troubles& all = troubles();
    const std::lock_guard lock(all.mutex);
    if (all.untold.empty()) return std::nullopt;
    fs::path file = std::move(all.untold.front());
    all.untold.pop_front();
    return file;
}

std::vector<fs::path> failing() {
    Troubles& all = troubles();
    const std::lock_guard lock(all.mutex);
    return all.failing;
}

}  // namespace ringlight::SideFiles
