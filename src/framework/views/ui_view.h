// The bases of every screen. A view is the root component of the template that bears its class's name.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

class UIView : public Component {
public:
    /// The screen manager has shown it.
    virtual void show() {}
    /// Returns whether the view is to be closed now.
    virtual bool back();
    virtual void close() { hideNow(); }
    void hideNow() { setActive(false); }

protected:
    /// Once, on the first activation. The view's children wake after this.
    virtual void initView() {}
    virtual void onViewEnable() {}
    virtual void onViewDisable() {}

private:
    void onEnable() final;
    void onDisable() final { onViewDisable(); }

    bool isInited = false;
};

/// Fills the screen; one is current at a time.
class UIScene : public UIView {};

/// Lies on the popup stack, whose top gets the back key.
class UIPopup : public UIView {
public:
    bool back() override;
    void close() override;
};

}  // namespace ringlight
