// The files that the game keeps beside the save. None of them holds progress, so the game plays on when one cannot
// be written, and says so once, on standard error and in the window, until it can be written again.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace ringlight::SideFiles {

/// What each write of a file in `folder` runs first while the folder is held: the lock's `keep`, so that a folder
/// removed is made and locked again, and one that another copy of the game has taken is written no more.
void guard(const std::filesystem::path& folder, std::function<void()> keep);
/// Runs a write of `file`, and keeps its outcome. True when it worked; a std::system_error that it throws is reported.
/// Nothing is written, or told, in a folder taken by another copy, since the window says that already. Any thread.
bool write(const std::filesystem::path& file, const std::function<void()>& write);
/// A file that has failed since the window was last asked and still fails: each once, in the order that they failed.
/// Any thread.
std::optional<std::filesystem::path> nextUntold();
/// The files whose last write failed.
std::vector<std::filesystem::path> failing();
/// For a folder let go of: what its files did is no longer news.
void forget();

}  // namespace ringlight::SideFiles
