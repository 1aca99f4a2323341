// The button of every screen: one callback, the click sound before it, a badge, and a link to a pointing hand.
#pragma once

#include "engine/ui/button.h"

namespace ringlight {

/// It lies on the same node as its `Button`. Field: `viewNotif` (optional), the badge.
class MyButton : public Component {
public:
    /// Runs before every button's own callback.
    static inline std::function<void(MyButton&)> defaultOnclickAction;

    /// Hidden whenever the button is enabled.
    Ref<Node> viewNotif;
    /// Hidden at the next click, or when the button is disabled.
    Ref<Node> tutorialHand;

    MyButton& onClick() { return *this; }
    /// Takes the place of the previous callback.
    void AddListener(Action action) { onClickCallback = std::move(action); }
    void RemoveAllListeners() { onClickCallback = nullptr; }

    bool interactable() const { return button->interactable(); }
    void setInteractable(bool interactable) { button->setInteractable(interactable); }
    void unlink();

    void fields(Fields& f) override { f.optional("viewNotif", viewNotif); }
    void onLoaded() override;

private:
    void onEnable() override;
    void onDisable() override { unlink(); }
    void click();

    Ref<Button> button;
    Action onClickCallback;
};

/// A button with no sound and no badge.
class SimpleButton : public Component {
public:
    void onClick(Action action) { node().get<Button>()->setOnClick(std::move(action)); }
};

}  // namespace ringlight
