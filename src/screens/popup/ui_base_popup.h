// The bases of the game's popups: a backdrop that fades in, and a panel that grows from nothing or slides in.
#pragma once

#include "engine/graphics/image.h"
#include "framework/views/ui_manager.h"

namespace ringlight {

/// A subclass's `fields` and `show` begin by calling these.
class UIBasePopup : public UIPopup {
public:
    void show() override;
    /// Begins the exit. It returns false because the popup closes itself when that is over.
    /// A popup that only a claim may close overrides this to do nothing, and calls `dismiss` itself.
    bool back() override;

    void fields(Fields& f) override { f.optional("darkBackground", darkBackground).optional("view", view); }
    /// A popup on its way out takes no more presses, so that nothing is paid twice.
    void shade(DrawState& state) const override { state.interactable &= !leaving_; }

protected:
    static constexpr float kMoveSeconds = 0.35f;

    /// Begins the exit, and returns false if the popup is leaving or closed already. Pay only when it returns true:
    /// an ad's answer may come after another button has been pressed.
    bool dismiss();
    /// The entrance is over.
    virtual void onShowFinish() {}

    virtual Tween& animateIn();
    virtual Tween& animateOut();

    Ref<Image> darkBackground;
    Ref<Node> view;
    /// True while the popup stands, between its entrance and its exit.
    bool showDone = false;

private:
    bool leaving_ = false;
};

/// Comes in from the right and leaves that way, and cannot be sent back while it is still coming.
class UISlideInPopup : public UIBasePopup {
public:
    bool back() override { return showDone && UIBasePopup::back(); }

private:
    Tween& animateIn() override;
    Tween& animateOut() override;
};

}  // namespace ringlight
