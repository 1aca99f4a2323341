// Makes each stand-in. One that is given an empty path keeps no file.
#pragma once

#include <filesystem>

#include "platform/platform.h"

namespace ringlight::StandIns {

std::unique_ptr<MediationService> makeMediation();
std::unique_ptr<AdNetwork> makeAdNetwork();
std::unique_ptr<ConsentService> makeConsent();
std::unique_ptr<ReviewService> makeReview();
std::unique_ptr<AnalyticsService> makeAnalytics(const std::filesystem::path& file);
/// Writes through the analytics service.
std::unique_ptr<AttributionService> makeAttribution();
std::unique_ptr<RemoteConfigService> makeRemoteConfig(const std::filesystem::path& file);
std::unique_ptr<NotificationService> makeNotifications(const std::filesystem::path& file);

}  // namespace ringlight::StandIns
