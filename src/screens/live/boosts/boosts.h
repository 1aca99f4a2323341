// The two boosts of a stream, auto-tap and double income: a button and an offer each. The first use is free.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

/// All in which the two differ.
struct Boost;

/// Starts its boost, and counts it down.
class BoostButton : public Component {
public:
    void fields(Fields& f) override { f("myButton", myButton)("textMessage", textMessage)("iconAd", iconAd); }

protected:
    explicit BoostButton(const Boost& boost) : boost_(boost) {}

private:
    void onEnable() override;
    void start() override;
    void update() override;
    void click();

    const Boost& boost_;
    Ref<MyButton> myButton;
    Ref<Label> textMessage;
    Ref<Node> iconAd;
    /// The boost ran in the previous frame.
    bool countingDown = false;
    /// Seconds since the text last changed.
    float se = 0;
};

class BoostPopup : public UIBasePopup {
public:
    void show() override;

    void fields(Fields& f) override;

protected:
    explicit BoostPopup(const Boost& boost) : boost_(boost) {}

private:
    void initView() override;
    void onShowFinish() override;
    void accept();

    const Boost& boost_;
    Ref<MyButton> btnCancel, btnWatch, btnWatchFree;
};

class UIButtonAutoTap : public BoostButton {
public:
    UIButtonAutoTap();
};

class UIButtonX2Income : public BoostButton {
public:
    UIButtonX2Income();
};

class UIPopupAutoTap : public BoostPopup {
public:
    UIPopupAutoTap();
};

class UIPopupX2Income : public BoostPopup {
public:
    UIPopupX2Income();
};

}  // namespace ringlight::inline vantora
