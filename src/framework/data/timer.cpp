#include "framework/data/timer.h"

namespace ringlight {

void TimerManager::onUpdate(float dt) {
    // By position, since a timer's callback may build another timer.
    for (std::size_t i = 0; i < timers.size(); ++i) timers[i]->onUpdate(dt);
}

TimerF::TimerF(int id) : FunData(id) {
    TimerManager::instance.add(*this);
}

TimerF::~TimerF() {
    TimerManager::instance.remove(*this);
}

void TimerF::startCD(int seconds) {
    startDate.setValue(WallClock::now());
    intervalData.setValue(static_cast<float>(seconds));
    setRemaining(seconds);
}

void TimerF::onUpdate(float dt) {
    setRemaining(remaining_ - dt);
    if (remaining_ <= 0 && onEndCallback) onEndCallback();
}

void TimerF::load() {
    FunData::load();
    const double interval = intervalData.value();
    if (interval <= 0) return setRemaining(secondsRemainingData.value());
    // A start still to come means that the clock has been set back since. The wait starts again from now, which makes
    // it longer, but by no more than one interval: one launch with the clock years ahead would otherwise hold the
    // countdown for those years.
    if (startDate.value() > WallClock::now()) startDate.setValue(WallClock::now());
    const std::chrono::duration<double> elapsed = WallClock::now() - startDate.value();
    setRemaining(interval - elapsed.count());
}

void TimerF::setRemaining(double seconds) {
    remaining_ = seconds;
    secondsRemainingData.setValue(static_cast<float>(seconds));
}

}  // namespace ringlight
