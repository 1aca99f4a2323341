/*
 * Shows the versus battle on the live screen, switching between an invitation button and a
 * countdown with a growing audience. Events choose which of the two is visible and move the one
 * guest figure to its place. update() idles until EventJoinPk sets the counting flag, then follows
 * the battle clock in the game data and closes the countdown itself when that clock reaches zero.
 */
#include "screens/live/versus/versus_panel.h"

#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/live/versus/guests.h"
#include "screens/live/versus/versus_popups.h"

namespace ringlight::inline vantora {
namespace {

/// She comes in with the first, and goes on with the others.
constexpr std::array pkDancingAnimation{"talking", "wave_hand_1", "wave_hand_2", "streamer_confusing_idle"};
constexpr float kShortestDance = 2.5f;
constexpr float kLongestDance = 3.5f;
constexpr int kPokeTrack = 1;
constexpr int kPokeAnimations = 4;

constexpr float kViewerSeconds = 3;
constexpr int kFewestNewViewers = 9;
constexpr int kMostNewViewers = 15;
constexpr int kViewersWhoStay = 10;

const ComponentType<UISceneHomePkHub> versusPanelType;

}  // namespace

void UISceneHomePkHub::fields(Fields& f) {
    f("hubInvitation", hubInvitation)("hubCooldown", hubCooldown);
    f("textRemainingTime", textRemainingTime)("textViewerQuantity", textViewerQuantity);
    f("pkCharacter", pkCharacter)("btnPkCharacter", btnPkCharacter);
    f("viewChar", viewChar)("pointCharInvite", pointCharInvite)("pointCharCD", pointCharCD);
}

void UISceneHomePkHub::awake() {
    hubInvitation->AddListener([] { uiManager().showPopup<UIPopupPk>(); });
    btnPkCharacter->setOnClick([this] { pokeGuest(); });
    subscribe<EventJoinPk>([this] { showBattle(); });
    subscribe<EventPkInvitation>([this] { showInvitation(); });
}

void UISceneHomePkHub::showBattle() {
    pkCountingDown = true;
    hubCooldown->setActive(true);
    hubInvitation->setActive(false);
    placeGuest(*pointCharCD);
    // The count is 0 in the first battle; later ones open with the 10 viewers that update() leaves
    // behind at the end.
    textViewerQuantity->setText(std::to_string(currentView));
}

void UISceneHomePkHub::showInvitation() {
    hubCooldown->setActive(false);
    hubInvitation->setActive(true);
    placeGuest(*pointCharInvite);
}

void UISceneHomePkHub::placeGuest(Node& point) {
    viewChar->setParent(point);
    viewChar->setLocalPosition(Vec2{0});
    // The skin follows the guest stored in the game data, so UIPopupPk must have drawn one before
    // the event that leads here.
    pkCharacter->setSkins({versusGuest(GameData::instance->colabChar).skin});
}

void UISceneHomePkHub::update() {
    if (!pkCountingDown) return;
    const float remaining = GameData::instance->pkSecondsRemaining;
    if (remaining <= 0) {
        pkCountingDown = false;
        currentView = kViewersWhoStay;
        hubCooldown->setActive(false);
        return;
    }
    // Rounds up, so that 0.4 seconds left still reads as 1 and the display never shows zero while
    // the battle runs.
    textRemainingTime->setText(Extends::formatTime(std::ceil(remaining)));
    keepDancing();
    gatherViewers();
}

void UISceneHomePkHub::keepDancing() {
    tNextDance -= Time::delta();
    if (tNextDance > 0) return;
    // The draw starts at index 1, so "talking" is left out. tNextDance begins at zero, which lets
    // the first dance come on the first frame of a battle.
    pkCharacter->addAnimation(0, pkDancingAnimation[Random::integer(1, pkDancingAnimation.size() - 1)], true);
    tNextDance = Random::number(kShortestDance, kLongestDance);
}

void UISceneHomePkHub::gatherViewers() {
    secondElasped += Time::delta();
    if (secondElasped < kViewerSeconds) return;
    // Keeps the excess over 3 seconds, and what remains when a battle ends counts toward the next
    // one.
    secondElasped -= kViewerSeconds;
    currentView += Random::integer(kFewestNewViewers, kMostNewViewers);
    textViewerQuantity->setText(std::to_string(currentView));
}

void UISceneHomePkHub::pokeGuest() {
    // The poke plays on a track of its own, over the dance on track 0. The empty animation queued
    // after it releases the track, so that the dance shows in full again.
    pkCharacter->setAnimation(kPokeTrack, "mix_click_" + std::to_string(Random::integer(1, kPokeAnimations)), false);
    pkCharacter->addEmptyAnimation(kPokeTrack, 0);
}

}  // namespace ringlight::inline vantora
