/*
 * Hands work to the main thread through two lists. Posting appends to the shared list under the
 * mutex; step moves that list over once a frame, stamps each job with its due frame and time, and
 * runs what is due after the lock is released.
 */
#include "engine/core/main_thread.h"

#include <list>
#include <mutex>

#include "engine/core/time.h"

namespace ringlight::MainThread {
namespace {

constexpr int kFramesAfterPickUp = 2;
constexpr double kDelaySeconds = 1;

struct Job {
    Action work;
    double delay = 0;
    std::uint64_t dueFrame = 0;
    double dueTime = 0;
};

std::mutex postedMutex;
std::list<Job> posted;
std::list<Job> pickedUp;

void enqueue(Action work, double delay) {
    const std::lock_guard lock(postedMutex);
    posted.push_back({std::move(work), delay});
}

void pickUp() {
    const std::lock_guard lock(postedMutex);
    for (Job& job : posted) {
        // Reading the clocks here keeps the posting threads away from Time's unlocked state. A job
        // picked up in frame 10 falls due in frame 12.
        job.dueFrame = Time::frame() + kFramesAfterPickUp;
        job.dueTime = Time::now() + job.delay;
    }
    pickedUp.splice(pickedUp.end(), posted);
}

}  // namespace

void post(Action work) {
    enqueue(std::move(work), 0);
}
void postDelayed(Action work) {
    enqueue(std::move(work), kDelaySeconds);
}

void step() {
    pickUp();
    for (auto job = pickedUp.begin(); job != pickedUp.end();) {
        if (Time::frame() < job->dueFrame || Time::now() < job->dueTime) {
            ++job;
            continue;
        }
        // The job leaves the list before it runs, so it cannot run twice even if it throws. Work
        // that posts more work finds the mutex free.
        const Action work = std::move(job->work);
        job = pickedUp.erase(job);
        work();
    }
}

void clear() {
    const std::lock_guard lock(postedMutex);
    posted.clear();
    pickedUp.clear();
}

}  // namespace ringlight::MainThread
