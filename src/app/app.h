// One run of the game, from the splash to the last save, whoever supplies its frames: a window or a script.
#pragma once

#include "app/options.h"
#include "engine/core/object.h"

namespace ringlight {

/// A process has one run.
class App : public Object {
public:
    /// Throws std::runtime_error, with a line fit for the player, if the data folder or the built-in assets fail.
    explicit App(const AppOptions& options);
    ~App() override;

    void step(float seconds);

    /// Why start-up has stopped at the splash, if it has.
    const std::optional<std::string>& startUpFailure() const { return startUpFailure_; }

private:
    std::optional<std::string> startUpFailure_;
};

}  // namespace ringlight
