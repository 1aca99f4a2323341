/*
 * Builds views by name, keeps them in viewCache and switches them on and off rather than
 * rebuilding them. Scenes, HUDs and popups all go through obtainView, which puts the view under
 * the group it is given. popupStacks orders the popups, last on top, and the back key acts on that
 * top one.
 */
#include "framework/views/ui_manager.h"

#include "engine/input/input.h"
#include "framework/boot/game_core.h"
#include "framework/util/pool.h"

namespace ringlight {
namespace {
const ComponentType<UIManager> uiManagerType;
}

// GameCore::instance and its uiManager have to be set before the first call.
UIManager& uiManager() {
    return *GameCore::instance->uiManager;
}

void UIManager::fields(Fields& f) {
    f("sceneGroup", sceneGroup)("hudGroup", hudGroup)("popupGroup", popupGroup)("tutGroup", tutGroup);
    f("transitionGroup", transitionGroup)("popupBackground", popupBackground)("backEnabled", backEnabled);
}

void UIManager::update() {
    if (Input::backPressed()) back();
}

UIView& UIManager::obtainView(const std::string& name, Node& group) {
    // The node's name is the key, so renaming a cached view's node would get a second one built.
    const auto cached = std::ranges::find(viewCache, name, [](const auto& view) { return view->node().name; });
    if (cached != viewCache.end()) {
        UIView& view = **cached;
        view.node().setParent(group);
        view.setActive(true);
        return view;
    }

    // It is cached and sized before it wakes, since its set-up may already look for it or measure it.
    std::unique_ptr<Node> built = assetManager().build(name);
    built->fillParent();
    built->setActive(true);
    UIView& view = *viewCache.emplace_back(built->get<UIView>());
    group.addChild(std::move(built));
    return view;
}

UIView& UIManager::setScene(const std::string& name) {
    // Hidden first: when the same scene is asked for again, hiding it later would switch off the
    // view just activated.
    hideScene();
    UIView& scene = obtainView(name, *sceneGroup);
    currentScene = scene;
    scene.show();
    if (onSceneChanged) onSceneChanged(scene);
    return scene;
}

UIView& UIManager::setHud(const std::string& name) {
    hideHud();
    currentHud = obtainView(name, *hudGroup);
    return *currentHud;
}

UIView& UIManager::showView(const std::string& name, PopupLayer layer) {
    const Ref<Node>& group = layer == PopupLayer::Transition ? transitionGroup
                             : layer == PopupLayer::Tut      ? tutGroup
                                                             : popupGroup;
    UIView& view = obtainView(name, *group);
    view.node().setSiblingIndex(static_cast<int>(popupGroup->children().size()) - 1);
    view.show();
    return view;
}

UIView& UIManager::showPopup(const std::string& name, PopupLayer layer) {
    popupBackground->setActive(true);
    // Throws std::bad_cast if the view is not a UIPopup.
    auto& popup = dynamic_cast<UIPopup&>(showView(name, layer));
    // A popup shown again moves to the top and stays on the stack once: A, B becomes B, A.
    std::erase(popupStacks, &popup);
    popupStacks.emplace_back(popup);
    if (onPopupShow) onPopupShow(popup);
    return popup;
}

void UIManager::closePopup(UIPopup& popup) {
    // The view stays in viewCache, ready for the next showPopup.
    popup.setActive(false);
    if (topPopup() == &popup) popupBackground->setActive(false);
    std::erase(popupStacks, &popup);
}

void UIManager::back() {
    UIPopup* top = backEnabled ? topPopup() : nullptr;
    // The popup's own back decides: it is closed only when that returns true.
    if (top && top->back()) closePopup(*top);
}

void UIManager::hideHud() {
    Extends::setActive(currentHud, false);
}
void UIManager::hideScene() {
    Extends::setActive(currentScene, false);
}

void UIManager::disposeView(const std::string& name) {
    const auto view = std::ranges::find(viewCache, name, [](const auto& cached) { return cached->node().name; });
    if (view == viewCache.end()) return;
    if (currentHud == *view) currentHud = nullptr;
    if (currentScene == *view) currentScene = nullptr;
    (*view)->node().destroy();
    // Comes last, because erasing invalidates the iterator that the lines above use.
    viewCache.erase(view);
}

}  // namespace ringlight
