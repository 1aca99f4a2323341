#include "screens/hud/energy_hub.h"

#include "game/state/game_data.h"

namespace ringlight {
namespace {

constexpr float kFull = 0.95f;

const ComponentType<EnergyHub> energyHubType;

void playIfPaused(Particles& particles) {
    if (particles.isPaused()) particles.play();
}

}  // namespace

void EnergyHub::fields(Fields& f) {
    f("imgProgres", imgProgres)("rtProgressFull", rtProgressFull);
    f("fxEnergeryMax", fxEnergeryMax)("fxEnergeryNormal", fxEnergeryNormal);
}

void EnergyHub::update() {
    if (!GameData::instance) return;
    const float p = GameData::instance->staminaGroup.progress();
    imgProgres->setFill(p);
    if (p >= kFull) {
        fxEnergeryNormal->clear();
        playIfPaused(*fxEnergeryMax);
    } else if (p <= 0) {
        fxEnergeryNormal->clear();
        fxEnergeryMax->clear();
    } else {
        fxEnergeryMax->clear();
        playIfPaused(*fxEnergeryNormal);
        fxEnergeryNormal->node().position.y = p * rtProgressFull->size().y;
    }
}

}  // namespace ringlight
