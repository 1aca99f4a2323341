#include "minigames/dress_up/dress_up_utils.h"

#include <fmt/format.h>

#include "engine/core/run_state.h"

namespace ringlight::inline vantora {
namespace {

/// Under everything the model wears: her own body and face.
constexpr std::string_view kModel = "Cast/model";

}  // namespace

void DressUpUtils::buildDefaultSkin() {
    defaultSuit = {"Face/DF2-Face",         "Hair/Starter-Hair1", "Upper/Starter-Top",
                   "Bottom/Starter-Bottom", "Accessories",        "Shoe"};
}

void DressUpUtils::buildSkin(Figure& skeleton, const std::array<int, kParts>& numbers) {
    std::vector<std::string> names{std::string(kModel)};
    for (int part = 0; part < kParts; ++part) {
        names.push_back(numbers[part] <= 0 ? defaultSuit[part]
                                           : fmt::format(fmt::runtime(config[part]), numbers[part]));
    }
    skeleton.setSkins(names);
    skeleton.setAnimation(0, "idle1", true);
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(DressUpUtils::defaultSuit);

}  // namespace ringlight::inline vantora
