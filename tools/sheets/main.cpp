// `sheets OUTDIR [filter]`: draws contact sheets of the packed content, to judge it by eye.
#include <fmt/format.h>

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
    if (argc < 2 || argc > 3) {
        fmt::print(stderr, "usage: sheets OUTDIR [outfits|mixes|icons|cast|faces|animations|rooms|ANIMATION]\n");
        return EXIT_FAILURE;
    }
    try {
        const Request request{argv[1], argc == 3 ? argv[2] : ""};
        std::filesystem::create_directories(request.folder);
        mountBundles();
        JsonData::load(true);
        openWindow();
        for (auto draw : {drawOutfits, drawMixes, drawIcons, drawCast, drawFaces, drawAnimations, drawRooms})
            draw(request);
        Stage::shutDown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "sheets: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
