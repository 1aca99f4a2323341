// Plays the real game by the pointer and the keys, a sixtieth of a second a frame, with no window unless it is asked
// for a picture.
#pragma once

#include "app/app.h"
#include "engine/core/time.h"
#include "game/modes.h"
#include "playtest/node_query.h"
#include "playtest/recording.h"

namespace ringlight {
class Window;
}

namespace ringlight::playtest {

/// Reads "2027-01-05T10:00".
WallClock::TimePoint parseTime(const std::string& text);

struct Options {
    AppOptions app;
    std::uint64_t seed = 1;
    /// The device's time unless set.
    std::optional<WallClock::TimePoint> now;
    /// Records the game's mix into this file; an empty path keeps it in memory alone.
    std::optional<std::filesystem::path> record;
    /// Keeps the voice lines and the rest of the mix apart as well.
    bool stems = false;
};

/// Paths and points are as in node_query.h. Whatever cannot be done throws std::runtime_error with the reason.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr float kPatienceSeconds = 30;

    explicit Driver(const Options& options);
    ~Driver();

    void frame();
    void wait(float seconds);
    /// Plays until the condition holds, and tells whether it did in time.
    bool waitFor(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
    Node& until(std::string_view path, float seconds = kPatienceSeconds);
    void untilGone(std::string_view path, float seconds = kPatienceSeconds);

    bool sees(std::string_view path) const { return !findVisible(path).empty(); }
    /// While a wipe or the curtain is up, nothing can be pressed and a new mode has not begun.
    static bool inTransition();
    Node& node(std::string_view path) const;
    std::string text(std::string_view path) const;

    /// Waits a little for the node to be visible, at rest and uncovered, then taps its centre.
    void click(std::string_view path);
    void click(Node& target);
    void tap(Vec2 point);
    void press(Vec2 point);
    /// Glides there over several frames.
    void move(Vec2 point);
    void release();
    void drag(Vec2 from, Vec2 to);
    void drag(std::string_view from, std::string_view to);
    /// Turns the wheel over the node's scroll view until the node is in view.
    void scrollTo(Node& target);

    void back();
    void background();
    void foreground();

    /// Asks for a mode, as soon as the splash is over; the switch then takes its time.
    void play(Game mode);
    /// Plays until that mode runs and its transition has gone.
    void untilMode(Game mode);
    /// A value of the save map.
    std::string saved(const std::string& key) const;

    void shot(const std::filesystem::path& file);
    /// Opened on first use.
    Window& window();
    /// What has been heard so far, when the options asked for it.
    const Recording* recording() const { return recording_.get(); }

private:
    /// Plays until `find` gives a node that can be pressed.
    Node* awaitReachable(const std::function<Node*()>& find);

    std::unique_ptr<Window> window_;
    /// Open before the game starts, so that its first sounds are heard, and closed after it ends.
    std::unique_ptr<Recording> recording_;
    std::optional<App> app_;
    Vec2 pointer_{0};
};

/// The first node on the path, if it can be pressed now.
Node* reachable(std::string_view path);
/// Taps the node at once if it can be pressed now; false if it is not there or is covered. Unlike `click`, it waits
/// for nothing, for a player who looks at the screen and acts on what is there.
bool press(Driver& game, std::string_view path);

}  // namespace ringlight::playtest
