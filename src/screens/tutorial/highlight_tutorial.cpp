/*
 * Dims the screen around a cut-out and places a hand and a message by it. The focus and unfocus
 * calls first reset the hand, colours and cover, then share one placing step that moves the
 * cut-out, restarts the message and restores the default size. The message's box is fitted a frame
 * later by a routine. An unfocused tutorial also arms a flag that makes the next press close the
 * popup.
 */
#include "screens/tutorial/highlight_tutorial.h"

#include "engine/input/input.h"
#include "framework/views/ui_manager.h"

namespace ringlight {
namespace {

constexpr float kCutOutSize = 200;
constexpr float kCornerScale = 3;
constexpr float kMessageGap = 60;

constexpr float kMeasuringWidth = 1000;
constexpr float kWrapFromWidth = 600;
constexpr float kWrappedWidth = 500;
constexpr float kSpareWidth = 20;

const ComponentType<PopupTutorialMessage, PopupTutorialHand, UIPopupTutorial> highlightTutorialTypes;

}  // namespace

void PopupTutorialMessage::fields(Fields& f) {
    f("textMessage", textMessage)("layoutElement", layoutElement).optional("textBackground", textBackground);
}

void PopupTutorialMessage::showMessage(std::string_view message, Anchor anchor) {
    textMessage->setText(message);
    if (textBackground) {
        textBackground->setActive(!message.empty());
        // Left, Center and Right are 0, 1 and 2, so halving gives a foot at x 0, 0.5 or 1; another
        // value leaves the anchors as they were.
        if (anchor >= Anchor::Left && anchor <= Anchor::Right) {
            const Vec2 foot{static_cast<float>(anchor) / 2, 0};
            textBackground->anchorMin = textBackground->anchorMax = textBackground->pivot = foot;
        }
        textBackground->position.x = 0;
    }
    stopRoutines();
    startRoutine(fitWidth());
}

Routine PopupTutorialMessage::fitWidth() {
    // The text is laid out wide first and measured a frame later. A width of 590 then gives a box
    // of 610, while 600 or more gives 500, where the text wraps.
    layoutElement->sizeDelta.x = kMeasuringWidth;
    co_await nextFrame();
    const float width = textMessage->preferredSize().x;
    layoutElement->sizeDelta.x = width >= kWrapFromWidth ? kWrappedWidth : width + kSpareWidth;
}

void UIPopupTutorial::closeIfActive() {
    if (auto* popup = uiManager().getActiveView<UIPopupTutorial>()) popup->close();
}

void UIPopupTutorial::fields(Fields& f) {
    f("rtHighLight", rtHighLight)("layerCover", layerCover)("tutorialHand", tutorialHand);
    f("tutorialMessage", tutorialMessage)("roundCorner", roundCorner)("tutorialFadeImage", tutorialFadeImage);
    f("colorFocus", colorFocus)("colorUnFocus", colorUnFocus);
}

void UIPopupTutorial::begin(bool focus) {
    setHandVisible(true);
    setFocus(focus);
    resetHandPos();
    isShowingUnfocusTutorial = !focus;
}

UIPopupTutorial& UIPopupTutorial::showFocusTut(Vec2 p, std::string_view message, Anchor anchor) {
    begin(true);
    return showTutAt(p, message, anchor);
}

UIPopupTutorial& UIPopupTutorial::showUnfocusTut(Vec2 p, std::string_view message, Anchor anchor, bool hideAll) {
    begin(false);
    // Has to follow begin, whose setFocus turns blocking back on.
    tutorialFadeImage->blocks = !hideAll;
    return showTutAt(p, message, anchor);
}

UIPopupTutorial& UIPopupTutorial::showTutAt(Vec2 p, std::string_view message, Anchor anchor) {
    rtHighLight->setWorldPosition(p);
    tutorialHand->node().killTweens();
    tutorialMessage->showMessage(message, anchor);
    // Undoes a size set for an earlier spot, so a caller wanting another calls setRect afterwards.
    setRect(kCutOutSize, kCutOutSize, kCornerScale);
    return *this;
}

void UIPopupTutorial::setRect(float sizeX, float sizeY, float scale) {
    rtHighLight->setSize({sizeX, sizeY});
    for (const auto& corner : roundCorner) corner->node().setScale(scale);
    Node& box = tutorialMessage->node();
    // Half the height plus the gap: a cut-out 200 high puts the message at y = 160.
    box.setLocalPosition({box.localPosition().x, sizeY / 2 + kMessageGap});
}

void UIPopupTutorial::setFocus(bool focus) {
    hideCover();
    tutorialFadeImage->blocks = true;
    setBackgroundColor(focus ? colorFocus : colorUnFocus);
}

void UIPopupTutorial::setBackgroundColor(Color color) {
    tutorialFadeImage->color = color;
    for (const auto& corner : roundCorner) corner->color = color;
}

void UIPopupTutorial::setCovered(bool covered) {
    layerCover->setActive(covered);
    tutorialFadeImage->setActive(!covered);
}

void UIPopupTutorial::update() {
    // The exchange runs only on a press and clears the flag before closing; a focused tutorial
    // ignores presses here.
    if (Input::pointerPressed() && std::exchange(isShowingUnfocusTutorial, false)) close();
}

}  // namespace ringlight
