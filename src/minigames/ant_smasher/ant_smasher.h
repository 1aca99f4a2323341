// The ant smasher: cockroaches scurry down the kitchen floor, and each tap sends a hand to slap where it was.
#pragma once

#include "engine/effects/animator.h"
#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/util/pool.h"
#include "minigames/shared/minigame.h"

namespace ringlight {

/// One insect of the pool: it sways down the screen on a wavy path until it is squashed or leaves at the bottom.
/// Fields: `viewNormal` (the live look), `viewSmashed` (the squashed one).
class AntAgent : public Component {
public:
    /// Starts again from the top.
    void spawn();
    void getSmashed();
    bool isSmashed = false;

    void fields(Fields& f) override { f("viewNormal", viewNormal)("viewSmashed", viewSmashed); }

private:
    void update() override;
    void onDisable() override;
    void showSquashed();

    Vec2 origin{0};
    float serpentine = 6;
    float width = 0;
    float speed = -4;
    Ref<Node> viewNormal;
    Ref<Image> viewSmashed;
    Vec2 lastP{0};
    float tDelaySmashed = 0;
};

/// Fields: `antPool`, `textCount`, `handModel` with its `handAnimator`, `fxSlap` (optional: the burst of a hit), and
/// `streamer`, who watches on her camera.
class AntSmasher : public Minigame {
public:
    static constexpr int TOTAL = 10;
    enum class State { Playing, Over };

    void show() override;
    void fields(Fields& f) override;

    /// The insects are pooled; the first is the template's.
    Pool<AntAgent> antPool;

private:
    void loadGame();
    void update() override;
    void spawnNext();
    void slapAt(Vec2 m);
    void checkHit(Vec2 m);
    void setHitCount(int count);

    State state = State::Playing;
    Ref<Label> textCount;
    Ref<Node> handModel;
    Ref<Animator> handAnimator;
    Ref<Node> fxSlap;
    Ref<Figure> streamer;
    float spawnSE = 0;
    float tNext = 1;
    int hitCount = 0;
    float tEndState = 0;
    bool rewarded = false;
};

}  // namespace ringlight
