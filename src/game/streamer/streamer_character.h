// The streamer on her stage: dressed in the saved outfit, dancing harder the more stamina she has, reacting to the
// live screen's cues, and sharing the stage with a guest during a versus battle.
#pragma once

#include "engine/effects/animator.h"
#include "engine/figure/figure.h"

namespace ringlight::inline vantora {

enum class DanceState { None, Idle, DanceLevel01, DanceLevel02, DanceLevel03, Notif };
/// The three turns of the top dance.
enum class SubDanceState { State0, State1, State2 };

class StreamerCharacter final : public Component {
public:
    /// Stamina, as a share of the full bar, above which each dance begins.
    static constexpr float kLevel1From = 0.05f;
    static constexpr float kLevel2From = 0.35f;
    static constexpr float kLevel3From = 0.75f;
    /// Whole seconds between two turns of the top dance.
    static constexpr int kTurnLeast = 5, kTurnMost = 9;
    /// How long each cue holds her before she dances again.
    static constexpr float kPhoneHold = 4.5f;
    static constexpr float kCockroachHold = 4.5f;
    static constexpr float kEndDayHold = 12.5f;

    Ref<Figure> playerAnimation;
    Ref<Node> fxLevel00, fxLevel01, fxLevel02;
    Ref<Node> antGroup, collabGroup, endGameFx;
    /// One for each guest, in the order of `ColabChar`.
    std::vector<Ref<Node>> celebCards;
    Ref<Animator> antAnimator;
    /// Her local x beside a guest's card; alone she stands where the stage places her figure.
    float besideGuestX = 0;

    void fields(Fields& f) override;

    /// Dresses her, takes up the dance where it is and puts a guest beside her if a battle runs.
    void show();

    DanceState danceState() const { return currentDanceState; }
    float holdRemaining() const { return tDelayState; }

private:
    void awake() override { soloX = playerAnimation->node().position.x; }
    void onEnable() override;
    void onDisable() override { unsubscribeAll(); }
    void update() override;

    void updateDance();
    void showDanceEffects(int count);
    DanceState danceOfStamina() const;
    void updateAnimationOnState(bool force);
    void playHubCycle(bool force);
    void drawNextTurn();

    void react(float hold);
    void onSideQuestCue();
    void onCockroachCue();
    void onEndDayCue();

    bool guestOnStage() const;
    void updateCelebView();
    void updatePlayerPosition();
    void setVisible(bool visible);

    float soloX = 0;
    float tDelayState = 0;
    float tSE = 0;
    float tSENext = 0;
    DanceState currentDanceState = DanceState::None;
    SubDanceState currentSubDanceState = SubDanceState::State0;
};

}  // namespace ringlight::inline vantora
