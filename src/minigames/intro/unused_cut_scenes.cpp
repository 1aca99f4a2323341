/*
 * Plays each scene as a routine of timed steps that ends by raising the event for the next game.
 */
#include "minigames/intro/unused_cut_scenes.h"

#include "game/game_events.h"

namespace ringlight::inline vantora_intro {
namespace {

const ComponentType<IntroDatingBowling, IntroNextChapter> unusedCutSceneTypes;

}  // namespace

Routine IntroDatingBowling::script() {
    co_await seconds(2);
    girl->playThenLoop("phone_start", "phone_idle");
    co_await seconds(3);
    // His walk takes 1.5 of the 2 seconds waited next, so he is sulking before she gets angry.
    boy->node().moveToX(2.5f, 1.5f).onComplete(*this, [this] { boy->setAnimation(0, "idle_sad", true); });
    co_await seconds(2);
    girl->setAnimation(0, "angry", false);
    co_await seconds(2);
    raise(EventPlayGame{Game::Bowling});
}

Routine IntroNextChapter::script() {
    co_await nextFrame();
    raise(EventPlayGame{Game::Main});
}

}  // namespace ringlight::inline vantora_intro
