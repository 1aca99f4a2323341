/*
 * Reads the stamina share every frame and shows it as a fill with at most one particle effect: the
 * blaze from 0.95 up, the sparkle below that, neither at zero. Nothing is drawn until the game
 * data exists.
 */
#include "screens/hud/energy_hub.h"

#include "game/state/game_data.h"

namespace ringlight {
namespace {

constexpr float kFull = 0.95f;
constexpr Vec2 kBoltKick{4, 4};

const ComponentType<EnergyHub> energyHubType;

void playIfPaused(Particles& particles) {
    if (particles.isPaused()) particles.play();
}

}  // namespace

void EnergyHub::fields(Fields& f) {
    f("imgProgres", imgProgres)("rtProgressFull", rtProgressFull);
    f("fxEnergeryMax", fxEnergeryMax)("fxEnergeryNormal", fxEnergeryNormal).optional("imgBolt", imgBolt);
}

void EnergyHub::update() {
    if (!GameData::instance) return;
    const float p = GameData::instance->staminaGroup.progress();
    imgProgres->setFill(p);
    // Stamina only rises by taps.
    if (p > std::exchange(shownProgress, p) && imgBolt) imgBolt->kickScale(kBoltKick);
    if (p >= kFull) {
        fxEnergeryNormal->clear();
        playIfPaused(*fxEnergeryMax);
    } else if (p <= 0) {
        fxEnergeryNormal->clear();
        fxEnergeryMax->clear();
    } else {
        fxEnergeryMax->clear();
        playIfPaused(*fxEnergeryNormal);
        // The sparkle rides at the same share of the height as the fill: 0.5 of a gauge 200 high
        // puts it at y 100.
        fxEnergeryNormal->node().position.y = p * rtProgressFull->size().y;
    }
}

}  // namespace ringlight
