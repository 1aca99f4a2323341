// The hub between streams, from which everything else is reached.
#pragma once

#include "framework/controls/my_button.h"
#include "framework/views/ui_view.h"
#include "screens/hub/ui_scene_menu_button.h"

namespace ringlight {

class UISceneMenu : public UIScene {
public:
    Ref<MyButton> btnMergeMakeup;

    void show() override;
    /// Puts the red dots on the buttons that are open and have something to do.
    void refreshNotif();

    void fields(Fields& f) override;

private:
    void initView() override;
    void lockByLevel();
    void showPopupOnShow();

    Ref<MyButton> btnStartLiveStream, btnWadrobe;
    Ref<UISceneMenuButton> btnFurniture, btnTask, btnUpgrade, btnShop;
    /// Both last for the run: the rating is asked for once a run, and never on its first visit to the hub.
    bool showRateUs = false;
    int showCount = 0;
};

}  // namespace ringlight
