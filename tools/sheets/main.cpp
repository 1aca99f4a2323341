// `sheets OUTDIR [filter]`: draws contact sheets of the packed content, to judge it by eye.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/options.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"
#include "engine/scene/stage.h"
#include "framework/util/extends.h"
#include "game/tables/json_data.h"
#include "sheets/contact_sheet.h"
#include "sheets/sheets.h"

namespace ringlight::sheets {
namespace {

// Has to run before the tables and sheets are loaded or drawn, as they take their content from
// these bundles. The built-in bundle lies directly in the assets folder under its plain name, the
// others in the platform's folder under encoded names.
void mountBundles() {
    Assets::mount(Bundle::open(assetsFolder() / "builtin.zip"));
    for (const char* name : {"atlas", "ui", "text"}) {
        Assets::mount(Bundle::open(assetsFolder() / ApplicationUtil::platformName() / encBundleName(name)));
    }
}

}  // namespace
}  // namespace ringlight::sheets

int main(int argc, char** argv) {
    using namespace ringlight;
    using namespace ringlight::sheets;
    // Built from the list of sheets, so a name added there shows up here as well.
    const std::string usage = fmt::format("usage: sheets OUTDIR [{}|ANIMATION]\n", fmt::join(kSheetNames, "|"));
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        fmt::print("{}", usage);
        return EXIT_SUCCESS;
    }
    // A folder is never taken for an option, nor an option for a folder.
    if (argc < 2 || argc > 3 || first.starts_with('-')) {
        fmt::print(stderr, "{}", usage);
        return EXIT_FAILURE;
    }
    try {
        // A filter left out becomes an empty one, which asks for every sheet.
        const Request request{argv[1], argc == 3 ? argv[2] : ""};
        mountBundles();
        JsonData::load(true);
        // Checked before the folder is made and the window opened, so a mistyped filter leaves
        // nothing behind. The bundles must be mounted by now, because animation names come from
        // the figure's data.
        if (!knowsFilter(request)) {
            fmt::print(stderr, "sheets: there is no sheet or animation {}\n{}", request.filter, usage);
            return EXIT_FAILURE;
        }
        std::filesystem::create_directories(request.folder);
        openWindow();
        // All are called whatever the filter, since each one checks it for itself; the name of an
        // animation passes only in `drawAnimations`.
        for (auto draw : {drawOutfits, drawMixes, drawIcons, drawCast, drawFaces, drawAnimations, drawRooms})
            draw(request);
        Stage::shutDown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "sheets: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
