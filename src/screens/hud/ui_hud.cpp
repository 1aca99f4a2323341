#include "screens/hud/ui_hud.h"

#include "framework/views/ui_manager.h"

namespace ringlight {
namespace {
const ComponentType<UIHud, GameTopBar> types;
}

void GameTopBar::awake() {}

}  // namespace ringlight
