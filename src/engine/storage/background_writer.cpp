#include "engine/storage/background_writer.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

namespace ringlight {
namespace {

/// How long a write waits for a newer one, and a failed one for its next try.
constexpr std::chrono::milliseconds kGatherTime{500};

}  // namespace

BackgroundWriter::BackgroundWriter() : thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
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
    if (!pending_) changed_.notify_all();
    pending_ = std::move(write);
}

bool BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !writing_; });
    if (!pending_) return true;
    hurried_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !hurried_ && !writing_; });
    return !pending_;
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
        if (!written && !pending_) pending_ = std::move(write);
        changed_.notify_all();
    }
}

bool BackgroundWriter::attempt(const Write& write) {
    try {
        write();
        if (std::exchange(failing_, false)) std::fputs("Saving works again.\n", stderr);
    } catch (const std::exception& error) {
        // Standard error may lie on the same full disk, and fmt::print throws when it cannot write.
        const auto line = fmt::format("Saving failed and will be tried again: {}\n", error.what());
        if (!std::exchange(failing_, true)) std::fputs(line.c_str(), stderr);
    }
    return !failing_;
}

}  // namespace ringlight
