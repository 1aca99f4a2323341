// The streamer's stamina gauge: it fills with her stamina, sparkles along its edge, and blazes when it is full.
#pragma once

#include "engine/effects/particles.h"
#include "engine/effects/spring.h"
#include "engine/graphics/image.h"

namespace ringlight {

class EnergyHub : public Component {
public:
    void fields(Fields& f) override;

private:
    void update() override;

    Ref<Image> imgProgres;
    /// Its height is the gauge's.
    Ref<Node> rtProgressFull;
    Ref<Particles> fxEnergeryMax, fxEnergeryNormal;
    /// Optional: it jumps whenever a tap lifts the stamina.
    Ref<Spring> imgBolt;
    float shownProgress = 0;
};

}  // namespace ringlight
