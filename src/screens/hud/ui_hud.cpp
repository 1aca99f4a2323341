/*
 * Connects the top bar's buttons with their popups on awake: settings, and the subscriber reward
 * where the subscribers' counter has a button.
 */
#include "screens/hud/ui_hud.h"

#include "framework/views/ui_manager.h"
#include "screens/rewards/ui_popup_sub_reward.h"
#include "screens/settings/ui_popup_setting.h"

namespace ringlight {
namespace {
const ComponentType<UIHud, GameTopBar> types;
}

void GameTopBar::awake() {
    btnSetting->AddListener([] { uiManager().showPopup<UIPopupSetting>(); });
    if (viewSub->myButton) viewSub->myButton->setOnClick([] { uiManager().showPopup<UIPopupSubReward>(); });
}

}  // namespace ringlight
