/*
 * Plays at random until the wall clock passes the end time. Each act draws one habit by weight,
 * performs it through the driver and then pauses for a random while. A habit that presses also
 * releases, and one that leaves also returns, so the next act starts with the pointer up and the
 * game in the foreground.
 */
#include "playtest/monkey.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/graphic.h"

namespace ringlight::playtest {
namespace {

constexpr float kLongestPauseSeconds = 0.4f;
constexpr float kLongestAbsenceSeconds = 3;
constexpr int kMostRepeatedTaps = 4;

class Monkey {
public:
    explicit Monkey(Driver& game) : game_(game) {}

    void act() {
        struct Habit {
            int weight;
            void (Monkey::*perform)();
        };
        // The weights add up to 100, the top of the roll, so that some habit is always chosen; a
        // changed weight has to be balanced by another.
        static constexpr Habit kHabits[]{{35, &Monkey::tapControl}, {20, &Monkey::tapAnywhere},
                                         {10, &Monkey::hammer},     {27, &Monkey::drag},
                                         {6, &Monkey::back},        {2, &Monkey::leaveAndReturn}};
        int roll = chance_.integer(1, 100);
        for (const Habit& habit : kHabits) {
            // A roll of 60 leaves 25 after the first habit, 5 after the second and -5 after the
            // third, so `hammer` runs. A roll of 35 reaches 0 at once and taps a control.
            if ((roll -= habit.weight) > 0) continue;
            (this->*habit.perform)();
            break;
        }
        game_.wait(chance_.number(0, kLongestPauseSeconds));
    }

private:
    Vec2 anywhere() { return {chance_.number(0, kDesignSize.x), chance_.number(0, kDesignSize.y)}; }

    /// Blind taps alone would seldom get past a screen with one small button.
    Vec2 onSomeControl() {
        std::vector<const Node*> controls;
        for (const DrawItem& item : collectDrawList()) {
            if (item.component->takesPointer()) controls.push_back(&item.component->node());
        }
        // Also keeps the range below from running from 0 to -1.
        if (controls.empty()) return anywhere();
        return centerOf(*controls[chance_.integer(0, static_cast<int>(controls.size()) - 1)]);
    }

    void tapControl() { game_.tap(onSomeControl()); }
    void tapAnywhere() { game_.tap(anywhere()); }
    void back() { game_.back(); }

    void hammer() {
        const Vec2 point = onSomeControl();
        // The point is chosen once, so later taps may land on whatever the first one brought up.
        for (int left = chance_.integer(2, kMostRepeatedTaps); left > 0; --left) game_.tap(point);
    }

    void drag() {
        game_.press(anywhere());
        game_.move(anywhere());
        game_.wait(chance_.number(0, kLongestPauseSeconds));
        game_.release();
    }

    void leaveAndReturn() {
        // Held down across the whole absence, so the release reaches the game only after its
        // return.
        game_.press(anywhere());
        game_.background();
        game_.wait(chance_.number(0, kLongestAbsenceSeconds));
        game_.foreground();
        game_.release();
    }

    Driver& game_;
    // Seeded by a single draw from Random; the later choices come from this stream.
    RandomStream chance_{static_cast<std::uint64_t>(Random::integer(0, std::numeric_limits<int>::max()))};
};

}  // namespace

void monkey(Driver& game, float seconds) {
    const auto end = WallClock::now() + std::chrono::duration<double>(seconds);
    // The time is checked between acts only, so the last one runs to its end and may overrun a
    // little.
    for (Monkey player(game); WallClock::now() < end;) player.act();
}

}  // namespace ringlight::playtest
