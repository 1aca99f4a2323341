// The command-line flags that the game and the playtest driver share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace CLI {
class App;
}

namespace ringlight {

/// The folder of the built-in assets, beside the running program.
std::filesystem::path assetsFolder();
/// Always absolute. Throws std::runtime_error, with a line fit to show the player, when the user has no home.
std::filesystem::path defaultDataFolder();

struct AppOptions {
    /// Empty when the flags name none: the game then takes `defaultDataFolder`, as it opens the folder, so that a user
    /// without a home is told so in the window, and --help and --data-dir work for her.
    std::filesystem::path dataFolder;
    std::filesystem::path bundleFolder;
    /// Without one, the window fits the display.
    std::optional<Vec2> windowSize;
    /// Stored as the player's language before any text is read, so it stays for later launches; empty keeps hers.
    std::string language;
};

void addAppFlags(CLI::App& parser, AppOptions& options);

/// Returns the exit code if the program is to end here: after the help, the version, or one line on a bad flag.
std::optional<int> parseFlags(CLI::App& parser, int argc, char** argv);

}  // namespace ringlight
