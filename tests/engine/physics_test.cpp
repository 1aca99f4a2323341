/*
 * Plays small scenes through the 2D and 3D physics and checks where bodies end up and which
 * contacts they report. Queries in 2D see the nodes at once, without a frame in between, whereas
 * bodies move only while playFor() runs. Physics advances in fixed steps that need not line up
 * with frames, so a body's drawn place can differ from its simulated one, and several tolerances
 * allow for that.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "support/scene.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// Keeps the order of the hits, since the order is part of what the queries promise.
Names namesOf(Physics2D::Found found) {
    Names names;
    for (const auto& collider : found) names.push_back(collider->node().name);
    return names;
}

TEST(Physics2D, QueriesSeeNodesAsTheyAreNow) {
    const FreshStage fresh;
    Node& scene = addToScene(R"(<Node>
        <BoxCollider2D name="plank" box="4 .2" offset="2 0"/>
        <CircleCollider2D name="ball" radius="1" pos="3 0 -1"/>
    </Node>)");
    std::array<Ref<Collider2D>, 4> hits;
    // A ray without a direction asks what lies at the point itself. The ball has the lower z, so
    // it comes before the plank.
    const auto at = [&](Vec2 point) { return namesOf(Physics2D::raycast(point, {}, hits)); };
    EXPECT_THAT(at({2.2f, 0}), ElementsAre("ball", "plank"));
    // With room for one hit only, the one in front is kept.
    EXPECT_THAT(namesOf(Physics2D::overlapPoint({2.2f, 0}, std::span(hits).first(1))), ElementsAre("ball"));
    EXPECT_THAT(namesOf(Physics2D::raycast({-5, 0}, {2, 0}, hits)), ElementsAre("plank", "ball"));
    // The circle stops at (0, 0.5). There it is 0.4 above the plank's top, less than its radius of
    // 0.6, but still more than 3 from the ball's centre, out of reach.
    EXPECT_THAT(namesOf(Physics2D::circleCast({-5, 0.5f}, 0.6f, {1, 0}, hits, 5)), ElementsAre("plank"));
    EXPECT_THAT(namesOf(Physics2D::overlapCircle({0.5f, 0.5f}, 0.3f, hits)), IsEmpty());
    // A query that finds nothing also clears what the one before left in the array.
    EXPECT_FALSE(hits[0]);

    // Turned upright and doubled, the plank reaches from y = 0 to 8; the ball moves to x = 6 with
    // a radius of 2. No frame is played between these changes and the queries.
    scene.find("plank")->angle = 90;
    scene.setScale(2);
    EXPECT_THAT(at({0, 7}), ElementsAre("plank"));
    EXPECT_THAT(at({6, 1.9f}), ElementsAre("ball"));
    scene.scale.x = -2;
    EXPECT_THAT(at({0, 7}), ElementsAre("plank"));
    scene.find("plank")->get<Collider2D>()->setEnabled(false);
    EXPECT_THAT(at({0, 7}), IsEmpty());
}

Body2D& addScoop(Vec2 position) {
    Node& scoop = addToScene(R"(<Body2D name="scoop" with="BoxCollider2D" box="2 1.2"/>)");
    scoop.position = position;
    return *scoop.get<Body2D>();
}

// Its top is at y = 0, so a scoop 1.2 high rests on it at 0.6.
void addBase() {
    addToScene(R"(<BoxCollider2D name="base" size="3 1" pos="0 -.5"/>)");
}

TEST(Physics2D, ABodyHangsUntilGivenGravityThenLandsOnce) {
    const FreshStage fresh;
    addBase();
    Body2D& scoop = addScoop({0, 5});
    Names touched;
    scoop.onContact = [&](Node& other) { touched.push_back(other.name); };
    scoop.gravityScale = 0;
    playFor(2);
    EXPECT_EQ(scoop.node().position.y, 5);

    scoop.gravityScale = 1;
    playFor(0.5f);
    EXPECT_NEAR(scoop.velocity.y, kGravity / 2, 0.25f);
    playFor(3);
    EXPECT_NEAR(scoop.node().position.y, 0.6f, 0.03f);
    // Resting on the base afterwards is no new contact, so the name appears once.
    EXPECT_THAT(touched, ElementsAre("base"));
}

TEST(Physics2D, ATowerStandsTwentyHighUnlessBuiltBadly) {
    const FreshStage fresh;
    for (const float lean : {0.0f, 0.5f}) {
        addBase();
        Ref<Body2D> top;
        for (float level = 0; level < 20; ++level) {
            // Each scoop starts 3.4 above its place in the tower, shifted by up to 0.2 to keep the
            // stack from being perfect. The lean adds half a unit a level.
            top = addScoop({lean * level + std::sin(level * 5) / 5, 1.2f * level + 4});
            playFor(1.5f);
        }
        playFor(5);
        // The top one of a standing tower rests at 19 * 1.2 + 0.6 = 23.4.
        EXPECT_EQ(top->node().position.y > 23, lean == 0);
        Stage::shutDown();
    }
}

TEST(Physics2D, AContactHandlerMayRemoveEverything) {
    const FreshStage fresh;
    addBase();
    int calls = 0;
    for (const float x : {-1.2f, 1.2f}) {
        // Both scoops are equally high and land together on the base. The first handler hides the
        // whole scene, so the second contact must be dropped even though it may already have been
        // found.
        addScoop({x, 2}).onContact = [&](Node&) {
            ++calls;
            Stage::scene().setActive(false);
        };
    }
    playFor(1);
    EXPECT_EQ(calls, 1);
}

TEST(Physics2D, ABodyIsDrawnEvenlyBetweenStepsButJumpsWhenPut) {
    const FreshStage fresh;
    Body2D& scoop = addScoop({0, 0});
    scoop.gravityScale = 0;
    scoop.velocity = {6, 0};
    const auto drawnX = [&] { return drawStateOf(scoop.node()).toWorld.origin.x; };
    playFor(0.1f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = drawnX();
        playFor(1.0f / 60);
        // A speed of 6 makes 0.1 in each frame of 1/60 s.
        EXPECT_NEAR(drawnX() - before, 0.1f, 0.001f);
    }
    scoop.node().position.x = -50;
    // A position set by hand is drawn at once, not blended with the old one.
    EXPECT_EQ(drawnX(), -50);
    playFor(0.1f);
    EXPECT_NEAR(scoop.node().position.x, -49.4f, 0.13f);
}

class Physics3D : public testing::Test {
protected:
    Body3D& add(std::string_view xml, Vec3 position) {
        Body3D& body = *lane.addChild(Templates::build(xml)).get<Body3D>();
        body.setLocalPosition(position);
        return body;
    }

    void SetUp() override {
        for (float row = 0; row < 4; ++row) {
            // Rows of 4, 3, 2 and 1 make ten pins. The limit lies a little beyond the last pin of
            // a row, so that rounding cannot lose it. The single front pin is added last, which is
            // why the tests take it from pins.back().
            for (float x = -(3 - row) * 0.35f; x < (3.5f - row) * 0.35f; x += 0.7f) {
                pins.push_back(&add(R"(<Body3D name="pin" with="CylinderCollider3D" radius=".18" height="1.5"
                                               offset="0 .75 0"/>)",
                                    {x, 0, 7 - 0.4f * row}));
            }
        }
        ball.onContact = [this](Node& other) { touched.push_back(other.name); };
    }

    // A pin that has dropped below the floor counts as down whatever its angle.
    long pinsDown() const {
        return std::ranges::count_if(pins, [](Body3D* pin) {
            return std::abs(pin->pose().eulerAngles().z) >= 35 || pin->pose().position.y < -1;
        });
    }

    // The members are built in this order: the stage first, then the lane, then the ball, which is
    // added to the lane.
    const FreshStage fresh;
    Node& lane = addToScene(R"(<Node pos="0 0 -9">
        <BoxCollider3D name="floor" box="8 1 30" pos="0 -.5 -5"/>
        <BoxCollider3D name="hole" box="40 20 4" pos="0 0 16" trigger="true"/>
    </Node>)");
    Body3D& ball = add(R"(<Body3D with="SphereCollider3D" mass="6"/>)", {0, 0.5f, -15});
    std::vector<Body3D*> pins;
    Names touched;
};

TEST_F(Physics3D, AStraightRollScattersThePins) {
    // Gives the pins time to settle before the ball is sent off.
    playFor(3);
    ball.velocity = {0.05f, 0, 30};
    playFor(5);
    EXPECT_GE(pinsDown(), 7);
    EXPECT_THAT(touched, testing::IsSupersetOf({"floor", "pin", "hole"}));
}

TEST_F(Physics3D, AMissLeavesThePinsStandingStill) {
    // The ball drifts 0.14 sideways for each unit forward. It is about 2.9 from the middle at the
    // first pin, well clear of them all, and about 3.5 at the floor's end, still within its half
    // width of 4.
    ball.velocity = {2.8f, 0, 20};
    playFor(0.5f);
    const float lag = ball.pose().position.z - ball.drawnPose().position.z;
    // The drawn ball trails by the part of a step that has not passed yet.
    EXPECT_NEAR(lag, ball.velocity.z * Time::kFixedStep * (1 - Time::fixedFraction()), 0.01f);
    playFor(10);
    EXPECT_THAT(touched, ElementsAre("floor", "hole"));
    EXPECT_GT(ball.pose().position.z, 20) << "a trigger stops nothing";
    EXPECT_EQ(pinsDown(), 0);
    // The front pin stands at 5.8 in the lane, which is itself at -9, hence -3.2.
    EXPECT_LT(glm::distance(pins.back()->pose().position, Vec3(0, 0, -3.2f)), 0.02f);
}

TEST_F(Physics3D, AFallenPinCanBeSetUpAgain) {
    Body3D& pin = *pins.back();
    pin.angularVelocity = {0, 0, 400};
    playFor(3);
    EXPECT_NEAR(std::abs(pin.pose().eulerAngles().z), 90, 3);

    // Both speeds are cleared first, or the pin would carry its old motion into its new place.
    pin.velocity = pin.angularVelocity = {};
    pin.rotation = Pose3D::kUpright;
    pin.setLocalPosition({2, 0, 0});
    playFor(3);
    EXPECT_LT(glm::distance(pin.pose().position, Vec3(2, 0, -9)), 0.05f);
    EXPECT_NEAR(pin.pose().eulerAngles().z, 0, 1);
}

TEST(Pose3D, EulerAnglesUndoATurnAboutZThenXThenY) {
    const auto about = [](Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); };
    // The factor on the right acts first, so this turns about z, then x, then y, while the angles
    // come back in the order x, y, z.
    const Pose3D pose{.rotation = about({0, 1, 0}, 130) * about({1, 0, 0}, 20) * about({0, 0, 1}, -40)};
    EXPECT_LT(glm::distance(pose.eulerAngles(), Vec3(20, 130, -40)), 0.01f);
}

}  // namespace
}  // namespace ringlight
