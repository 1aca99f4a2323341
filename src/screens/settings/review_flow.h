// The store's review prompt, asked for after a high rating. It runs to its end after the rating popup has gone,
// so it belongs to no screen.
#pragma once

namespace ringlight {

class ReviewFlow {
public:
    /// Starts the prompt unless one is under way; any failure of the store opens the game's store page instead.
    static void start();
    static bool isRunning() { return running_; }
    /// Opens the game's page in the store, and counts the player as having rated.
    static void storeRate();

private:
    static void finish(bool succeeded);

    static inline bool running_ = false;
    /// Another run in the same process starts with the statics as the first run did.
    static const bool restarts_;
};

}  // namespace ringlight
