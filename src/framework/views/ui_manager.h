// The screen manager: one scene, one HUD, a stack of popups, and the tutorial and transition layers above them.
#pragma once

#include <ranges>

#include "engine/scene/camera.h"
#include "framework/views/ui_view.h"

namespace ringlight {

enum class PopupLayer { Normal, Tut, Transition };

/// A view is built from the template of its class's name when it is first asked for, and kept.
class UIManager : public Component {
public:
    Ref<Camera> myCamera;
    std::function<void(UIView&)> onSceneChanged;
    std::function<void(UIView&)> onPopupShow;
    bool backEnabled = true;

    template <class T>
    T& setScene() {
        return dynamic_cast<T&>(setScene(className<T>()));
    }
    template <class T>
    T& setHud() {
        return dynamic_cast<T&>(setHud(className<T>()));
    }
    /// Shows a view without putting it on the popup stack.
    template <class T>
    T& showView(PopupLayer layer) {
        return dynamic_cast<T&>(showView(className<T>(), layer));
    }
    template <class T>
    T& showPopup(PopupLayer layer = PopupLayer::Normal) {
        return dynamic_cast<T&>(showPopup(className<T>(), layer));
    }
    template <class T>
    void disposeView() {
        disposeView(className<T>());
    }

    template <class T>
    T* getActiveView() const {
        return firstActive<T>(viewCache);
    }
    template <class T>
    T* getActivePopup() const {
        return firstActive<T>(popupStacks | std::views::reverse);
    }

    void closePopup(UIPopup& popup);
    /// What the back key does.
    void back();
    bool hasPopup() const { return !popupStacks.empty(); }
    UIPopup* topPopup() const { return hasPopup() ? popupStacks.back().get() : nullptr; }
    void hideHud();
    void hideScene();

    void fields(Fields& f) override;

private:
    template <class T>
    static T* firstActive(const auto& views) {
        for (const auto& view : views) {
            if (T* found = view && view->isActive() ? dynamic_cast<T*>(view.get()) : nullptr) return found;
        }
        return nullptr;
    }

    void awake() override { myCamera = Camera::main(); }
    void update() override;

    UIView& obtainView(const std::string& name, Node& group);
    UIView& setScene(const std::string& name);
    UIView& setHud(const std::string& name);
    UIView& showView(const std::string& name, PopupLayer layer);
    UIView& showPopup(const std::string& name, PopupLayer layer);
    void disposeView(const std::string& name);

    Ref<Node> sceneGroup, hudGroup, popupGroup, tutGroup, transitionGroup;
    Ref<Node> popupBackground;
    std::vector<Ref<UIView>> viewCache;
    std::vector<Ref<UIPopup>> popupStacks;
    Ref<UIView> currentScene;
    Ref<UIView> currentHud;
};

/// The screen manager of `GameCore`.
UIManager& uiManager();

}  // namespace ringlight
