// The packer: turns content/ into the bundles, or shows the sprites of one sheet.
#include <fmt/format.h>

#include <cstdlib>

#include "pack/preview.h"
#include "pack/sheet.h"

namespace ringlight::pack {
namespace {

constexpr std::string_view kUsage = R"(pack                              packs content/ into the build folder
pack --preview SHEET.svg OUT.png  draws a sheet's sprites side by side
RINGLIGHT_PACK_CACHE names another folder for the cache.
)";

/// In the user's own cache where there is one, so that every build folder profits from it.
Path cacheFolder(const Path& build) {
    if (const char* given = std::getenv("RINGLIGHT_PACK_CACHE")) return given;
    const char* home = std::getenv("HOME");
    return home ? Path(home) / ".cache" / "ringlight-pack" : build / "pack_cache";
}

int run(const std::vector<std::string>& arguments) {
    const Path content = RINGLIGHT_CONTENT;
    const Path build = RINGLIGHT_BUILD;
    if (arguments.empty()) {
        Job job{content, Cache(cacheFolder(build))};
        packAll(job, build / "assets");
    } else if (arguments.size() == 3 && arguments[0] == "--preview") {
        writePreview(readSheet(readFile(arguments[1]), arguments[1], sharedStyle(content)), arguments[2]);
    } else {
        fmt::print(stderr, "{}", kUsage);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ringlight::pack

int main(int argc, char** argv) {
    try {
        return ringlight::pack::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
