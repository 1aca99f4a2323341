// Hair removal: a close-up of a patch of skin. The tweezers pull each hair out, then a cream soothes the marks.
#pragma once

#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/physics/physics_2d.h"
#include "minigames/shared/minigame.h"

namespace ringlight {

/// A hair grows from its node along -x, so that stretching it along x pulls it towards the tool.
/// Fields: `myCollider`, `view`.
class HairRemoveGameHair : public Component {
public:
    Vec2 startScale{1};
    float progress = 0;
    bool pulled = false;
    Ref<Collider2D> myCollider;
    Ref<Image> view;

    /// Adds to the progress while the pull is long enough; a longer pull adds more a second.
    void onPulling(float dt, float max);

    void fields(Fields& f) override { f("myCollider", myCollider)("view", view); }

private:
    void awake() override { startScale = node().scale; }
    void onDisable() override;
};

/// Fields: `type` (pick or cream), `activePoint` (its working tip), `viewNormal`, `viewActive`, and `hint` (optional:
/// a glow while it is the tool the step wants).
class HairRemoveGameTool : public Component {
public:
    enum class Type { Pick, Cream };

    Type type = Type::Pick;
    Ref<Node> activePoint;
    Vec2 toolPosition{0};
    Ref<Node> viewNormal, viewActive;
    Ref<Node> hint;

    void setToolActivate(bool active);
    void resetView() { setToolActivate(false); }
    void backToPosition();

    void fields(Fields& f) override;

private:
    void awake() override { toolPosition = node().localPosition(); }
};

void parseValue(std::string_view text, HairRemoveGameTool::Type& value);

/// Fields: `progressHub` with its `progressBar`, `fxFinish`, `hairs`, `viewMarks`, `tools`, and `streamer` in her
/// camera.
class HairRemoveGame : public Minigame {
public:
    enum class State { Playing, Over };

    void show() override;
    void fields(Fields& f) override;

    int step() const { return currentStep; }

private:
    void update() override;
    void skipGame() override;
    void complete();
    void take(Vec2 point);
    void letGo();
    void pull(float dt);
    void hook();
    void rubCream(float dt);
    void putToolAway();
    /// Lights the tool that the step wants, so that a new player knows which to take.
    void showHints();

    State state = State::Playing;
    Ref<Node> progressHub;
    Ref<Node> fxFinish;
    Ref<Image> progressBar;
    std::vector<Ref<HairRemoveGameHair>> hairs;
    std::vector<Ref<Image>> viewMarks;
    Ref<Figure> streamer;
    std::vector<Ref<HairRemoveGameTool>> tools;
    std::array<Ref<Collider2D>, 1> colliders;
    std::array<Ref<Collider2D>, 10> cols2d;
    Ref<HairRemoveGameHair> currentGrab;
    Ref<HairRemoveGameTool> currentTool;
    Vec2 grabPos{0};
    int currentStep = 0;
    int totalHairPulled = 0;
    float markProgress = 0;
    float tEndState = 0;
    bool rewarded = false;
};

}  // namespace ringlight
