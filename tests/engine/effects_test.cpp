/*
 * Runs particle systems, animators, springs and sways through simulated time and compares their
 * state with values worked out by hand. Some checks read the node itself, others the draw state,
 * because springs and sways move what is drawn. Several tests repeat with short and long frames,
 * or under different parents, and expect the same result.
 */
#include <gmock/gmock.h>

#include "engine/effects/animator.h"
#include "engine/effects/particles.h"
#include "engine/effects/spring.h"
#include "support/scene.h"

namespace ringlight {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Sprite kDot{.name = "dot", .size = {20, 10}};

/// Adds particles that are set up before they first run.
Particles& spray(Node& parent, const std::function<void(Particles&)>& setUp) {
    // The component is set up while its node is still outside the tree. The parent then takes
    // ownership, so the returned reference is good as long as the node stays there.
    auto node = std::make_unique<Node>();
    Particles& particles = node->add<Particles>();
    particles.sprites = {&kDot};
    setUp(particles);
    parent.addChild(std::move(node));
    return particles;
}

// Needs at least one live particle, as it asks for the quad at index 0.
Particles::Quad firstQuad(const Particles& particles) {
    return particles.quad(0, drawStateOf(particles.node()));
}

void burstOfFive(Particles& p) {
    p.burst = 5;
    p.loop = false;
}

TEST(Particles, AStreamIsAsDenseAtAnyFrameRateAndFromTheStartWhenPrewarmed) {
    const FreshStage fresh;
    // Rounds of 0.33 s end part-way through a 0.1 s frame, so this also shows that the stream
    // neither skips nor doubles where a round starts over.
    for (const float frame : {1.0f / 240, 0.1f}) {
        const auto stream = [](Particles& p) {
            p.rate = 50;
            p.life = Vec2{2};
            p.duration = 0.33f;
        };
        Particles& cold = spray(Stage::scene(), stream);
        playFor(1, frame);
        // After 1 s at 50 a second none has reached its life of 2 s, so about 50 are alive.
        EXPECT_NEAR(cold.count(), 50, 1);

        Particles& warm = spray(Stage::scene(), [&](Particles& p) {
            stream(p);
            p.prewarm = true;
        });
        Stage::step(frame);
        // One frame is enough here: a prewarmed stream starts at its steady count, 50 a second
        // times 2 s of life.
        EXPECT_NEAR(warm.count(), 100, 1);
    }
}

TEST(Particles, ABurstGoesOffOnceAfterItsDelayAndAgainWhenShownAgain) {
    const FreshStage fresh;
    Particles& fx = spray(Stage::scene(), burstOfFive);
    fx.delay = 0.5f;
    fx.play();
    playFor(0.4f);
    EXPECT_EQ(fx.count(), 0);
    playFor(0.2f);
    EXPECT_EQ(fx.count(), 5);
    playFor(1);
    EXPECT_FALSE(fx.isPlaying());

    fx.setActive(false);
    fx.setActive(true);
    // Being shown again starts the delay over, so 0.6 s is just past it. Five, not ten, shows that
    // one burst went off.
    playFor(0.6f);
    EXPECT_EQ(fx.count(), 5);
}

TEST(Particles, ControlsReachTheSystemsBelow) {
    const FreshStage fresh;
    Particles& parent = spray(Stage::scene(), burstOfFive);
    Particles& child = spray(parent.node(), [](Particles& p) { p.rate = 20; });
    // 20 a second for 0.52 s is 10.4; the extra 0.02 s keeps the count clear of the step from 9 to
    // 10.
    playFor(0.52f);
    parent.pause();
    playFor(3);
    EXPECT_EQ(child.count(), 10);

    parent.play();
    // Stopping ends the emission but lets live particles be: after another 0.2 s the child still
    // has 10, where a running stream would have 14.
    parent.stop();
    playFor(0.2f);
    EXPECT_EQ(parent.count(), 5);
    EXPECT_EQ(child.count(), 10);

    parent.clear();
    // Nothing is emitted after the clear until play is called, and the child then counts up from
    // zero.
    playFor(1);
    EXPECT_EQ(child.count(), 0);
    EXPECT_TRUE(child.isPaused());
    parent.play();
    playFor(0.52f);
    EXPECT_EQ(child.count(), 10);
}

TEST(Particles, FlyTheSameDesignPixelsInTheWorldAndInACanvas) {
    const FreshStage fresh;
    for (Node* parent : {&Stage::scene(), &addToScene("<Canvas/>")}) {
        // Without drag, 1 s at 300 pixels a second is 3 units, and gravity gives -200 / 2 = -100
        // pixels, or -1. With a drag of 2 the travel is 3 * (1 - e^-2) / 2 = 1.297 and the fall 1
        // - 0.432 = 0.568.
        for (const auto& [drag, expected] : {std::pair{0.0f, Vec2{3, -1}}, {2.0f, Vec2{1.297f, -0.568f}}}) {
            Particles& fx = spray(*parent, burstOfFive);
            fx.life = Vec2{2};
            fx.speed = Vec2{300};
            fx.direction = fx.spread = 0;
            fx.gravity = {0, -200};
            fx.drag = drag;
            fx.sizeOverLife = {1, 0};
            fx.alphaOverLife = {0, 0.8f, 0};
            fx.color.a = 0.5f;
            playFor(1);

            const Particles::Quad quad = firstQuad(fx);
            EXPECT_LT(glm::distance(quad.toWorld.origin, expected), 0.01f);
            EXPECT_NEAR(quad.toWorld.bounds(quad.area).size().x, 0.2f, 0.001f);
            // At half of its life the alpha curve is at its middle key: 0.8 times the colour's 0.5
            // is 0.4.
            EXPECT_NEAR(quad.color.a, 0.4f, 0.001f);
        }
    }
}

TEST(Particles, InWorldSpaceStayWhereTheEffectWasPutAfterItWasShown) {
    const FreshStage fresh;
    for (const bool worldSpace : {true, false}) {
        Particles& fx = spray(Stage::scene(), burstOfFive);
        fx.worldSpace = worldSpace;
        // The node moves after the system was added but before its first frame, so the burst must
        // be born at 2. After the move to 4, world-space particles stay behind and the others go
        // along.
        fx.node().position.x = 2;
        playFor(0.1f);
        fx.node().position.x = 4;
        EXPECT_FLOAT_EQ(firstQuad(fx).toWorld.origin.x, worldSpace ? 2 : 4);
    }
}

// A key is a time, a colon, a value and perhaps an ease. The can's angle of 5 and the hidden spray
// are the rest state that the tests expect back. A track with no key at 0 starts from that rest
// state.
constexpr const char* kTool = R"(
<Animator defaultState="idle">
  <State name="idle" loop="true"><Track node="can" y="1: 10, 2: 0" ease="Linear"/></State>
  <State name="use" next="idle">
    <Track node="can" angle="0: 0, 1: 40 InQuad" scale="1: 3 1 Linear" alpha="0: .5"/>
    <Track node="spray" active=".25: true"/>
  </State>
  <State name="hold"><Track node="can" x=".1: 7"/></State>
  <Image name="can" angle="5"/>
  <Node name="spray" active="false"/>
</Animator>)";

