/*
 * Counts tool hits on the head and moves the hair from look to look. Zone hits reach useTool(),
 * which turns away a wrong tool, adds up ten right hits and then crossfades to the next look.
 * refreshView() sets the same state without fades, at the start and after a skip. A currentStep of
 * 4 means that all is washed.
 */
#include "minigames/wash_hair/wash_hair_body.h"

#include "minigames/wash_hair/wash_hair_game.h"

namespace ringlight::inline minigame_wash_hair {
namespace {

constexpr float kHideDelay = 0.5f;
constexpr float kHideSeconds = 1.55f;
constexpr float kShowDelay = 0.5f;
constexpr float kShowSeconds = 0.25f;
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeStrength = 15;
constexpr int kShakeVibrato = 2;

const ComponentType<WashHairStep, WashHairBody> types;

}  // namespace

void WashHairStep::fadeAll(float from, float to, float delay, float seconds) {
    setActive(true);
    for (const Ref<Image>& view : views) {
        // An earlier fade would go on changing the alpha. The start value is set at once because
        // the new fade first waits out its delay.
        view->killTweens();
        view->color = Color{1, 1, 1, from};
        view->fadeTo(to, seconds).delay(delay);
    }
}

void WashHairStep::show() {
    fadeAll(0, 1, kShowDelay, kShowSeconds);
}

void WashHairStep::hide() {
    fadeAll(1, 0, kHideDelay, kHideSeconds);
}

void WashHairStep::setShown(bool shown) {
    setActive(shown);
    for (const Ref<Image>& view : views) {
        view->killTweens();
        view->color = Color{1, 1, 1, 1};
    }
}

void WashHairBody::fields(Fields& f) {
    f("hairSteps", hairSteps)("myCollider", myCollider)("figure", figure);
}

bool WashHairBody::checkTool(const WashHairItem& tool) const {
    // The bound is tested first, since requestTools has no entry for step 4.
    return currentStep < kSteps && requestTools[currentStep] == tool.type;
}

bool WashHairBody::useTool(const WashHairItem& tool) {
    if (!checkTool(tool)) {
        if (game && !game->isUsingCorrectTool) game->onUsingWrongTool();
        return false;
    }
    if (++useToolCount < kHitsPerStep) return false;
    hairSteps[currentStep]->hide();
    // This needs a fifth look: the tenth hit at step 3 shows hairSteps[4].
    hairSteps[currentStep + 1]->show();
    useToolCount = 0;
    ++currentStep;
    figure->playThenLoop("happy", isComplete() ? "happy" : "sad_idle");
    return true;
}

void WashHairBody::refreshView() {
    for (std::size_t i = 0; i < hairSteps.size(); ++i) hairSteps[i]->setShown(static_cast<int>(i) == currentStep);
    figure->setAnimation(0, isComplete() ? "happy" : "sad_idle", true);
}

void WashHairBody::markComplete() {
    currentStep = kSteps;
    refreshView();
}

void WashHairBody::sulk() {
    node().killTweens();
    node().shakeRotation(kShakeSeconds, kShakeStrength, kShakeVibrato);
    figure->playThenLoop("angry", isComplete() ? "happy" : "sad_idle");
}

}  // namespace ringlight::inline minigame_wash_hair
