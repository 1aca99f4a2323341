/*
 * Builds the services and puts them into `Platform`, after placing on the stage the courier
 * through which they answer. It also holds the one shared `Behaviour`, which the services consult
 * as they are called, so a change there reaches them without a new `install`.
 */
#include "platform/stand_ins/stand_ins.h"

#include "engine/core/run_state.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"
#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/makers.h"

namespace ringlight::StandIns {

void install(const std::filesystem::path& dataFolder) {
    // An empty folder must stay an empty path: joined with the name it would become a relative
    // path, and files would appear in the working directory.
    const auto file = [&dataFolder](const char* name) { return dataFolder.empty() ? dataFolder : dataFolder / name; };
    Node& node = Stage::root().addChild("StandIns");
    node.runsWhileSuspended = true;
    // Set before the services are made, since they send their answers through it.
    Courier::instance = node.add<Courier>();

    Platform::mediation = makeMediation();
    Platform::adNetwork = makeAdNetwork();
    Platform::consent = makeConsent();
    Platform::review = makeReview();
    Platform::analytics = makeAnalytics(file("analytics.jsonl"));
    Platform::attribution = makeAttribution();
    Platform::remoteConfig = makeRemoteConfig(file("remote_config.json"));
    Platform::notifications = makeNotifications(file("notifications.json"));
}

std::optional<Ads> adsFromName(std::string_view name) {
    if (name == "fill") return Ads::Fill;
    if (name == "empty") return Ads::Empty;
    if (name == "close-early") return Ads::CloseEarly;
    if (name == "fail-display") return Ads::FailDisplay;
    return std::nullopt;
}

Behaviour& behaviour() {
    // Made on the first call, so it is ready even while other statics are still being set up, as
    // `kRestarts` below needs.
    static Behaviour current;
    return current;
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(
    Platform::mediation, Platform::adNetwork, Platform::consent, Platform::analytics, Platform::attribution,
    Platform::remoteConfig, Platform::notifications, Platform::review, behaviour());

}  // namespace ringlight::StandIns
