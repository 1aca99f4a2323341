#include "screens/hub/ui_scene_menu_button.h"

namespace ringlight {
namespace {
const ComponentType<UISceneMenuButton> menuButtonType;
}

void UISceneMenuButton::fields(Fields& f) {
    f("myButton", myButton)("viewLocked", viewLocked)("textName", textName).optional("imgIcon", imgIcon);
}

void UISceneMenuButton::setLocked(int byLevel) {
    viewLocked->setActive(true);
    textName->setText("LEVEL " + std::to_string(byLevel));
    myButton->setInteractable(false);
}

void UISceneMenuButton::setUnlocked(std::string_view featureName) {
    viewLocked->setActive(false);
    textName->setText(featureName);
    myButton->setInteractable(true);
}

}  // namespace ringlight
