/*
 * Saves the chosen answer as 1 or 2, closes the popup and only then starts the ads, so the
 * preference is already written when InitStart runs.
 */
#include "services/ads/popup_gdpr.h"

#include "services/ads/ads_controller.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

const ComponentType<PopupGDPR> type;

constexpr SavedInt kConsent{"IronSource_Consent"};

}  // namespace

void PopupGDPR::SetUp() {
    btnAgree->setOnClick([this] { OnClickAgree(); });
    btnNoAgree->setOnClick([this] { OnClikNoAgree(); });
}

void PopupGDPR::answer(Answer given) {
    kConsent.set(static_cast<int>(given));
    setActive(false);
    AdsController::instance->InitStart();
}

}  // namespace ringlight
