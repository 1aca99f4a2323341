/*
 * One thread takes the single pending write, gives newer ones time to replace it, then runs it
 * outside the lock. post(), flush() and that thread meet through fields guarded by mutex_ and one
 * condition variable. A failed write waits again unless a newer one has come.
 */
#include "engine/storage/background_writer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ringlight {
namespace {

/// How long a write waits for a newer one, and a failed one for its next try.
constexpr std::chrono::milliseconds kGatherTime{500};

}  // namespace

// thread_ is declared last, so the members that run() uses exist before it starts.
BackgroundWriter::BackgroundWriter() : thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    // Must come before stopping_ is set, on which run() returns without writing what is pending.
    flush();
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::post(Write write) {
    const std::lock_guard lock(mutex_);
    // A replacement does not restart the wait: posts at 0, 200 and 400 ms lead to one write at
    // about 500, the third.
    if (!pending_) changed_.notify_all();
    pending_ = std::move(write);
}

bool BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    // A write under way may fail and put itself back, so pending_ settles nothing until it ends.
    changed_.wait(lock, [this] { return !writing_; });
    if (!pending_) return true;
    hurried_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !hurried_ && !writing_; });
    return !pending_;
}

std::optional<std::chrono::system_clock::time_point> BackgroundWriter::lastWritten() {
    const std::lock_guard lock(mutex_);
    return writtenAt_;
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        changed_.wait_for(lock, kGatherTime, [this] { return hurried_ || stopping_; });
        if (stopping_) return;

        Write write = std::exchange(pending_, nullptr);
        hurried_ = false;
        writing_ = true;
        lock.unlock();
        const bool written = attempt(write);
        lock.lock();
        writing_ = false;
        if (written) writtenAt_ = std::chrono::system_clock::now();
        if (!written && !pending_) pending_ = std::move(write);
        changed_.notify_all();
    }
}

bool BackgroundWriter::attempt(const Write& write) {
    try {
        write();
        // The exchange logs only a change, so repeated failures give one line.
        if (failing_.exchange(false)) logText("Saving works again.");
    } catch (const FolderTaken& taken) {
        if (!failing_.exchange(true)) logLine("Saving stopped: {}.", taken.what());
    } catch (const std::exception& error) {
        if (!failing_.exchange(true)) logLine("Saving failed and will be tried again: {}", error.what());
    }
    return !failing_;
}

}  // namespace ringlight
