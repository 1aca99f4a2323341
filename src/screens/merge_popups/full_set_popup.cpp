/*
 * Plays the full set showcase as a timed routine and lets a double tap shorten it. setData starts
 * the routine, which uncovers the stage, waits, and hands over to ending(); a skip stops that
 * routine and starts a delayed ending instead. The skip button's active state is also the gate for
 * taps, so none count under the black cover or once an ending has begun to slide.
 */
#include "screens/merge_popups/full_set_popup.h"

#include "engine/input/input.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kCoverSeconds = 0.1f;
constexpr float kShowcaseSeconds = 11;
constexpr float kAfterSkipSeconds = 2;
constexpr float kDoubleTapSeconds = 0.35f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kPanelOffset = 1550;

const ComponentType<UIPopupFullSet> fullSetType;

}  // namespace

void UIPopupFullSet::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnSkip", btnSkip)("blackCover", blackCover)("transView", transView)("poolItems", poolItems);
}

void UIPopupFullSet::setData(int setLevel, Vec2) {
    level = setLevel;
    clickCount = 0;
    btnSkip->setActive(false);
    blackCover->setActive(true);
    // Stops a showcase still running from an earlier call, so that two never raise their events
    // side by side.
    stopRoutines();
    startRoutine(showcase());
}

Routine UIPopupFullSet::showcase() {
    transView->setActive(false);
    transView->killTweens();
    Extends::freeAll(poolItems);
    co_await seconds(kCoverSeconds);
    blackCover->setActive(false);
    raise(EventShowFullSetPrepare{});
    raise(EventShowFullSetStart{level});
    btnSkip->setActive(true);
    co_await seconds(kShowcaseSeconds);
    Routine end = ending(0);
    co_await end;
}

Routine UIPopupFullSet::ending(float delay) {
    if (delay > 0) co_await seconds(delay);
    btnSkip->setActive(false);
    transView->setActive(true);
    transView->killTweens();
    transView->position = {kPanelOffset, 0};
    transView->moveToX(0, kPanelSeconds).ease(Ease::InSine);
    co_await seconds(kPanelSeconds);
    // Raised while the panel stands at the centre, between its two slides, so that listeners can
    // restore the board behind it. The popup then leaves through close(), because back() is
    // refused here.
    raise(EventShowFullSetCompleted{});
    transView->moveToX(-kPanelOffset, kPanelSeconds).ease(Ease::InSine).onComplete(*this, [this] { close(); });
}

void UIPopupFullSet::update() {
    if (!btnSkip->isActive() || !Input::pointerPressed()) return;
    const double now = Time::now();
    // Taps at 0, 0.5 and 0.7 seconds skip on the third: the gap of 0.5 is over the limit and makes
    // the second tap a new first one, while the gap of 0.2 is within it.
    if (++clickCount >= 2) {
        if (now - tClick <= kDoubleTapSeconds) {
            skip();
        } else {
            clickCount = 1;
        }
    }
    tClick = now;
}

void UIPopupFullSet::skip() {
    clickCount = 0;
    btnSkip->setActive(false);
    FirebaseTracking::logEvent("fullset_showcase_skip",
                               {{"level", std::to_string(GameData::instance->userGroup.level())}});
    raise(EventShowFullSetSkip{level});
    // A skip ends the showcase: its regular ending must not follow the skip's.
    stopRoutines();
    startRoutine(ending(kAfterSkipSeconds));
}

}  // namespace ringlight::inline vantora
