// The eating show: the streamer sits at a laid table, and the player carries bites of food to her mouth.
#pragma once

#include "engine/figure/figure.h"
#include "engine/physics/physics_2d.h"
#include "minigames/mukbang/mukbang_food.h"
#include "minigames/shared/minigame.h"

namespace ringlight {

/// In the normal mode a bubble asks for five dishes in turn; in the freak mode she eats whatever she is given until
/// the table is bare. Fields: `playerAnimation`, `foods`, `faceZone`, `requestFood`, `requestHub`, and `sparkles`
/// (played at each bite).
class MukbangGame : public Minigame {
public:
    static constexpr int kRequests = 5;
    /// How near the mouth a bite must be let go.
    static constexpr float kFaceReach = 3.0f;

    enum class Mode { Normal, Freak };
    enum class State { None, Idle, Playing, Eating, Over };

    Mode mode = Mode::Normal;

    void show() override;
    void fields(Fields& f) override;

    State currentState() const { return state; }
    /// The dish she asks for now; none in the freak mode.
    MukBangFood* requested() const;

private:
    void update() override;
    void updateRequest();
    bool checkFaceZone(const MukBangFoodItem& held) const;
    std::string_view idleAnimation() const;
    void pickUp(Vec2 point);
    void letGo();
    void eat(MukBangFoodItem& bite);
    void fillRequests();
    void afterEating();

    State state = State::None;
    Ref<Figure> playerAnimation;
    std::vector<Ref<MukBangFood>> foods;
    Ref<Node> faceZone;
    Ref<Image> requestFood;
    Ref<Node> requestHub;
    Ref<Node> sparkles;
    std::array<Ref<Collider2D>, 10> hits;
    float tBackState = 0;
    Ref<MukBangFoodItem> currentUsingItem;
    std::vector<Ref<MukBangFood>> requestList;
    std::vector<Ref<MukBangFood>> bag;
    int currentStep = 0;
    bool isCorrectFood = false;
};

/// The same game in its freak mode. Field: `game`.
class MukbangGameFreak : public Minigame {
public:
    void show() override;
    void fields(Fields& f) override {
        Minigame::fields(f);
        f("game", game);
    }

private:
    Ref<MukbangGame> game;
};

}  // namespace ringlight
