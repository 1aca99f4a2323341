// The outside services of this run. The app puts them in place before the first scene; see docs/services.md.
#pragma once

#include <memory>

#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/consent.h"
#include "platform/mediation.h"
#include "platform/notifications.h"
#include "platform/remote_config.h"
#include "platform/review.h"

namespace ringlight {

struct Platform {
    static inline std::unique_ptr<MediationService> mediation;
    static inline std::unique_ptr<AdNetwork> adNetwork;
    static inline std::unique_ptr<ConsentService> consent;
    static inline std::unique_ptr<AnalyticsService> analytics;
    static inline std::unique_ptr<AttributionService> attribution;
    static inline std::unique_ptr<RemoteConfigService> remoteConfig;
    static inline std::unique_ptr<NotificationService> notifications;
    static inline std::unique_ptr<ReviewService> review;
};

}  // namespace ringlight
