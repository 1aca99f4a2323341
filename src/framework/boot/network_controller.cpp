/*
 * A controller that awakes destroys the current one's node before it takes over `instance`.
 */
#include "framework/boot/network_controller.h"

namespace ringlight {
namespace {
const ComponentType<NetworkController> networkControllerType;
}

void NetworkController::awake() {
    if (instance) instance->node().destroy();
    instance = this;
}

}  // namespace ringlight