TEST(Animator, PlaysAStateThenReturnsToTheTemplateAndGoesOn) {
    const FreshStage fresh;
    Node& tool = addToScene(kTool);
    Animator& animator = *tool.get<Animator>();
    const Node& can = *tool.find("can");
    playFor(2.25f);
    animator.crossFade("idle");
    playFor(0.25f);
    // Asking for the loop that is already playing doesn't restart it: 2.5 s in all is 0.5 s into
    // the second round, halfway up to 10. A restart would give 2.5.
    EXPECT_NEAR(can.position.y, 5, 0.01f) << "a loop runs on";

    animator.crossFade("use");
    playFor(0.4f);
    animator.crossFade("use");
    EXPECT_FALSE(tool.find("spray")->isActive()) << "any other state starts again";
    playFor(0.5f);
    // The state "use" has no track for y, so y falls back to the template instead of keeping what
    // "idle" left. Halfway through, the angle is 40 * 0.5 * 0.5 = 10 and the x scale is midway
    // from 1 to 3.
    EXPECT_EQ(can.position.y, 0);
    EXPECT_NEAR(can.angle, 10, 0.01f);
    EXPECT_LT(glm::distance(can.scale, Vec2(2, 1)), 0.01f);
    EXPECT_EQ(can.get<Graphic>()->color.a, 0.5f);
    EXPECT_TRUE(tool.find("spray")->isActive());

    // 1.1 s is past the last key of "use", so its next state has taken over and the angle is the
    // template's 5 again.
    playFor(0.6f);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(can.angle, 5);
    animator.crossFade("hold");
    playFor(1);
    EXPECT_EQ(can.position.x, 7);
}

