/*
 * Switches a hub button between a locked face, with presses off, and an open one that takes them.
 * No separate flag is kept: isUnlocked reads the state back from whether viewLocked is active.
 */
#include "screens/hub/ui_scene_menu_button.h"

#include <fmt/format.h>

namespace ringlight {
namespace {
const ComponentType<UISceneMenuButton> menuButtonType;
}

void UISceneMenuButton::fields(Fields& f) {
    f("myButton", myButton)("viewLocked", viewLocked)("imgIcon", imgIcon)("textName", textName);
}

void UISceneMenuButton::setLocked(int byLevel) {
    viewLocked->setActive(true);
    textName->setWrittenText(fmt::format("LEVEL {0}", byLevel));
    myButton->setInteractable(false);
}

void UISceneMenuButton::setUnlocked(std::string_view featureName) {
    viewLocked->setActive(false);
    textName->setWrittenText(featureName);
    myButton->setInteractable(true);
}

}  // namespace ringlight
