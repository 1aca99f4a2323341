// The prompts to end a stream before its day is over, and to begin one.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

/// Pays for the time streamed so far and leads to the hub, with no level-up.
class UIPopupPromptEndLive : public UIBasePopup {
public:
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void endStream();

    Ref<Label> textMoney;
    Ref<MyButton> btnEnd, btnContinue;
    int reward = 0;
};

class UIPopupNotifLiveStream : public UIBasePopup {
public:
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<MyButton> btnLiveStream;
};

}  // namespace ringlight::inline vantora
