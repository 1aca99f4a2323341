// The HUD of the hub, the stream, the merge board and the wardrobe.
#pragma once

#include "framework/views/ui_view.h"
#include "screens/hud/currency_view.h"

namespace ringlight {

class UIHud : public UIView {};

/// The counters and the settings button. Of the counters, only the subscribers' opens anything.
class GameTopBar : public Component {
public:
    void fields(Fields& f) override { f("btnSetting", btnSetting)("viewSub", viewSub); }

private:
    void awake() override;

    Ref<MyButton> btnSetting;
    Ref<CurrencySubViewer> viewSub;
};

}  // namespace ringlight
