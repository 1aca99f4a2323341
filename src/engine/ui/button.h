// A node that can be clicked. It squashes while pressed and greys out when it is not interactable.
#pragma once

#include "engine/input/pointer_router.h"

namespace ringlight {

/// Fields: `interactable`; `squash`, the scale while pressed (1 for none); `disabledSprite`, shown by the node's own
/// image while it is not interactable; `disabledTint`, multiplied into all below it meanwhile; `sharesPress`, true
/// for one whose presses count for the scene behind it too (false unless set).
class Button : public PointerHandler {
public:
    /// Takes the place of the previous one.
    void setOnClick(Action action) { onClick_ = std::move(action); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    void fields(Fields& f) override;
    void shade(DrawState& state) const override;
    void onPointerDown(Vec2) override { pressed_ = true; }
    void onPointerUp() override { pressed_ = false; }
    void onClick(Vec2) override;
    bool sharesPress() const override { return sharesPress_; }

private:
    void awake() override { showState(); }
    void update() override;
    void onDisable() override;
    void showState();

    Action onClick_;
    bool interactable_ = true;
    float squash_ = 0.92f;
    const Sprite* disabledSprite_ = nullptr;
    Color disabledTint_{0.85f, 0.85f, 0.88f};
    bool sharesPress_ = false;

    /// The image's own sprite while `disabledSprite` stands in for it.
    const Sprite* usualSprite_ = nullptr;
    bool pressed_ = false;
    float pressDepth_ = 0;
};

/// A rectangle that only reports presses, or, with no callbacks, only stops them.
class PointerArea : public PointerHandler {
public:
    Action onDown;
    Action onUp;

    void onPointerDown(Vec2) override;
    void onPointerUp() override;
};

}  // namespace ringlight
