// Runs writes on a thread of its own, so that no frame waits for the disk.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace ringlight {

/// Only the newest write matters: one that is superseded while it waits is skipped. A write that throws is reported on
/// standard error and tried again until it, or a newer one, succeeds. One that finds the folder taken by another copy
/// of the game is reported as the end of saving: it will fail at every try.
class BackgroundWriter {
public:
    using Write = std::function<void()>;

    BackgroundWriter();
    /// Gives what is still waiting one last try.
    ~BackgroundWriter();

    void post(Write write);
    /// Writes now and waits for the outcome; true when nothing is left unwritten.
    bool flush();
    /// Whether the newest write has failed so far. Any thread may ask, as often as it likes.
    bool isFailing() const { return failing_; }
    /// When a write last succeeded, if one has.
    std::optional<std::chrono::system_clock::time_point> lastWritten();

private:
    void run();
    bool attempt(const Write& write);

    std::mutex mutex_;
    std::condition_variable changed_;
    Write pending_;
    bool writing_ = false;
    bool hurried_ = false;
    bool stopping_ = false;
    std::atomic<bool> failing_ = false;
    std::optional<std::chrono::system_clock::time_point> writtenAt_;
    std::thread thread_;
};

}  // namespace ringlight
