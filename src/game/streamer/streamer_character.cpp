/*
 * Drives the streamer from two sides: update() picks a dance from stamina every frame, and event
 * cues interrupt it with a timed reaction. While a cue's hold runs, the dance logic is skipped;
 * afterwards the Notif state differs from whatever stamina asks for, which restarts the dance.
 * Guest card, music and her position follow from whether a battle is running on the live stream,
 * and show() brings all of it up to date on entry.
 */
#include "game/streamer/streamer_character.h"

#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/streamer/animation_chain.h"
#include "game/streamer/streamer_outfit_utils.h"

namespace ringlight::inline vantora {
namespace {

const ComponentType<StreamerCharacter> streamerCharacterType;

constexpr std::string_view kStreamMusic = "BM_Livestream";
constexpr std::string_view kMessageSound = "008_New Message";
constexpr std::string_view kCockroachEnters = "AntMoveIn";

/// The hub's idle round: she chats, waves and fools about, then starts over.
const std::vector<std::string> kHubCycle{
    "idle1", "idle2", "wave_hand_1", "angry", "idle1", "wave_hand_2", "laugh", "streamer_confusing_idle",
};

std::string_view guestMusic(ColabChar guest) {
    switch (guest) {
        case ColabChar::Ferosk: return "Dance_1_My_Hump_music";
        case ColabChar::Tavrinex: return "Dance_2_Untouchable_music";
        case ColabChar::Halvorn: return "Dance_Rose";
    }
    // Reached when the guest's number matches none of the enumerators.
    return kStreamMusic;
}

bool onLiveStream() {
    return currentGame == Game::LiveStream;
}

}  // namespace

void StreamerCharacter::fields(Fields& f) {
    f("playerAnimation", playerAnimation)("fxLevel00", fxLevel00)("fxLevel01", fxLevel01)("fxLevel02", fxLevel02);
    f("antGroup", antGroup)("collabGroup", collabGroup)("endGameFx", endGameFx)("celebCards", celebCards);
    f("antAnimator", antAnimator)("besideGuestX", besideGuestX);
}

void StreamerCharacter::onEnable() {
    subscribe<EventJoinPk>([this] { updateCelebView(); });
    subscribe<EventEndPk>([this] {
        updateCelebView();
        updatePlayerPosition();
    });
    subscribe<EventStreamerVisible>([this](EventStreamerVisible e) { setVisible(e.visible); });
    subscribe<EventPlayerNotifSideQuest>([this] { onSideQuestCue(); });
    subscribe<EventPlayerNotifEndDay>([this] { onEndDayCue(); });
    subscribe<EventPlayerNotifAntSmasher>([this] { onCockroachCue(); });
    // Clears the stage of cockroach and guest when another game is asked for. A running hold is
    // not cut short here; show() resets it.
    subscribe<EventPlayGame>([this] {
        antGroup->setActive(false);
        collabGroup->setActive(false);
    });
}

void StreamerCharacter::show() {
    for (const Ref<Node>& hidden : {endGameFx, antGroup, collabGroup}) hidden->setActive(false);
    showDanceEffects(0);
    playerAnimation->node().setActive(true);
    tDelayState = 0;
    StreamerOutfitUtils::loadSkin(*playerAnimation, GameData::instance->userGroup.mainCharData.skinData.currentSkins,
                                  false);
    // Replays the current state at once. In None or Notif this plays nothing, and the next
    // update() finds a different state and starts its animation.
    updateAnimationOnState(true);
    updateCelebView();
}

void StreamerCharacter::update() {
    // The frame that ends the hold still returns early, so dancing resumes one frame later. The
    // cockroach group goes off whichever cue set the hold.
    if (tDelayState > 0) {
        tDelayState -= Time::delta();
        if (tDelayState <= 0) antGroup->setActive(false);
        return;
    }
    updateDance();
}

DanceState StreamerCharacter::danceOfStamina() const {
    // Away from the live stream the share counts as 0, which always gives Idle. The thresholds are
    // tested from the top and are exclusive: a share of 0.5 gives DanceLevel02, and so does
    // exactly 0.75.
    const float a = onLiveStream() ? GameData::instance->staminaGroup.staminaValue / StaminaGroup::kFull : 0;
    if (a > kLevel3From) return DanceState::DanceLevel03;
    if (a > kLevel2From) return DanceState::DanceLevel02;
    if (a > kLevel1From) return DanceState::DanceLevel01;
    return DanceState::Idle;
}

void StreamerCharacter::showDanceEffects(int count) {
    const Ref<Node>* effects[]{&fxLevel00, &fxLevel01, &fxLevel02};
    for (int i = 0; i < 3; ++i) (*effects[i])->setActive(i < count);
}

void StreamerCharacter::updateDance() {
    tSE += Time::delta();
    const DanceState state = danceOfStamina();
    // Relies on the order of DanceState: Idle shows no effect, DanceLevel01 one and DanceLevel03
    // all three.
    showDanceEffects(static_cast<int>(state) - static_cast<int>(DanceState::Idle));

    if (state != currentDanceState) {
        tSE = 0;
        currentDanceState = state;
        // Makes the top dance open with its burst; the lower dances ignore the turn.
        currentSubDanceState = SubDanceState::State1;
        updateAnimationOnState(false);
    }
    if (currentDanceState != DanceState::DanceLevel03) return;
    // Zero until the first top dance; later draws are at least kTurnLeast, so this happens once.
    if (tSENext <= 0) drawNextTurn();
    if (tSE >= tSENext) {
        // State1 turns itself into State2 as soon as it plays, so the top dance alternates: burst
        // and steady dance, 5 to 9 seconds later dancing_3_1, after another such wait the burst
        // again.
        currentSubDanceState = currentSubDanceState == SubDanceState::State2
                                   ? SubDanceState::State0
                                   : static_cast<SubDanceState>(static_cast<int>(currentSubDanceState) + 1);
        updateAnimationOnState(false);
        tSE = 0;
        drawNextTurn();
    }
}

void StreamerCharacter::drawNextTurn() {
    tSENext = static_cast<float>(Random::integer(kTurnLeast, kTurnMost));
}

// Starts the animation of the current state and turn. Without `force`, addAnim() mixes to rest
// first, so dances change softly.
void StreamerCharacter::updateAnimationOnState(bool force) {
    Figure& figure = *playerAnimation;
    const auto loop = [&](const char* name) { addAnim(figure, *this, nullptr, force, {name}); };
    switch (currentDanceState) {
        case DanceState::Idle:
            if (onLiveStream()) {
                loop("dancing_level0");
            } else {
                playHubCycle(force);
            }
            break;
        case DanceState::DanceLevel01: loop("dancing_level1"); break;
        case DanceState::DanceLevel02: loop("dancing_level2"); break;
        case DanceState::DanceLevel03:
            switch (currentSubDanceState) {
                case SubDanceState::State0: loop("dancing_3_1"); break;
                case SubDanceState::State1:
                    // The opening burst plays at once whatever the force; the steady dance follows it.
                    currentSubDanceState = SubDanceState::State2;
                    figure.setAnimation(0, "dancing_3_2", false);
                    figure.addAnimation(0, "dancing_3_3", true);
                    break;
                case SubDanceState::State2: loop("dancing_3_3"); break;
            }
            break;
        case DanceState::None:
        case DanceState::Notif: break;
    }
}

// The last animation of a round calls this again with false, so each further round starts after a
// short mix. The list needs more than one name, because addAnim() gives a single looping name no
// callback.
void StreamerCharacter::playHubCycle(bool force) {
    addAnim(
        *playerAnimation, *this, [this](bool again) { playHubCycle(again); }, force, kHubCycle);
}

// danceOfStamina() never returns Notif, so the first updateDance() after the hold sees a change
// and restarts the dance even at an unchanged level. A second cue replaces the remaining hold
// rather than adding to it.
void StreamerCharacter::react(float hold) {
    currentDanceState = DanceState::Notif;
    tDelayState = hold;
}

void StreamerCharacter::onSideQuestCue() {
    react(kPhoneHold);
    audioManager().playSfx(kMessageSound);
    playerAnimation->playThenLoop("phone_start", "phone_idle");
}

void StreamerCharacter::onCockroachCue() {
    react(kCockroachHold);
    antGroup->setActive(true);
    antAnimator->setEnabled(true);
    antAnimator->crossFade(kCockroachEnters);
    playerAnimation->playThenLoop("scary", "scary_idle");
}

void StreamerCharacter::onEndDayCue() {
    react(kEndDayHold);
    // The effect waits for the returned entry to complete, then stays on until show() hides it.
    playerAnimation->playThenLoop("stream_end2", "wave_hand_1").onComplete(*this, [this] {
        endGameFx->setActive(true);
    });
}

bool StreamerCharacter::guestOnStage() const {
    return GameData::instance->pkSecondsRemaining > 0 && onLiveStream();
}

void StreamerCharacter::updateCelebView() {
    if (guestOnStage()) {
        collabGroup->setActive(true);
        const auto guest = static_cast<std::size_t>(GameData::instance->colabChar);
        // The guest's number is the index of the card. One beyond the list leaves every card
        // hidden.
        for (std::size_t i = 0; i < celebCards.size(); ++i) celebCards[i]->setActive(i == guest);
        playBgMusic(guestMusic(GameData::instance->colabChar));
    } else {
        collabGroup->setActive(false);
        playBgMusic(kStreamMusic);
    }
    updatePlayerPosition();
}

void StreamerCharacter::updatePlayerPosition() {
    Node& figure = playerAnimation->node();
    // A tween still running on the figure could overwrite the x set below. soloX was taken in
    // awake(), before any move beside a guest.
    figure.killTweens();
    figure.position.x = guestOnStage() ? besideGuestX : soloX;
}

void StreamerCharacter::setVisible(bool visible) {
    playerAnimation->node().setActive(visible);
    // Goes off in both cases; only updateCelebView() turns the guest group on.
    collabGroup->setActive(false);
    if (!visible) showDanceEffects(0);
    updatePlayerPosition();
}

}  // namespace ringlight::inline vantora
