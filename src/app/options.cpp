#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

#include "engine/assets/bundle_name.h"
#include "engine/core/log.h"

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
    if (!in || !in.eof() || cross != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, such as 540x960", kSmallestSide, kLargestSide));
    }
    return {width, height};
}

std::filesystem::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::filesystem::path assetsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::filesystem::path defaultDataFolder() {
    const auto dataHome = folderFromEnvironment("XDG_DATA_HOME");
    return (dataHome.empty() ? folderFromEnvironment("HOME") / ".local" / "share" : dataHome) / "ringlight";
}

void addAppFlags(CLI::App& parser, AppOptions& options) {
    parser.set_version_flag("--version", "Ringlight " + appVersion());
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
    parser.add_option("--bundles", options.bundleFolder, "The folder of the four bundle files")->type_name("DIR");
    const auto setSize = [&options](const std::string& text) { options.windowSize = parseWindowSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
}

std::optional<int> parseFlags(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        logLine("{}: {} (see --help)", parser.get_name(), error.what());
        return kBadFlagExitCode;
    }
}

}  // namespace ringlight
