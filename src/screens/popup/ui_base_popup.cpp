/*
 * Plays a popup's entrance and exit. `show` resets both flags, fades the backdrop in and starts
 * the tween from `animateIn`; `dismiss` runs the one from `animateOut` and calls `close` when it
 * ends. Subclasses change the movement by overriding these two, which are called only when `view`
 * is set.
 */
#include "screens/popup/ui_base_popup.h"

namespace ringlight {
namespace {

constexpr float kBackdropAlpha = 120.0f / 255;
constexpr float kBackdropSeconds = 0.15f;
constexpr float kOffScreen = 1080;

}  // namespace

void UIBasePopup::show() {
    showDone = false;
    leaving_ = false;
    if (darkBackground) {
        darkBackground->killTweens();
        darkBackground->color = colors::kBlack;
        darkBackground->fadeTo(kBackdropAlpha, kBackdropSeconds).from(0.0f);
    }
    if (!view) return;
    view->killTweens();
    animateIn().ease(Ease::OutSine).onComplete(*this, [this] {
        showDone = true;
        onShowFinish();
    });
}

bool UIBasePopup::back() {
    dismiss();
    return false;
}

bool UIBasePopup::dismiss() {
    // The first call that finds the popup active sets `leaving_`, so a second press or a late
    // callback gets false and the exit is not begun twice.
    if (!isActive() || std::exchange(leaving_, true)) return false;
    showDone = false;
    if (view) {
        view->killTweens();
        animateOut().ease(Ease::OutSine).onComplete(*this, [this] { close(); });
    } else {
        close();
    }
    return true;
}

Tween& UIBasePopup::animateIn() {
    return view->scaleTo(1, kMoveSeconds).from(0.0f);
}
Tween& UIBasePopup::animateOut() {
    return view->scaleTo(0, kMoveSeconds).from(1.0f);
}

Tween& UISlideInPopup::animateIn() {
    view->position.y = 0;
    return view->moveToX(0, kMoveSeconds).from(kOffScreen);
}

Tween& UISlideInPopup::animateOut() {
    return view->moveToX(kOffScreen, kMoveSeconds);
}

}  // namespace ringlight
