/*
 * Keeps all tweens in one shared list. start adds an entry tied to its owner, the chained setters
 * adjust it, and stepAll advances it until it is done. A finished entry is marked as ended before
 * its completion callback runs, and the list is swept only after the whole pass. killTweens ends
 * those of one owner.
 */
#include "engine/tween/tween.h"

#include "engine/core/owned_list.h"
#include "engine/core/time.h"

namespace ringlight {
namespace {

// Keeps advance from dividing by a length of 0.
constexpr float kShortestSeconds = 1e-4f;
/// Frame lengths do not add up exactly; without this a move of a whole number of frames could take one more.
constexpr double kRoundingSlack = 1e-5;

OwnedList<Tween>& tweens() {
    static OwnedList<Tween> list;
    return list;
}

template <class Callback>
auto whileAlive(Object& listener, Callback callback) {
    return [alive = Ref<Object>(listener), callback = std::move(callback)](auto... arguments) {
        // The wrapper itself is never empty, so an empty callback has to be caught here.
        if (alive && callback) callback(arguments...);
    };
}

}  // namespace

Tween::Tween(Getter get, Setter set, Value target, float seconds)
    : get_(std::move(get)), set_(std::move(set)), target_(target), seconds_(std::max(seconds, kShortestSeconds)) {}

Tween& Tween::start(Object& owner, Getter get, Setter set, Value target, float seconds) {
    return tweens().add(owner, Tween(std::move(get), std::move(set), target, seconds)).work;
}

void Tween::stepAll() {
    tweens().forEach([](OwnedList<Tween>::Entry& entry) {
        // The setter or onUpdate_ may have ended this tween during advance, and then onComplete_
        // must not run.
        if (!entry.work.advance(Time::delta()) || !entry.running()) return;
        entry.ended = true;
        if (entry.work.onComplete_) entry.work.onComplete_();
    });
    tweens().sweep();
}

Tween& Tween::from(Value value) {
    from_ = value;
    set_(value);
    return *this;
}

Tween& Tween::ease(Ease curve) {
    ease_ = curve;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // Time below zero is the delay: after delay(0.5) a move of 0.2 seconds needs 0.7 seconds of
    // stepping in all.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::loops(int count, Loop kind) {
    loops_ = count;
    loopKind_ = kind;
    return *this;
}

Tween& Tween::onUpdate(Object& listener, std::function<void(float)> callback) {
    onUpdate_ = whileAlive(listener, std::move(callback));
    return *this;
}

Tween& Tween::onComplete(Object& listener, Action callback) {
    onComplete_ = whileAlive(listener, std::move(callback));
    return *this;
}

bool Tween::advance(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ < 0) return false;
    if (!from_) from_ = get_();

    const double played = elapsed_ / seconds_;
    const bool done = loops_ != kForever && elapsed_ + kRoundingSlack >= static_cast<double>(seconds_) * loops_;
    // A finished tween is held at the end of its last round, not put at the start of another. Two
    // Yoyo rounds end with round 1 and progress 1, which gives eased(0), the starting value.
    const long round = done ? loops_ - 1 : static_cast<long>(played);
    const float progress = done ? 1 : static_cast<float>(played - static_cast<double>(round));
    const bool returning = loopKind_ == Loop::Yoyo && round % 2 == 1;

    Value value = target_;
    value.parts = glm::mix(from_->parts, target_.parts, eased(ease_, returning ? 1 - progress : progress));
    set_(value);
    if (onUpdate_) onUpdate_(progress);
    return done;
}

Tween& Object::tween(float from, float to, float seconds, std::function<void(float)> apply) {
    return Tween::start(
        *this, [from] { return from; }, [apply = std::move(apply)](Tween::Value value) { apply(value.number()); }, to,
        seconds);
}

void Object::killTweens() {
    tweens().endAllOf(*this);
}

}  // namespace ringlight
