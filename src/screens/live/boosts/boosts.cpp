/*
 * Runs both boosts through one button class and one popup class, each given a Boost record that
 * holds all that differs. A press on an idle button opens the popup while the boost is free, and
 * goes straight to a rewarded ad once it costs one. Starting means raising an event; the buttons
 * then follow the remaining seconds in the game data.
 */
#include "screens/live/boosts/boosts.h"

#include "framework/ads/ad_func.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight::inline vantora {

struct Boost {
    // A pointer to member, so that the record can be a compile-time constant and still read the
    // clock of whichever GameData is current.
    float GameData::*clock;
    bool (*costsAd)();
    void (*start)();
    void (*offer)();
    const char* buttonPlacement;
    const char* popupPlacement;

    float secondsRemaining() const { return (*GameData::instance).*clock; }
    bool isRunning() const { return secondsRemaining() > 0; }
};

namespace {

// Buttons and popups keep a reference to their record, which therefore has to last as long as the
// program.
constexpr Boost kAutoTap{
    .clock = &GameData::autoTapSecondsRemaining,
    .costsAd = []() -> bool { return GameData::instance->tutGroup.tutAutoTapClaimed.value(); },
    .start = [] { raise(EventActiveAutoTap{}); },
    .offer = [] { uiManager().showPopup<UIPopupAutoTap>(); },
    .buttonPlacement = "rv_auto_tap",
    .popupPlacement = "rv_auto_tap_popup",
};

constexpr Boost kX2Income{
    .clock = &GameData::x2IncomeSecondsRemaining,
    .costsAd = []() -> bool { return GameData::instance->tutGroup.tutX2IncomeClaimed.value(); },
    .start = [] { raise(EventActiveX2Income{}); },
    .offer = [] { uiManager().showPopup<UIPopupX2Income>(); },
    .buttonPlacement = "rv_x2_income",
    .popupPlacement = "rv_x2_income_popup",
};

const ComponentType<UIButtonAutoTap, UIButtonX2Income, UIPopupAutoTap, UIPopupX2Income> boostTypes;

}  // namespace

UIButtonAutoTap::UIButtonAutoTap() : BoostButton(kAutoTap) {}
UIButtonX2Income::UIButtonX2Income() : BoostButton(kX2Income) {}
UIPopupAutoTap::UIPopupAutoTap() : BoostPopup(kAutoTap) {}
UIPopupX2Income::UIPopupX2Income() : BoostPopup(kX2Income) {}

void BoostButton::onEnable() {
    // Needed here because update leaves the icon alone while the boost is idle.
    iconAd->setActive(boost_.costsAd());
}

void BoostButton::start() {
    myButton->AddListener([this] { click(); });
}

void BoostButton::click() {
    // A running boost can be neither extended nor bought again from here.
    if (boost_.isRunning()) return;
    if (boost_.costsAd()) {
        AdFunc::showRewarded(*this, boost_.buttonPlacement, boost_.start);
    } else {
        boost_.offer();
    }
}

void BoostButton::update() {
    // The exchange yields the previous frame's state. An idle button stops here, while the frame
    // in which the boost ends still passes once, to bring back the icon and "GET".
    if (!std::exchange(countingDown, boost_.isRunning())) return;
    iconAd->setActive(!countingDown && boost_.costsAd());
    if (!countingDown) {
        textMessage->setWrittenText("GET");
        return;
    }
    se += Time::delta();
    if (se < 1) return;
    // Keeps the surplus, so that the seconds do not drift: 1.02 leaves 0.02 for the next one.
    se -= 1;
    textMessage->setText(Extends::formatTime(boost_.secondsRemaining()));
}

void BoostPopup::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnCancel", btnCancel)("btnWatch", btnWatch)("btnWatchFree", btnWatchFree);
}

void BoostPopup::initView() {
    btnCancel->AddListener([this] { back(); });
    btnWatchFree->AddListener([this] { accept(); });
    btnWatch->AddListener([this] { AdFunc::showRewarded(*this, boost_.popupPlacement, [this] { accept(); }); });
}

void BoostPopup::show() {
    UIBasePopup::show();
    const bool costsAd = boost_.costsAd();
    // Either the free button stands alone, or the paid one stands with cancel.
    btnWatchFree->setActive(!costsAd);
    btnCancel->setActive(costsAd);
    btnWatch->setActive(costsAd);
}

void BoostPopup::onShowFinish() {
    if (!boost_.costsAd()) softTutorial().showTutAt(btnWatchFree->node());
}

void BoostPopup::accept() {
    // Both the free button and the ad's reward callback end here, and the boost starts only if
    // dismiss reports true.
    if (dismiss()) boost_.start();
}

}  // namespace ringlight::inline vantora
