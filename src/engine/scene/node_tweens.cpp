/*
 * Starts tweens on a node's placement, with the node as owner. Plain moves read and write one
 * field by reference, while a move in world space converts through the parents at each step. A
 * shake runs one number along a list of angles worked out beforehand.
 */
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace ringlight {
namespace {

constexpr int kFewestSwings = 2;
constexpr float kWildestRandomness = 180;

// `number` is captured by reference, so it must live as long as the tween can run; the callers
// pass fields of the owner.
Tween& tweenNumber(Node& owner, float& number, float target, float seconds) {
    return Tween::start(
        owner, [&number] { return number; }, [&number](Tween::Value value) { number = value.number(); }, target,
        seconds);
}

Tween& tweenPoint(Node& owner, Vec2& point, Vec2 target, float seconds) {
    return Tween::start(
        owner, [&point] { return point; }, [&point](Tween::Value value) { point = value.point(); }, target, seconds);
}

/// The angles at which a shake turns round, beginning and ending at rest.
std::vector<float> shakeTurns(int swings, float strength, float randomness) {
    std::vector<float> turns{0};
    for (int i = 0; i < swings; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        // Four swings of strength 10, with `randomness` 0, turn at 0, 10, -7.5, 5, -2.5 and 0. A
        // `randomness` of 90 scales each swing by a factor from 0.5 to 1.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        turns.push_back(side * strength * fade * Random::cosmetic().number(1 - randomness / kWildestRandomness, 1));
    }
    turns.push_back(0);
    return turns;
}

}  // namespace

Tween& Node::moveTo(Vec2 target, float seconds) {
    return tweenPoint(*this, position, target, seconds);
}
Tween& Node::moveToX(float x, float seconds) {
    return tweenNumber(*this, position.x, x, seconds);
}
Tween& Node::moveToY(float y, float seconds) {
    return tweenNumber(*this, position.y, y, seconds);
}
Tween& Node::scaleTo(float uniform, float seconds) {
    return scaleTo(Vec2{uniform}, seconds);
}
Tween& Node::scaleTo(Vec2 target, float seconds) {
    return tweenPoint(*this, scale, target, seconds);
}
Tween& Node::rotateTo(float degrees, float seconds) {
    return tweenNumber(*this, angle, degrees, seconds);
}
Tween& Node::sizeTo(Vec2 target, float seconds) {
    return tweenPoint(*this, sizeDelta, target, seconds);
}

Tween& Node::moveToWorld(Vec2 world, float seconds) {
    return Tween::start(
        *this, [this] { return worldPosition(); }, [this](Tween::Value value) { setWorldPosition(value.point()); },
        world, seconds);
}

Tween& Node::shakeRotation(float seconds, float strength, int vibrato, float randomness) {
    // The product is cut to a whole number: 10 a second for 0.5 seconds makes 5 swings, thus 7
    // turns with 6 stretches between them.
    const int swings = std::max(kFewestSwings, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto follow = [this, rest = angle, turns = shakeTurns(swings, strength, randomness)](float place) {
        // At the very end `place` is 6 with those 7 turns; holding `from` at 5 keeps `from + 1` in
        // range and lands on the last turn, which is rest.
        const std::size_t from = std::min(static_cast<std::size_t>(place), turns.size() - 2);
        angle = rest + glm::mix(turns[from], turns[from + 1], eased(Ease::InOutSine, place - static_cast<float>(from)));
    };
    // Linear overall, because each stretch is already eased on its own and takes an equal share of
    // the time.
    return tween(0, static_cast<float>(swings + 1), seconds, follow).ease(Ease::Linear);
}

}  // namespace ringlight
