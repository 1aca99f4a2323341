/*
 * Runs initView once, ahead of the first onViewEnable. Back hides a plain view, while a popup
 * closes through the manager.
 */
#include "framework/views/ui_view.h"

#include "framework/views/ui_manager.h"

namespace ringlight {

void UIView::onEnable() {
    if (!std::exchange(isInited, true)) initView();
    onViewEnable();
}

bool UIView::back() {
    hideNow();
    return true;
}

bool UIPopup::back() {
    close();
    return true;
}

void UIPopup::close() {
    uiManager().closePopup(*this);
}

}  // namespace ringlight
