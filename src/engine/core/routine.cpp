/*
 * Runs coroutines and delayed calls from two owned lists, which Routines::step walks and then
 * sweeps. A wait only records a wake frame and time in the promise; Routine::step resumes the
 * coroutine once both have come. A delayed call is a small routine in the second list, so
 * stopRoutines leaves it alone.
 */
#include "engine/core/routine.h"

#include "engine/core/owned_list.h"
#include "engine/core/time.h"

namespace ringlight {
namespace {

/// Frame lengths do not add up exactly; without this a wait of a whole number of frames could take one more.
constexpr double kRoundingSlack = 1e-5;

using RoutineList = OwnedList<Routine>;

RoutineList& routines() {
    static RoutineList list;
    return list;
}

RoutineList& delayedCalls() {
    static RoutineList list;
    return list;
}

void advance(RoutineList::Entry& entry) {
    if (entry.work.step()) entry.ended = true;
}

Routine waitThenCall(float delay, Action action) {
    co_await seconds(delay);
    action();
}

}  // namespace

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::step() {
    if (handle_.done()) return true;
    promise_type& promise = handle_.promise();
    // Only the outermost routine is in a list; an awaited one is stepped through it and holds it
    // back until it ends.
    if (promise.awaited && !promise.awaited->step()) return false;
    if (Time::frame() < promise.wakeFrame || Time::now() < promise.wakeTime) return false;

    promise.awaited = nullptr;
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return handle_.done();
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().wakeFrame = Time::frame() + 1;
    routine.promise().wakeTime = Time::now() + seconds_ - kRoundingSlack;
}

void Routines::step() {
    for (RoutineList* list : {&routines(), &delayedCalls()}) {
        list->forEach(advance);
        list->sweep();
    }
}

void Object::startRoutine(Routine routine) {
    // The entry is listed before its first step, which may itself start routines: list entries
    // stay in place as others are added.
    advance(routines().add(*this, std::move(routine)));
}
void Object::stopRoutines() {
    routines().endAllOf(*this);
}

void Object::callAfter(float seconds, Action action) {
    advance(delayedCalls().add(*this, waitThenCall(seconds, std::move(action))));
}

void Object::cancelDelayedCalls() {
    delayedCalls().endAllOf(*this);
}

}  // namespace ringlight
