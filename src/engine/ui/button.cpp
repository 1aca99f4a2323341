/*
 * Drives a button's look and its click callback from pointer events. The press handlers only set
 * pressed_; update moves pressDepth_ towards it over time, and shade turns that depth into a
 * scale. showState swaps the sprite separately, on waking and in setInteractable.
 */
#include "engine/ui/button.h"

#include "engine/graphics/image.h"

namespace ringlight {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.16f;

const ComponentType<Button, PointerArea> types;

/// Calls a copy, since the callback may replace itself.
void callIfSet(Action action) {
    if (action) action();
}

}  // namespace

void Button::fields(Fields& f) {
    f("interactable", interactable_)("squash", squash_)("sharesPress", sharesPress_);
    f("disabledSprite", disabledSprite_)("disabledTint", disabledTint_).copied(usualSprite_);
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    showState();
}

void Button::showState() {
    auto* image = node().get<Image>();
    if (!image || !disabledSprite_) return;
    // Read from the image, not kept as a flag, so a second call while greyed does not store
    // disabledSprite_ as the usual sprite.
    const bool greyed = image->sprite() == disabledSprite_;
    if (!interactable_ && !greyed) {
        usualSprite_ = image->sprite();
        image->setSprite(disabledSprite_);
    } else if (interactable_ && greyed && usualSprite_) {
        image->setSprite(usualSprite_);
    }
}

// The squash is only drawn, so it does not fight with tweens of the node's scale.
void Button::shade(DrawState& state) const {
    if (!interactable_) state.tint = state.tint * disabledTint_;
    if (pressDepth_ == 0) return;
    // On release InBack dips to about -0.1, so with a squash of 0.92 the button swells to about
    // 1.008 before it settles.
    const float scale = glm::mix(1.0f, squash_, eased(pressed_ ? Ease::OutQuad : Ease::InBack, pressDepth_));
    // The shift keeps the centre c in place: c * (1 - scale) + c * scale = c.
    state.toWorld = state.toWorld * Affine::of(node().rect().center() * (1 - scale), 0, Vec2{scale});
}

void Button::update() {
    const float perSecond = pressed_ && interactable_ ? 1 / kPressSeconds : -1 / kReleaseSeconds;
    pressDepth_ = std::clamp(pressDepth_ + perSecond * Time::unscaledDelta(), 0.0f, 1.0f);
}

void Button::onDisable() {
    pressed_ = false;
    pressDepth_ = 0;
}

void Button::onClick(Vec2) {
    if (interactable_) callIfSet(onClick_);
}

void PointerArea::onPointerDown(Vec2) {
    callIfSet(onDown);
}
void PointerArea::onPointerUp() {
    callIfSet(onUp);
}

}  // namespace ringlight
