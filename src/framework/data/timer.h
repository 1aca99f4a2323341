// Saved countdowns: they run on game time during play, and catch up with the wall clock when they are loaded.
#pragma once

#include <functional>

#include "framework/data/values.h"

namespace ringlight {

class TimerF;

/// Every countdown that exists. The core object ticks it each frame.
class TimerManager {
public:
    static TimerManager instance;

    void add(TimerF& timer) { timers.push_back(&timer); }
    void remove(TimerF& timer) { std::erase(timers, &timer); }
    void onUpdate(float dt);

private:
    std::vector<TimerF*> timers;
};

// Defined here so that it outlives every static that holds a timer.
inline TimerManager TimerManager::instance;

class TimerF : public FunData {
public:
    explicit TimerF(int id);
    ~TimerF() override;

    void startCD(int seconds);
    /// Negative after the end.
    double secondsRemaining() const { return remaining_; }
    void onUpdate(float dt);
    void load() override;

    dateF& startDate = add<dateF>(0, WallClock::now());
    floatF& secondsRemainingData = add<floatF>(1);
    /// 0 until the first start.
    floatF& intervalData = add<floatF>(2);

    /// Called on every tick from the end until the countdown is started again.
    std::function<void()> onEndCallback;

private:
    void setRemaining(double seconds);

    /// A float cannot take a sixtieth of a second from a whole day without an error of several per cent.
    double remaining_ = 0;
};

}  // namespace ringlight
