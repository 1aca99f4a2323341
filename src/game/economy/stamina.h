// The two things that run by themselves during a stream: the streamer's stamina and the arrival of subscribers.
#pragma once

namespace ringlight {

/// A tap lifts the stamina and slows its fall; left alone it falls faster and faster.
class StaminaGroup {
public:
    static constexpr float kFull = 100;

    void onTap();
    void update(float dt);
    void reset() { staminaValue = 0; }
    /// The gentle fall that follows a tap.
    float calcSpeed() const { return -(staminaValue * 0.01f * 2 + 2); }
    /// From 0 to 1.
    float progress() const { return staminaValue / kFull; }

    float staminaValue = 0;
    /// Stamina per second.
    float speed = 0;
    /// Seconds for which the stamina holds still.
    float tKeepTop = 0;
};

/// Brings new subscribers every few seconds.
class ViewEntity {
public:
    void update(float dt);

    float secondsElapsed = 0;
};

}  // namespace ringlight
