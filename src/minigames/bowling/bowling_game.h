// Bowling: three balls at ten pins. The lane lives in space; each body is drawn by a flat view that a fixed
// projection places, scales and turns.
#pragma once

#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/physics/physics_3d.h"
#include "framework/util/pool.h"
#include "minigames/shared/minigame.h"

namespace ringlight {

class BowlingGame;

/// What the ball and the pins share: a body, and a view that follows it. Fields: `rb`, `myCollider`.
class BowlingItem : public Component {
public:
    Ref<Body3D> rb;
    Ref<Collider3D> myCollider;
    Ref<Node> view;
    float startScale = 1;
    std::function<void(BowlingItem&)> onHoled;

    /// Places, sizes and turns the view by the running game's projection.
    virtual void updateView();
    virtual void resetItem();

    void fields(Fields& f) override { f("rb", rb)("myCollider", myCollider); }

protected:
    virtual void onContact(Node& other);

private:
    void awake() override;
    void lateUpdate() override { updateView(); }
};

class BowlingBall : public BowlingItem {
public:
    bool moving = false;
    /// The pin-hit clip has played for this roll.
    bool playSound = false;

    void resetItem() override;

private:
    void onContact(Node& other) override;
};

class BowlingPin : public BowlingItem {};

/// Fields: the pools `poolBallView`, `poolPinView`, `poolBall`, `poolPin`; `lamps` (one a ball), `arrow`,
/// `textScore`, `lane` (the bodies' parent), `fxStrike` (optional: the burst where the ball meets the pins), and
/// `streamer` in her camera; the projection's `fZ`, `pZ`, `sZ`, `pinX1` and `pinX2`, which the template sets beside
/// the drawing of the lane that they must match.
class BowlingGame : public Minigame {
public:
    static constexpr int kBalls = 3;
    static constexpr float kSwingLimit = 15;

    enum class State { Playing, Over };

    static inline Ref<BowlingGame> instance;

    /// Down the lane, z goes up the screen by `fZ` from `pZ` and a picture grows by `sZ`; across it, x spreads by
    /// `pinX1` + 1 at z 0 and by `pinX2` more each unit farther.
    float fZ = 0, pZ = 0, sZ = 0, pinX1 = 0, pinX2 = 0;

    void show() override;
    void fields(Fields& f) override;

    /// The screen point of a point of the lane.
    Vec3 project(Vec3 p) const;
    /// Degrees from straight down the lane; positive turns the roll towards -x.
    float aim() const { return arrowRZ; }
    bool isAiming() const;
    int pinsDown() const { return score; }
    State currentState() const { return state; }
    /// The ball has met the first pin of its roll.
    void onStrike(const BowlingBall& ball);

private:
    void update() override;
    void fixedUpdate() override;
    void loadGame();
    void nextTurn();
    void nextBall();
    void updateScore();
    void roll();
    void swingArrow();
    void ballOnHoled(BowlingItem& item);
    static bool hasFallen(const BowlingPin& pin);

    Pool<Node> poolBallView, poolPinView;
    Pool<BowlingBall> poolBall;
    Pool<BowlingPin> poolPin;
    std::vector<Ref<Image>> lamps;
    Ref<Node> arrow;
    Ref<Label> textScore;
    Ref<Node> lane;
    Ref<Node> fxStrike;
    Ref<Figure> streamer;
    Ref<BowlingBall> usingBall;
    float tAutoNext = 0;
    State state = State::Playing;
    int step = 0;
    int score = 0;
    float arrowRZ = 0;
    int sign = 1;
};

}  // namespace ringlight
