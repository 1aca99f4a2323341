// The splash's connectivity object. Nothing in the game needs the network, so it probes nothing.
#pragma once

#include "engine/scene/component.h"

namespace ringlight {

class NetworkController : public Component {
public:
    /// The newest one; it destroys the one before.
    static inline Ref<NetworkController> instance;

    void CheckNetwork() {}

private:
    void awake() override;
};

}  // namespace ringlight
