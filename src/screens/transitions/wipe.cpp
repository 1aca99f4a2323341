/*
 * Slides a panel from x 1350 to 0 while an image fades in, runs the caller's step once it has
 * arrived, then slides on to -1350 and closes the popup.
 */
#include "screens/transitions/wipe.h"

#include "framework/audio/audio_manager.h"

namespace ringlight {
namespace {

constexpr float kOffScreen = 1350;
constexpr float kSlideSeconds = 0.65f;
constexpr float kFadeSeconds = 0.25f;
constexpr std::string_view kSound = "Wipe_whoosh";

const ComponentType<UIViewTransistion> wipeType;

}  // namespace

void UIViewTransistion::setLoading(Action whileCovered) {
    // The old routine and both nodes' tweens stop together, or leftovers would move the panel
    // during the new wipe.
    stopRoutines();
    imgFxTransition->killTweens();
    rtFxTransition->killTweens();
    startRoutine(wipe(std::move(whileCovered)));
}

Routine UIViewTransistion::wipe(Action whileCovered) {
    audioManager().playSfx(kSound);
    imgFxTransition->fadeTo(1, kFadeSeconds).from(0.0f).ease(Ease::OutSine);
    rtFxTransition->moveToX(0, kSlideSeconds).from(kOffScreen).ease(Ease::OutSine);
    co_await seconds(kSlideSeconds);

    // The way out is started first, so that a step which starts another wipe also stops these tweens.
    rtFxTransition->moveToX(-kOffScreen, kSlideSeconds).ease(Ease::OutSine);
    // Waits 0.65 - 0.25 = 0.4 seconds, so the fade ends together with the slide.
    imgFxTransition->fadeTo(0, kFadeSeconds).delay(kSlideSeconds - kFadeSeconds).ease(Ease::OutSine);
    whileCovered();
    co_await seconds(kSlideSeconds);
    close();
}

}  // namespace ringlight
