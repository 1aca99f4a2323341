/*
 * Turns the command line into AppOptions and works out where the game's folders are. `addAppFlags`
 * ties each flag to a field, and `parseFlags` then runs the parser, which writes into those
 * fields; the options object must therefore outlive the parsing. A value that fails its check is
 * thrown out of the parser and ends as one logged line and an exit code. The default data folder
 * is sought in XDG_DATA_HOME, then HOME, then the password database.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ranges>
#include <sstream>

#include "engine/assets/bundle_name.h"
#include "engine/core/log.h"
#include "game/text/localization.h"

namespace ringlight {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;
constexpr int kBadFlagExitCode = 2;

Vec2 parseWindowSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    in >> width >> cross >> height;
    // Reaching the end of the text is part of the test: 540x960 stops exactly there, while
    // 540x960px leaves letters over and is refused. A missing number or one too large for an int
    // fails the stream. Both limits are inclusive, so 90x8192 passes.
    if (!in || !in.eof() || cross != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, such as 540x960", kSmallestSide, kLargestSide));
    }
    return {width, height};
}

/// Empty unless the variable names an absolute folder: a relative one would move with wherever the game was started.
std::filesystem::path folderFromEnvironment(const char* variable) {
    // `getenv` returns null for an unset variable, and a path must not be built from null.
    const char* value = std::getenv(variable);
    const std::filesystem::path folder = value ? value : "";
    return folder.is_absolute() ? folder : std::filesystem::path();
}

std::filesystem::path homeFolder() {
    if (auto home = folderFromEnvironment("HOME"); !home.empty()) return home;
    // The record belongs to the C library and a later call may overwrite it, so the folder is
    // copied into a path at once.
    const passwd* user = ::getpwuid(::getuid());
    const std::filesystem::path home = user && user->pw_dir ? user->pw_dir : "";
    if (home.is_absolute()) return home;
    throw std::runtime_error(
        "there is no home folder to keep your progress in: neither XDG_DATA_HOME nor HOME is set, and this user has "
        "no home in the password database. Name a folder with --data-dir.");
}

// CLI11 takes a non-empty result as the error message, and an empty one as consent.
const CLI::Validator namesAFolder(
    [](std::string& name) { return name.empty() ? std::string("expected the name of a folder, not nothing") : ""; }, "",
    "a folder");

}  // namespace

std::filesystem::path assetsFolder() {
    // The link leads to the program file itself, so the assets are found from any working
    // directory, and also when the game is started through a symbolic link.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::filesystem::path defaultDataFolder() {
    const auto dataHome = folderFromEnvironment("XDG_DATA_HOME");
    // `homeFolder` runs only when XDG_DATA_HOME gives nothing, so a user without a home but with
    // that variable set gets no exception. XDG_DATA_HOME=/data gives /data/ringlight;
    // HOME=/home/me alone gives /home/me/.local/share/ringlight.
    return (dataHome.empty() ? homeFolder() / ".local" / "share" : dataHome) / "ringlight";
}

void addAppFlags(CLI::App& parser, AppOptions& options) {
    parser.set_version_flag("--version", "Ringlight " + appVersion());
    // An empty name would quietly stand for the default folder, and play a save that was not asked for.
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->check(namesAFolder);
    parser.add_option("--bundles", options.bundleFolder, "The folder of the four bundle files")
        ->type_name("DIR")
        ->check(namesAFolder);
    const auto named = std::views::keys(Localization::languageDict);
    const std::vector<std::string> languages(named.begin(), named.end());
    // The type name already lists the languages, so the validator's own description is blanked to
    // keep the help from listing them twice.
    parser.add_option("--language", options.language, "The language of the game, from now on")
        ->type_name(fmt::format("{}", fmt::join(languages, "|")))
        ->check(CLI::IsMember(languages).description(""));
    // Runs during parsing, and its ValidationError is a ParseError, so a bad size takes the same
    // path in `parseFlags` as any other bad flag.
    const auto setSize = [&options](const std::string& text) { options.windowSize = parseWindowSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
}

std::optional<int> parseFlags(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // CLI11 reports help and version as exceptions of type Success, itself a ParseError. This
        // handler must come first, or --help would be logged as a bad flag.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        logLine("{}: {} (see --help)", parser.get_name(), error.what());
        return kBadFlagExitCode;
    }
}

}  // namespace ringlight
