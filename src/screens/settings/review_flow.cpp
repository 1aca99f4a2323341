/*
 * Asks the platform for a review prompt in two steps, a request and then a launch, each answered
 * by a callback. Both outcomes meet in `finish`, which frees the flow for another start and counts
 * the player as having rated, directly or through `storeRate`. The state is static and the
 * callbacks capture nothing, so no screen has to outlive them.
 */
#include "screens/settings/review_flow.h"

#include <utility>

#include "engine/core/run_state.h"
#include "engine/window/url.h"
#include "game/state/game_data.h"
#include "platform/platform.h"
#include "services/settings/build_settings.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

constexpr std::string_view kStorePage = "market://details?id=";

void countAsRated() {
    Config::SetRate();
    Config::ActiveShowPopupRate();
}

}  // namespace

void ReviewFlow::start() {
    if (std::exchange(running_, true)) return;
    Config::showInterOnPause = false;
    Config::SetRate();
    if (!Platform::review) return finish(false);
    Platform::review->requestFlow([](std::optional<ReviewService::ReviewInfo> info) {
        // The service is tested again because the answer comes through a callback, by which time
        // it may have gone.
        if (!info || !Platform::review) return finish(false);
        Platform::review->launchFlow(*info, [](bool succeeded) { finish(succeeded); });
    });
}

void ReviewFlow::finish(bool succeeded) {
    running_ = false;
    if (succeeded) {
        countAsRated();
    } else {
        storeRate();
    }
}

void ReviewFlow::storeRate() {
    countAsRated();
    if (GameData::instance) GameData::instance->tutGroup.tutRate.setValue(true);
    openUrl(std::string(kStorePage) + BuildSettings::applicationId());
}

const bool ReviewFlow::restarts_ = RunState::keep(running_);

}  // namespace ringlight
