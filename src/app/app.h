// One run of the game, from the splash to the last save, whoever supplies its frames: a window or a script.
#pragma once

#include "app/options.h"
#include "engine/core/object.h"

namespace ringlight {

/// A process has one run.
class App : public Object {
public:
    /// Throws std::runtime_error, with a line fit for the player, if the built-in assets fail. A data folder that
    /// cannot be used stops start-up at the splash, which says why.
    explicit App(const AppOptions& options);
    ~App() override;

    void step(float seconds);
    /// Ends the run and writes its last save; false, after saying what was lost, when that could not be written.
    bool close();

    /// Why start-up has stopped at the splash, if it has.
    const std::optional<std::string>& startUpFailure() const { return startUpFailure_; }

private:
    void reportUnsaved();

    std::optional<std::string> startUpFailure_;
    /// Set once the run has ended.
    std::optional<bool> saved_;
};

}  // namespace ringlight
