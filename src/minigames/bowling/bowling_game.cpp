/*
 * Plays three balls at ten pins, with bodies that move in space and flat views placed by a
 * projection. BowlingGame takes balls, pins and their views from pools, and each BowlingItem moves
 * its own view in lateUpdate through the game held in BowlingGame::instance. A turn goes from
 * aiming with a swinging arrow, through a press that rolls the ball, to a timer that calls
 * nextTurn. That method clears the fallen pins, counts the score and either sets up the next ball
 * or ends the game.
 */
#include "minigames/bowling/bowling_game.h"

#include <fmt/format.h>

#include "engine/figure/figure.h"
#include "engine/input/input.h"
#include "framework/audio/audio_manager.h"

namespace ringlight {
namespace {

const ComponentType<BowlingGame, BowlingBall, BowlingPin> types;

constexpr float kPinScale = -0.1f;
constexpr float kBallScale = 0.05f;
constexpr Vec3 kBallStart{0, 0.5f, -15};
constexpr float kRollSpeed = 20;
/// A steady push down the lane while the ball rolls, a second.
constexpr float kLanePush = 15;
constexpr float kSwingSpeed = 15;
constexpr float kArrowAhead = 5;
constexpr float kRollWait = 5;
constexpr float kHoledWait = 1.5f;
/// A pin leaning this far, any way, is down.
constexpr float kFallenDegrees = 35;
/// The lamp of a ball still to play glows green; a used one turns the red of the pins' stripes.
constexpr Color kLampLeft = colors::kGreen;
constexpr Color kLampUsed = Color::hex(0xF5506B);

}  // namespace

void BowlingItem::awake() {
    // Contacts go through the virtual method, so a ball's own onContact runs for its body.
    rb->onContact = [this](Node& other) { onContact(other); };
}

void BowlingItem::resetItem() {
    // A body from the pool may still be moving or lying down from its last use.
    rb->velocity = {};
    rb->angularVelocity = {};
    rb->rotation = Pose3D::kUpright;
}

void BowlingItem::updateView() {
    const BowlingGame* game = BowlingGame::instance.get();
    if (!game || !view) return;
    const Pose3D pose = rb->drawnPose();
    const Vec3 p = pose.position;
    view->setScale(startScale * (p.z + game->sZ));
    const Vec3 placed = game->project(p);
    view->setLocalPosition({placed.x, placed.y});
    view->depth = placed.z;
    // Only a view with children is turned with its body; one without keeps its angle.
    if (!view->children().empty()) view->angle = -pose.eulerAngles().z;
}

void BowlingItem::onContact(Node& other) {
    // The hole is known by its node's name. A pin that drops in is switched off here, which is
    // enough for updateScore to count it as down.
    if (other.name != "Hole") return;
    setActive(false);
    Extends::setActive(view, false);
    if (onHoled) onHoled(*this);
}

void BowlingBall::resetItem() {
    BowlingItem::resetItem();
    playSound = false;
}

void BowlingBall::onContact(Node& other) {
    BowlingItem::onContact(other);
    // The flag is touched only when the other node is a pin, so meeting anything else does not use
    // up the roll's one clip and burst. The pins get this name in loadGame.
    if (other.name != "bowling_pin" || std::exchange(playSound, true)) return;
    audioManager().playSfx("032_Bowlingdo");
    if (BowlingGame::instance) BowlingGame::instance->onStrike(*this);
}

void BowlingGame::fields(Fields& f) {
    Minigame::fields(f);
    f("poolBallView", poolBallView)("poolPinView", poolPinView)("poolBall", poolBall)("poolPin", poolPin);
    f("lamps", lamps)("arrow", arrow)("textScore", textScore)("lane", lane)("streamer", streamer);
    f.optional("fxStrike", fxStrike);
    f("fZ", fZ)("pZ", pZ)("sZ", sZ)("pinX1", pinX1)("pinX2", pinX2);
}

void BowlingGame::onStrike(const BowlingBall& ball) {
    replayFx(fxStrike, ball.view->worldPosition());
    streamer->playThenLoop("happy", "idle");
}

Vec3 BowlingGame::project(Vec3 p) const {
    // Height is left out: y on the screen comes from z alone. With fZ 0.5 and pZ -2, a point at z
    // 7 is drawn at y 1.5 with depth 0.07.
    return {p.x * (pinX1 + 1 + p.z * pinX2), p.z * fZ + pZ, p.z / 100};
}

void BowlingGame::show() {
    // Must come before loadGame, which ends up in updateView for the new ball; without an instance
    // that view would not be placed, and the tutorial hand takes its position from it.
    instance = *this;
    dressInSavedOutfit(*streamer, false);
    streamer->setAnimation(0, "idle", true);
    loadGame();
}

void BowlingGame::loadGame() {
    Extends::freeAll(poolBallView);
    Extends::freeAll(poolPinView);
    Extends::freeAll(poolBall);
    Extends::freeAll(poolPin);
    // Rows of 4, 3, 2 and 1 pins make ten. Row 0 stands farthest, at z 7 with x -1.05, -0.35, 0.35
    // and 1.05; row 3 is the single pin at x 0, z 5.8, nearest the ball.
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            BowlingPin& pin = Extends::obtain(poolPin);
            pin.node().name = "bowling_pin";
            pin.onHoled = [](BowlingItem&) {};
            // The pins must be upright before nextTurn below, which removes any that lean.
            pin.resetItem();
            const float x = -static_cast<float>(3 - row) * 0.35f + static_cast<float>(i) * 0.7f;
            pin.rb->setLocalPosition({x, 0, 7 - 0.4f * static_cast<float>(row)});
            pin.view = Extends::obtain(poolPinView);
            pin.startScale = kPinScale;
        }
    }
    // nextTurn raises this to 1 for the first ball.
    step = 0;
    nextTurn();
}

