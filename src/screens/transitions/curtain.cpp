#include "screens/transitions/curtain.h"

#include "framework/audio/audio_manager.h"
#include "screens/live/end_of_day/level_up.h"

namespace ringlight {
namespace {

constexpr float kGoodbyeSeconds = 3.5f;
constexpr float kCloseSeconds = 2;
constexpr float kOpenSeconds = 1.5f;
/// Heard as it closes and as it opens, not while it hangs still before the day's end.
constexpr std::string_view kSound = "Curtain_swish";

const ComponentType<UIViewCurtainTransistion> curtainType;

}  // namespace

void UIViewCurtainTransistion::fields(Fields& f) {
    f("skeletonGraphic", skeletonGraphic)("animOpen", animOpen)("animClose", animClose)("animIdle", animIdle);
}

void UIViewCurtainTransistion::showEndDay() {
    stopRoutines();
    startRoutine(endDay());
}

void UIViewCurtainTransistion::setLoading(Action whileCovered) {
    stopRoutines();
    startRoutine(load(std::move(whileCovered)));
}

Routine UIViewCurtainTransistion::endDay() {
    play(animClose);
    skeletonGraphic->timeScale = 0;
    co_await seconds(kGoodbyeSeconds);

    showingEndDay = true;
    drawShut();
    co_await seconds(kCloseSeconds);
    uiManager().showPopup<UIPopupLevelUp>();
}

Routine UIViewCurtainTransistion::load(Action whileCovered) {
    if (!showingEndDay) {
        drawShut();
        co_await seconds(kCloseSeconds);
    }
    showingEndDay = false;
    // Before the step, so that a step which asks for another mode has the last word.
    play(animOpen);
    audioManager().playSfx(kSound);
    whileCovered();
    co_await seconds(kOpenSeconds);
    close();
}

void UIViewCurtainTransistion::play(const std::string& animation) {
    skeletonGraphic->timeScale = 1;
    skeletonGraphic->setAnimation(0, animation, false);
}

void UIViewCurtainTransistion::drawShut() {
    play(animClose);
    audioManager().playSfx(kSound);
    skeletonGraphic->addAnimation(0, animIdle, true);
}

}  // namespace ringlight
