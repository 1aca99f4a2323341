// Loads the packed content with the game's own loaders, and lists all that is asked for and missing.
#include <fmt/format.h>

#include "app/options.h"
#include "check/asked_for.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"
#include "engine/templates/template_source.h"
#include "engine/templates/templates.h"
#include "framework/util/extends.h"
#include "game/tables/json_data.h"
#include "game/tables/table_rules.h"

namespace ringlight {
namespace {

using Problems = std::vector<std::string>;

std::vector<std::shared_ptr<Bundle>> mountBundles() {
    std::vector bundles{Bundle::open(assetsFolder() / "builtin.zip")};
    for (const char* name : {"atlas", "ui", "text", "audio"}) {
        bundles.push_back(Bundle::open(assetsFolder() / ApplicationUtil::platformName() / encBundleName(name)));
    }
    for (const auto& bundle : bundles) Assets::mount(bundle);
    return bundles;
}

void checkTemplates(const Bundle& bundle, Problems& problems) {
    for (const std::string& entry : bundle.entries()) {
        if (!entry.ends_with(kTemplateSuffix)) continue;
        try {
            Templates::build(bundle.read(entry));
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }
}

}  // namespace
}  // namespace ringlight

int main() {
    using namespace ringlight;
    Problems problems;
    try {
        for (const auto& bundle : mountBundles()) checkTemplates(*bundle, problems);
        JsonData::load(true);
        std::ranges::copy(checkTables(), std::back_inserter(problems));
        std::ranges::copy(checkAskedFor(), std::back_inserter(problems));
    } catch (const std::exception& error) {
        problems.push_back(error.what());
    }
    for (const std::string& problem : problems) fmt::print(stderr, "content: {}\n", problem);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