void BowlingGame::nextBall() {
    BowlingBall& ball = Extends::obtain(poolBall);
    ball.resetItem();
    ball.rb->setLocalPosition(kBallStart);
    ball.view = Extends::obtain(poolBallView);
    ball.startScale = kBallScale;
    ball.onHoled = [this](BowlingItem& item) { ballOnHoled(item); };
    ball.moving = false;
    // Places the view now instead of in the next lateUpdate, since nextTurn reads its position
    // straight away.
    ball.updateView();
    usingBall = ball;
    arrow->setActive(true);
}

// A pin turned 90 degrees about x has a z angle near 0, but its axis has y 0, so its tilt is 90
// and it is down. The clamp keeps a rounding error just above 1 from making acos give NaN, which
// would pass for standing.
bool BowlingGame::hasFallen(const BowlingPin& pin) {
    const Pose3D pose = pin.rb->pose();
    // A pin that falls straight back has no clear lean about z, but its axis no longer points up.
    const float tilt = glm::degrees(std::acos(std::clamp((pose.rotation * Vec3{0, 1, 0}).y, -1.0f, 1.0f)));
    return std::abs(pose.eulerAngles().z) >= kFallenDegrees || tilt >= kFallenDegrees;
}

// Starts each ball, the first included, and also closes the game. The order matters: fallen pins
// are switched off before updateScore, which counts the active ones.
void BowlingGame::nextTurn() {
    tAutoNext = 0;
    ++step;
    if (usingBall) {
        Extends::setActive(usingBall->view, false);
        usingBall->setActive(false);
        usingBall = nullptr;
    }
    for (const Ref<BowlingPin>& pin : poolPin) {
        if (!Extends::isActive(pin) || !hasFallen(*pin)) continue;
        Extends::setActive(pin->view, false);
        pin->setActive(false);
    }
    updateScore();
    // With three lamps, step 1 leaves all green, step 2 turns the last one red, step 3 the last
    // two and step 4 all of them.
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i) lamps[i]->color = i > 3 - step ? kLampUsed : kLampLeft;
    // Step 4 comes after the third ball has been played.
    if (step > kBalls) {
        state = State::Over;
        arrow->setActive(false);
        streamer->playThenLoop(score >= 8 ? "laugh" : "happy", "happy");
        showReward(score);
        return;
    }
    nextBall();
    state = State::Playing;
    showTutHand(usingBall->view->worldPosition());
}

