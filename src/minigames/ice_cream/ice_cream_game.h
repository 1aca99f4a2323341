// The ice-cream tower: a scoop slides along the top, a tap drops it, and the tower grows until one falls.
#pragma once

#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/physics/physics_2d.h"
#include "framework/util/pool.h"
#include "minigames/shared/minigame.h"

namespace ringlight {

/// A scoop: a box body under a picture drawn at random. Fields: `view`, `rb`, `spriteViews`.
class IceCreamGamePiece : public Component {
public:
    using Callback = std::function<void(IceCreamGamePiece&, Node& other)>;

    Ref<Image> view;
    Ref<Body2D> rb;
    std::vector<const Sprite*> spriteViews;
    Callback collisionCallback;

    void refreshView();
    void fields(Fields& f) override { f("view", view)("rb", rb)("spriteViews", spriteViews); }

private:
    void onEnable() override;
};

/// Fields: `pool` of scoops, `textScore`, `fxLand` (optional: sparkles where a scoop lands), and `streamer` in her
/// camera.
class IceCreamGame : public Minigame {
public:
    /// The scoop slides between these.
    static constexpr float kSlideLimit = 4;

    enum class State { None, Idle, Playing, Over };

    void show() override;
    void fields(Fields& f) override;

    State currentState() const { return state; }
    /// Scoops on the tower, with the one in play.
    int stacked() const { return stackCount; }
    IceCreamGamePiece* inPlay() const { return currentPiece.get(); }

private:
    void update() override;
    void fixedUpdate() override;
    void nextPiece();
    /// How far under the view's top a scoop must come for its picture to slide under the buttons and the score.
    float clearOfTopRow(float top) const;
    void updateScore();
    void checkCollision(IceCreamGamePiece& piece, Node& other);
    void checkCollisionOver(IceCreamGamePiece& piece, Node& other);
    void land(IceCreamGamePiece& piece);
    void lose(IceCreamGamePiece& piece);

    Pool<IceCreamGamePiece> pool;
    State state = State::None;
    Ref<IceCreamGamePiece> currentPiece;
    int direction = 1;
    int stackCount = 0;
    Ref<Label> textScore;
    Ref<Node> fxLand;
    Ref<Figure> streamer;
    float spawnBelowTop = 0;
    float tEndState = 0;
    bool rewarded = false;
};

}  // namespace ringlight
