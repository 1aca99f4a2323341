// The tutorial that dims all but one spot of the screen, points at it and explains it.
#pragma once

#include "engine/graphics/label.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight {

class PopupTutorialMessage : public Component {
public:
    enum class Anchor { Left, Center, Right };

    void showMessage(std::string_view message, Anchor anchor);

    void fields(Fields& f) override;

private:
    Routine fitWidth();

    Ref<Label> textMessage;
    Ref<Node> textBackground;
    /// The node whose width is the box's.
    Ref<Node> layoutElement;
};

/// Marks the popup's hand.
class PopupTutorialHand : public Component {};

/// Points are in the world.
class UIPopupTutorial : public UIPopup {
public:
    using Anchor = PopupTutorialMessage::Anchor;

    /// Closes the popup, if it is up.
    static void closeIfActive();

    UIPopupTutorial& showFocusTut(Vec2 p, std::string_view message, Anchor anchor);
    /// Goes at the next press. With `hideAll` that press also reaches what lies beneath.
    UIPopupTutorial& showUnfocusTut(Vec2 p, std::string_view message, Anchor anchor, bool hideAll);
    UIPopupTutorial& showTutAt(Vec2 p, std::string_view message, Anchor anchor);

    /// The size of the cut-out, and the scale of its corners.
    void setRect(float sizeX, float sizeY, float scale);
    void setFocus(bool focus);
    void setBackgroundColor(Color color);
    void setHandVisible(bool visible) { tutorialHand->setActive(visible); }
    void resetHandPos() { tutorialHand->node().setLocalPosition(handLocalPos); }
    void showCover() { setCovered(true); }
    void hideCover() { setCovered(false); }

    void fields(Fields& f) override;

private:
    void initView() override { handLocalPos = tutorialHand->node().localPosition(); }
    void update() override;
    void setCovered(bool covered);
    void begin(bool focus);

    Ref<Node> rtHighLight, layerCover;
    Ref<UITutorialHand> tutorialHand;
    Ref<PopupTutorialMessage> tutorialMessage;
    std::vector<Ref<Image>> roundCorner;
    Ref<Image> tutorialFadeImage;
    Color colorFocus, colorUnFocus;
    bool isShowingUnfocusTutorial = false;
    Vec2 handLocalPos{0};
};

}  // namespace ringlight
