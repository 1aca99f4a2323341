#include "screens/hub/ui_scene_menu.h"

#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight {
namespace {
const ComponentType<UISceneMenu> menuType;
}

void UISceneMenu::fields(Fields& f) {
    f("btnMergeMakeup", btnMergeMakeup)("btnStartLiveStream", btnStartLiveStream)("btnWadrobe", btnWadrobe);
}

void UISceneMenu::initView() {
    btnMergeMakeup->AddListener([] { raise(EventPlayGame{Game::MergeMakeup}); });
    btnStartLiveStream->AddListener([] { GameData::instance->startLiveStream(); });
    btnWadrobe->AddListener([] { raise(EventPlayGame{Game::Equip}); });
}

}  // namespace ringlight
