/*
 * Advances the stamina and the arrival of subscribers by frame time. A tap replaces the falling
 * speed that update has been building up, so steady tapping keeps the fall gentle.
 */
#include "game/economy/stamina.h"

#include "framework/util/amounts.h"
#include "game/state/game_data.h"

namespace ringlight {
namespace {

constexpr float kFirstDayTapGain = 7;
constexpr float kTapGain = 2.25f;
constexpr float kFallFactor = 7;
constexpr float kKeepTopSeconds = 3;
constexpr float kSubscriberPeriod = 5;

}  // namespace

void StaminaGroup::onTap() {
    const float gain = GameData::instance->userGroup.level() < 2 ? kFirstDayTapGain : kTapGain;
    staminaValue = std::clamp(staminaValue + gain, 0.0f, kFull);
    // Worked out after the gain, as it depends on the new value: 50 gives -3 a second, 100 gives
    // -4.
    speed = calcSpeed();
}

void StaminaGroup::update(float dt) {
    if (tKeepTop > 0) {
        tKeepTop -= dt;
    } else {
        speed += dt * Constants::ENERGY_DOWN_SPEED_ACCELERATION * kFallFactor;
        staminaValue += speed * dt;
    }
    if (staminaValue < 0) {
        staminaValue = 0;
        // Keeps the speed from building up while there is nothing left to lose.
        speed = 0;
    } else if (staminaValue > kFull) {
        staminaValue = kFull;
        tKeepTop = kKeepTopSeconds;
    }
}

void ViewEntity::update(float dt) {
    secondsElapsed += dt;
    if (secondsElapsed < kSubscriberPeriod) return;
    GameData& data = *GameData::instance;
    const auto gain = static_cast<float>(LogicGeneral::calcSubRewardIncreasement(data.userGroup.level()));
    // The room's bonus is a share on top of the gain: 0 leaves it as it is, 1 doubles it.
    data.currency.add(Currency::Type::Sub, Amount::round((data.userGroup.currentRoom.bonusSub + 1) * gain));
    // Subtracting keeps the overshoot: 5.02 seconds leave 0.02 for the next period. One call pays
    // at most once, so after a long frame the rest is paid on the following ones.
    secondsElapsed -= kSubscriberPeriod;
}

}  // namespace ringlight
