/*
 * Plays a chapter's opening scene and then hands over to the main game. start fills in the texts,
 * homes, outfit and animations from the saved user data and hides whatever is to appear later. It
 * then starts script, which reveals the boxes one by one, swaps the two backgrounds and raises the
 * event that leaves.
 */
#include "minigames/intro/intro_chapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/audio/audio_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_outfit_utils.h"

namespace ringlight::inline vantora_intro {
namespace {

const ComponentType<IntroChapter2, IntroChapter3> introChapterTypes;

constexpr float kSmokeBeforeBox = 0.25f;
constexpr float kBetweenBoxes = 0.5f;
constexpr float kSlideSeconds = 0.35f;
/// Past the left edge of the widest screen.
constexpr float kGoneLeft = -19;
constexpr float kLingerSeconds = 1.5f;

/// Shows the home named for the chapter, or the first one drawn when that chapter has none of its own.
void showHome(const std::vector<Ref<Node>>& homes, int chapter) {
    // With no homes there is no front() to fall back on below.
    if (homes.empty()) return;
    const std::string wanted = fmt::format("home{}", chapter);
    const auto named = std::ranges::find(homes, wanted, [](const Ref<Node>& home) { return home->name; });
    const Node* shown = named != homes.end() ? named->get() : homes.front().get();
    for (const Ref<Node>& home : homes) home->setActive(home.get() == shown);
}

}  // namespace

void IntroChapter2::fields(Fields& f) {
    f("bg01", bg01)("bg02", bg02)("playerAnimation", playerAnimation)("boxList", boxList)("fxSmoke", fxSmoke);
    f.optional("textChapter", textChapter)
        .optional("textRoom", textRoom)
        .optional("oldHome", oldHome)
        .optional("newHome", newHome);
}

void IntroChapter2::start() {
    const UserGroup& user = GameData::instance->userGroup;
    if (textChapter) textChapter->setWrittenText(fmt::format("Chapter {}", user.chapter.value()));
    if (textRoom && user.currentRoom.data) textRoom->setWrittenText(user.currentRoom.data->KeyName);
    // The old home is that of the chapter before. In chapter 1 this looks for "home0" and, if
    // there is none, shows the first in the list.
    showHome(oldHome, user.chapter.value() - 1);
    showHome(newHome, user.chapter.value());
    StreamerOutfitUtils::loadSkin(*playerAnimation, user.mainCharData.skinData.currentSkins, false);
    playerAnimation->setAnimation(0, "wave_hand_1", false);
    // Queued behind the wave on the same track: she waves, talks once, then idles in a loop.
    playerAnimation->addAnimation(0, "talking", false);
    playerAnimation->addAnimation(0, "idle1", true);
    bg02->setActive(false);
    fxSmoke->setActive(false);
    for (const Ref<Node>& box : boxList) box->setActive(false);
    startRoutine(script());
}

Routine IntroChapter2::script() {
    for (const Ref<Node>& box : boxList) {
        // One smoke effect serves all the boxes, so it is switched off, moved and switched on
        // again for each. A box takes 0.75 seconds in all, so four would take 3.
        fxSmoke->setActive(false);
        fxSmoke->node().setWorldPosition(box->worldPosition());
        fxSmoke->setActive(true);
        audioManager().playSfx("Money_receive");
        co_await seconds(kSmokeBeforeBox);
        box->setActive(true);
        co_await seconds(kBetweenBoxes);
    }
    // Both backgrounds slide with the same time and easing, so they move as one.
    bg01->moveToX(kGoneLeft, kSlideSeconds).ease(Ease::OutSine);
    bg02->setActive(true);
    bg02->moveToX(0, kSlideSeconds).ease(Ease::OutSine);
    // The slides aren't waited for, so this pause includes their 0.35 seconds and leaves about
    // 1.15 on the new background.
    co_await seconds(kLingerSeconds);
    raise(EventPlayGame{Game::Main});
}

}  // namespace ringlight::inline vantora_intro
