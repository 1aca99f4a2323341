// A button of the hub that opens with the player's level: locked, it names the level; open, the feature.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"

namespace ringlight {

class UISceneMenuButton : public Component {
public:
    Ref<MyButton> myButton;

    void setLocked(int byLevel);
    void setUnlocked(std::string_view featureName);
    bool isUnlocked() const { return !viewLocked->isActive(); }

    void fields(Fields& f) override;

private:
    Ref<Node> viewLocked;
    Ref<Image> imgIcon;
    Ref<Label> textName;
};

}  // namespace ringlight