void BowlingGame::updateScore() {
    const auto standing = std::ranges::count_if(poolPin, [](const Ref<BowlingPin>& pin) { return pin->isActive(); });
    // With ten pins in the pool and seven active, the score is 3. A spare, unused pin in the pool
    // would count as down.
    score = static_cast<int>(poolPin.size() - standing);
    textScore->setWrittenText(fmt::format("SCORE: {0}", score));
}

bool BowlingGame::isAiming() const {
    return state == State::Playing && usingBall && !usingBall->moving;
}

void BowlingGame::update() {
    if (state != State::Playing) return;
    if (isAiming()) {
        if (Input::pointerPressed()) {
            roll();
        } else {
            swingArrow();
        }
        return;
    }
    // Presses do nothing while the ball rolls; only this timer leads to the next turn.
    if (tAutoNext > 0) {
        tAutoNext -= Time::delta();
        if (tAutoNext <= 0) nextTurn();
    }
}

void BowlingGame::roll() {
    // Turns the lane's direction about the upright axis: at 15 degrees d is about (0.26, 0, 0.97),
    // which gives a velocity of (5.2, 0, 19.3).
    const Vec3 d = glm::angleAxis(glm::radians(arrowRZ), Vec3{0, 1, 0}) * Vec3{0, 0, 1};
    audioManager().playSfx("031_bowlan");
    // The longest a turn lasts, for a ball that never reaches the hole.
    tAutoNext = kRollWait;
    usingBall->rb->velocity = glm::normalize(d) * kRollSpeed;
    usingBall->moving = true;
    arrow->setActive(false);
    hideTutHand();
}

void BowlingGame::swingArrow() {
    arrowRZ += Time::delta() * static_cast<float>(sign) * kSwingSpeed;
    // Held at the limit before turning back, so a long frame cannot carry the aim past it. At 15
    // degrees a second a swing from side to side takes 2 seconds. The angle is kept from one ball
    // to the next.
    if (arrowRZ >= kSwingLimit) {
        arrowRZ = kSwingLimit;
        sign = -1;
    } else if (arrowRZ <= -kSwingLimit) {
        arrowRZ = -kSwingLimit;
        sign = 1;
    }
    const Vec3 d = glm::angleAxis(glm::radians(arrowRZ), Vec3{0, 1, 0}) * Vec3{0, 0, 1};
    const Vec3 q = usingBall->rb->pose().position + kArrowAhead * d;
    const Vec3 placed = project(q);
    arrow->setLocalPosition({placed.x, placed.y});
    arrow->depth = placed.z;
    // The angle is taken between the two projected points, because the projection does not keep
    // the lane's angles.
    const Vec2 away = Vec2{placed.x, placed.y} - usingBall->view->localPosition();
    arrow->angle = glm::degrees(std::atan2(away.y, away.x));
}

void BowlingGame::fixedUpdate() {
    if (state == State::Playing && usingBall && usingBall->moving) {
        // Adds 15 to the speed along z over a second, whatever the length of a step. Sideways
        // speed is left alone, so a slanted roll gradually straightens.
        usingBall->rb->velocity.z += kLanePush * Time::kFixedStep;
    }
}

void BowlingGame::ballOnHoled(BowlingItem&) {
    // Can only shorten the wait: 4 seconds left become 1.5, while 0.8 stay 0.8.
    tAutoNext = std::min(tAutoNext, kHoledWait);
}

}  // namespace ringlight
