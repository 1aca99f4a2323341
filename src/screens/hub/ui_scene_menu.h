// The hub between streams, from which everything else is reached.
#pragma once

#include "framework/controls/my_button.h"
#include "framework/views/ui_view.h"

namespace ringlight {

class UISceneMenu : public UIScene {
public:
    Ref<MyButton> btnMergeMakeup;

    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<MyButton> btnStartLiveStream, btnWadrobe;
};

}  // namespace ringlight