TEST(Animator, ACopyTakenInMidMoveHasItsOwnNodesAtRest) {
    const FreshStage fresh;
    Node& tool = addToScene(kTool);
    tool.get<Animator>()->crossFade("use");
    playFor(0.5f);
    // The tool's can is at angle 10 at this moment; the copy must begin at the template's 5.
    Node& copy = Templates::clone(tool, Stage::scene());
    EXPECT_EQ(copy.find("can")->angle, 5);

    copy.setActive(false);
    // A state chosen while the copy is hidden must survive its being shown, instead of giving way
    // to the default "idle".
    copy.get<Animator>()->crossFade("hold");
    copy.setActive(true);
    playFor(0.2f);
    EXPECT_EQ(copy.find("can")->position.x, 7);
    EXPECT_EQ(tool.find("can")->position.x, 0);
}

TEST(Animator, NamesWhatIsWrongInItsTemplate) {
    const FreshStage fresh;
    const std::pair<std::string, const char*> faults[] = {
        {R"(<State name="a" next="gone"/>)", "gone"},
        {R"(<State><Track node="gone" x="1: 1"/></State>)", "gone"},
        {R"(<State><Track height="1: 1"/></State>)", "height"},
        {R"(<State><Track x="1 1"/></State>)", "not a key"},
        {R"(<State><Track x="2: 1, 1: 1"/></State>)", "order"},
        {R"(<State><Track sprite="1: gone"/></State>)", "gone"},
        {R"(<State><Track alpha="1: 1"/></State>)", "Graphic"},
    };
    // Each fault stands in an animator of its own, and building it must throw with a message that
    // names the culprit.
    for (const auto& [states, named] : faults) {
        EXPECT_THAT([&] { Templates::build("<Animator>" + states + "</Animator>"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(named)));
    }
}

TEST(Spring, SwingsBothWaysAndSettlesEvenInLongFrames) {
    const FreshStage fresh;
    // The same tolerances hold for both frame lengths, though at 0.1 s the first check comes after
    // a single frame.
    for (const float frame : {1.0f / 60, 0.1f}) {
        Node& item = addToScene("<Spring/>");
        Spring& spring = *item.get<Spring>();
        spring.kickScale({5, 5});
        spring.kickPosition({0, 150});
        playFor(0.1f, frame);
        EXPECT_NEAR(drawStateOf(item).toWorld.x.x, 1.2f, 0.02f);
        EXPECT_NEAR(drawStateOf(item).toWorld.origin.y, 0.06f, 0.01f);
        playFor(0.2f, frame);
        EXPECT_LT(drawStateOf(item).toWorld.x.x, 1);
        playFor(2, frame);
        EXPECT_TRUE(spring.isResting());

        spring.kickScale({5, 5});
        // Hiding drops the swing at once, with no frame played.
        item.setActive(false);
        EXPECT_TRUE(spring.isResting());
    }
}

TEST(Sway, MovesThePictureAroundWhereverTheNodeIsPut) {
    const FreshStage fresh;
    Node& node = addToScene(R"(<Sway bob="10" pulse=".1" rock="4" spin="20" flicker=".5" period="2" phase=".5"/>)");
    node.position.y = 3;
    playFor(0.5f);
    // The wave is at 0.5 / 2 + 0.5 = 0.75 of its period, its lowest point: y is 3 - 0.1, the scale
    // 1 - 0.1, the angle -4 from the rock plus 20 * 0.5 from the spin, and the alpha 1 - 0.5.
    const DrawState state = drawStateOf(node);
    EXPECT_NEAR(state.toWorld.origin.y, 2.9f, 0.001f);
    EXPECT_NEAR(state.toWorld.scale().x, 0.9f, 0.001f);
    EXPECT_NEAR(state.toWorld.angle(), 6, 0.01f);
    EXPECT_NEAR(state.tint.a, 0.5f, 0.001f);
    EXPECT_EQ(node.position.y, 3);
}

}  // namespace
}  // namespace ringlight
