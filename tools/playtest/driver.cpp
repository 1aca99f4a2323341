/*
 * Runs the game in fixed time steps and plays it through posted input. Game time passes in frame,
 * which steps the app, records if asked to and throws if the start failed; waitFor repeats it
 * until a condition holds, and the clicks and the until calls build on that. The pointer calls
 * share pointer_, the last position, so that a release lands where the press or move ended. Points
 * are design pixels from the top left, which toInput converts.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/window.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight::playtest {
namespace {

// How long a click waits for its target to be in view, at rest and uncovered.
constexpr float kClickPatienceSeconds = 5;
/// Design pixels a frame below which a node counts as standing still; idle bobbing stays under it.
constexpr float kRestingSpeed = 4;
// A move is spread over this many frames, so that the game sees the pointer travel instead of
// jump.
constexpr int kGlideFrames = 8;
// Ends scrollTo when no amount of scrolling brings the item into reach.
constexpr int kMostWheelNotches = 400;

Vec2 toInput(Vec2 point) {
    // Input has its origin in the middle of the screen and y pointing up: a point 100 right of the
    // middle and 50 below it becomes (100, -50).
    return (point - kDesignSize / 2.0f) * Vec2{1, -1};
}

Node* first(const std::vector<Node*>& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

WallClock::TimePoint parseTime(const std::string& text) {
    using namespace std::chrono;
    std::tm time{};
    std::istringstream in(text);
    in >> std::get_time(&time, "%Y-%m-%dT%H:%M");
    // tm counts years from 1900 and months from 0, so January 2027 arrives as 127 and 0.
    const year_month_day date = year{time.tm_year + 1900} / (time.tm_mon + 1) / time.tm_mday;
    // date.ok() turns away days that the month does not have, such as 30 February, which get_time
    // lets through.
    if (!in || !date.ok()) throw std::runtime_error(fmt::format("\"{}\" is not a time like 2027-01-05T10:00", text));
    return local_days{date} + hours{time.tm_hour} + minutes{time.tm_min};
}

Driver::Driver(const Options& options) {
    // Seed, clock, window size and an empty input queue must be in place before the app is made
    // below, so that its start already runs under them.
    Random::seed(options.seed);
    WallClock::set(options.now.value_or(WallClock::now()));
    if (options.app.windowSize) Screen::setWindowSize(*options.app.windowSize);
    // A run before this one in the same process may have ended with the pointer still down.
    Input::dropEvents();
    if (options.record) recording_ = std::make_unique<Recording>(*options.record, options.stems);
    app_.emplace(options.app);
}

Driver::~Driver() = default;

void Driver::frame() {
    app_->step(kFrameSeconds);
    if (recording_) recording_->capture(kFrameSeconds);
    if (app_->startUpFailure()) throw std::runtime_error("the game did not start: " + *app_->startUpFailure());
}

void Driver::wait(float seconds) {
    // Rounded to whole frames, so less than half a frame waits for none.
    for (long left = std::lround(seconds / kFrameSeconds); left > 0; --left) frame();
}

bool Driver::waitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time, and zero seconds still gives it one look.
    for (long left = std::lround(seconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

Node& Driver::until(std::string_view path, float seconds) {
    if (!waitFor([&] { return sees(path); }, seconds)) {
        throw std::runtime_error(fmt::format("{} did not appear within {} s", path, seconds));
    }
    return node(path);
}

void Driver::untilGone(std::string_view path, float seconds) {
    if (!waitFor([&] { return !sees(path); }, seconds)) {
        throw std::runtime_error(fmt::format("{} is still there after {} s", path, seconds));
    }
}

Node& Driver::node(std::string_view path) const {
    if (Node* found = first(findVisible(path))) return *found;
    throw std::runtime_error(fmt::format("{} is not visible", path));
}

std::string Driver::text(std::string_view path) const {
    if (auto found = textOf(node(path))) return *found;
    throw std::runtime_error(fmt::format("{} shows no text", path));
}

Node* Driver::awaitReachable(const std::function<Node*()>& find) {
    Node* target = nullptr;
    std::optional<Vec2> before;
    // Ready means seen at two looks in a row, less than kRestingSpeed apart, and reachable. A
    // popup sliding in from y 300 to 290 is still moving; from 290 to 288 it rests. If the target
    // goes away, the position is forgotten and the comparison starts afresh.
    const auto isReady = [&] {
        target = find();
        const auto earlier = std::exchange(before, target ? std::optional(centerOf(*target)) : std::nullopt);
        return target && earlier && glm::distance(*earlier, *before) < kRestingSpeed && isReachable(*target);
    };
    return waitFor(isReady, kClickPatienceSeconds) ? target : nullptr;
}

void Driver::click(std::string_view path) {
    const Node* target = awaitReachable([path] { return first(findVisible(path)); });
    if (!target) throw std::runtime_error(fmt::format("{} is {}", path, sees(path) ? "covered" : "not visible"));
    tap(centerOf(*target));
}

void Driver::click(Node& target) {
    // Taken before the wait, as the node may be destroyed meanwhile and the message still needs
    // its path.
    const std::string path = target.path();
    if (!awaitReachable([kept = Ref(target)] { return kept && kept->isActiveInTree() ? kept.get() : nullptr; })) {
        throw std::runtime_error(path + " is covered or not visible");
    }
    tap(centerOf(target));
}

void Driver::tap(Vec2 point) {
    // Press and release run a frame each, so that the game sees the pointer down before it comes
    // up.
    press(point);
    release();
}

void Driver::press(Vec2 point) {
    pointer_ = point;
    Input::postPress(toInput(point));
    frame();
}

void Driver::move(Vec2 point) {
    const Vec2 from = std::exchange(pointer_, point);
    for (int i = 1; i <= kGlideFrames; ++i) {
        // From x 100 to 180 this posts 110, 120 and so on up to exactly 180. It does not press, so
        // it drags only between press and release.
        Input::postMove(toInput(glm::mix(from, point, static_cast<float>(i) / kGlideFrames)));
        frame();
    }
}

void Driver::release() {
    Input::postRelease(toInput(pointer_));
    frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
    press(from);
    move(to);
    release();
}

void Driver::drag(std::string_view from, std::string_view to) {
    // Both ends are looked up before the press, so a missing one throws with the pointer still up.
    drag(centerOf(node(from)), centerOf(node(to)));
}

void Driver::scrollTo(Node& target) {
    const Ref<Node> item = target;
    const Ref<ScrollView> view = target.getInParents<ScrollView>();
    if (!view) return;
    // The item is tested each time round, because the frames run here may remove it. Falling short
    // is not reported.
    for (int notch = 0; notch < kMostWheelNotches && item && !isReachable(*item); ++notch) {
        // The pointer goes over the view before the wheel turns. An item above the view's middle
        // takes notches of 1, one below it notches of -1.
        pointer_ = centerOf(view->node());
        Input::postMove(toInput(pointer_));
        Input::postWheel(centerOf(*item).y < pointer_.y ? 1 : -1);
        frame();
    }
}

void Driver::back() {
    Input::postBack();
    frame();
}

void Driver::background() {
    // Runs no frame, unlike back; the caller does that.
    Stage::setInBackground(true);
}
void Driver::foreground() {
    Stage::setInBackground(false);
}

void Driver::play(Game mode) {
    // Asking for a mode has to wait until the splash has given way to the first one. The call does
    // not wait for the new mode; untilMode does.
    if (!waitFor([] { return currentGame != Game::None; })) throw std::runtime_error("the splash did not end");
    raise(EventPlayGame{mode});
}

bool Driver::inTransition() {
    const std::vector<Node*> layers = findVisible("transitionGroup");
    // The layer may be visible while empty, so only an active child counts.
    return !layers.empty() && std::ranges::any_of(layers.front()->children(), &Node::isActive);
}

void Driver::untilMode(Game mode) {
    if (!waitFor([&] { return currentGame == mode && !inTransition(); })) {
        throw std::runtime_error(fmt::format("the mode is {}, not {}", nameOf(currentGame), nameOf(mode)));
    }
}

std::string Driver::saved(const std::string& key) const {
    if (!GameData::instance) throw std::runtime_error("the save has not been loaded yet");
    return GameData::instance->saver().get(key);
}

Window& Driver::window() {
    // Made at the first shot and kept, with the screen's size at that moment.
    if (!window_) window_ = std::make_unique<Window>(WindowOptions{.size = Screen::windowSize(), .offscreen = true});
    return *window_;
}

void Driver::shot(const std::filesystem::path& file) {
    window().saveShot(file);
}

Node* reachable(std::string_view path) {
    const std::vector<Node*> found = findVisible(path);
    // Looks only at the first visible match: if that one is covered the result is null, even if
    // another could be reached.
    return !found.empty() && isReachable(*found.front()) ? found.front() : nullptr;
}

bool press(Driver& game, std::string_view path) {
    // Unlike click, this neither waits for the node to rest nor throws. When it returns false no
    // frame has passed, so a caller that tries again must wait by itself.
    Node* found = reachable(path);
    if (found) game.tap(centerOf(*found));
    return found != nullptr;
}

}  // namespace ringlight::playtest
