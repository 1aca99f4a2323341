#include "platform/stand_ins/courier.h"

#include "platform/stand_ins/stand_ins.h"

namespace ringlight::StandIns {

void Courier::after(int frames, const Object& owner, Action work) {
    if (!instance) return;
    // At least one frame ahead, so work that schedules more work cannot keep update() looping
    // within one frame.
    instance->workByFrame_.emplace(Time::frame() + std::max(frames, 1), [alive = owner.lifetime(), work] {
        if (!alive.expired()) work();
    });
}

void Courier::update() {
    while (!workByFrame_.empty() && workByFrame_.begin()->first <= Time::frame()) {
        workByFrame_.extract(workByFrame_.begin()).mapped()();
    }
    if (outbox_.empty()) return;

    // The outbox is emptied first, so callbacks sent during delivery wait for a later update.
    auto deliver = [calls = std::exchange(outbox_, {})] {
        for (const Action& call : calls) call();
    };
    if (!behaviour().callBackFromAnotherThread) return deliver();
    messenger_ = std::jthread(std::move(deliver));
}

}  // namespace ringlight::StandIns
