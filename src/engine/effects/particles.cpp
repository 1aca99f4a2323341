/*
 * Emits sprites from a node and turns each into a tinted quad for the painter. `begin` sets up a
 * round; each late update then ages the living particles, emits new ones and erases those past
 * their life. A particle keeps its age and what was drawn at random at its birth, and `quad` works
 * out its look from these directly, so no error builds up over frames. The public controls walk
 * the node's subtree, so one call also steers the systems below.
 */
#include "engine/effects/particles.h"

#include <numbers>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"

namespace ringlight {
namespace {

const ComponentType<Particles> particlesType;

/// Both in radians a second.
constexpr float kWobbleRate = 4;
constexpr float kTumbleRate = 9;

float within(Vec2 range) {
    return glm::mix(range.x, range.y, Random::cosmetic().number());
}

// A width spread evenly about 0: 10 gives -5 to 5.
float within(float width) {
    return within(Vec2{-width, width} / 2.0f);
}

// An empty list gives a default value. That suits colors, but a null sprite would be dereferenced
// in `quad`, which is why `onLoaded` insists on sprites.
template <class T>
T anyOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Random::cosmetic().integer(0, static_cast<int>(choices.size()) - 1)];
}

// With the curve 1 1 1 0, a fraction of 5/6 falls at place 2.5, half-way between 1 and 0, and
// gives 0.5. The fraction must not exceed 1; at exactly 1 the `min` keeps the second index inside
// the list.
float along(const std::vector<float>& curve, float fraction) {
    if (curve.empty()) return 1;
    const float place = fraction * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(place));
}

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

// The exact solution for steady gravity and a drag proportional to speed. Without gravity, a speed
// of 100 and a drag of 2 bring the offset ever closer to 50. No drag needs its own formula, as the
// other divides by it.
Flight flightAfter(float seconds, Vec2 velocity, Vec2 gravity, float drag) {
    if (drag <= 0) return {(velocity + gravity * seconds / 2.0f) * seconds, velocity + gravity * seconds};
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * (1 - left) / drag, glm::mix(terminal, velocity, left)};
}

template <class Visit>
void forEachSystem(const Node& node, const Visit& visit) {
    if (auto* system = node.get<Particles>()) visit(*system);
    for (const auto& child : node.children()) forEachSystem(*child, visit);
}

}  // namespace

void Particles::fields(Fields& f) {
    Graphic::fields(f);
    f("sprites", sprites)("colors", colors)("rate", rate)("burst", burst)("duration", duration)("delay", delay);
    f("loop", loop)("autoPlay", autoPlay)("prewarm", prewarm)("life", life)("speed", speed);
    f("startSize", startSize)("startAngle", startAngle)("startSpin", startSpin);
    f("area", area)("direction", direction)("spread", spread)("gravity", gravity)("drag", drag);
    f("wobble", wobble)("tumble", tumble)("align", align);
    f("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife)("additive", additive)("worldSpace", worldSpace);
}

void Particles::onLoaded() {
    if (sprites.empty()) throw std::runtime_error("particles need sprites");
    // With a duration of 0, a loop in `emitDuring` would start round after round without using up
    // any time, and never end.
    if (duration <= 0) throw std::runtime_error("the duration must be above 0");
}

void Particles::play() {
    forEachSystem(node(), [](Particles& system) {
        const bool resumed = std::exchange(system.paused_, false);
        // Begins anew if nothing is being emitted, or if a single round is running that was not
        // paused. A paused round and a running loop both go on from where they are.
        if (!system.emitting_ || !(system.loop || resumed)) system.begin();
    });
}

void Particles::restart() {
    // Clearing also ends the emission, without which `play` would let a loop run on.
    clear();
    play();
}

void Particles::stop() {
    forEachSystem(node(), [](Particles& system) { system.emitting_ = false; });
}

void Particles::clear() {
    forEachSystem(node(), [](Particles& system) {
        system.onDisable();
        system.paused_ = true;
    });
}

void Particles::pause() {
    forEachSystem(node(), [](Particles& system) { system.paused_ = true; });
}

void Particles::onEnable() {
    if (autoPlay) begin();
}

void Particles::onDisable() {
    particles_.clear();
    emitting_ = false;
}

// Nothing is emitted before the late update, so that an effect may be shown first and put in its place afterwards.
void Particles::begin() {
    emitting_ = burstDue_ = true;
    paused_ = false;
    // Below 0, the round's time counts down the delay.
    roundTime_ = -delay;
    owed_ = 0;
    // Long enough to pass the delay and fill one longest life: a delay of 1 and a life of "2 3"
    // give 4 seconds, all emitted in the first late update.
    headStart_ = prewarm && loop && particles_.empty() ? delay + life.y : 0;
}

void Particles::lateUpdate() {
    if (!isPlaying()) return;
    // Ageing comes before emission, because new particles already get their age within this frame
    // and would otherwise count it twice.
    for (Particle& particle : particles_) particle.age += Time::delta();
    emitDuring(Time::delta() + std::exchange(headStart_, 0));
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Each particle is born with the age it would have by now, so that a stream is even at any frame rate.
void Particles::emitDuring(float seconds) {
    const float waited = std::clamp(-roundTime_, 0.0f, seconds);
    roundTime_ += waited;
    seconds -= waited;
    while (emitting_ && seconds > 0) {
        if (std::exchange(burstDue_, false)) {
            // Each has its own sector, since a burst left wholly to chance comes out lopsided.
            for (int i = 0; i < burst; ++i) emit(seconds, Vec2(i, i + 1) / static_cast<float>(burst));
        }
        // A long step is cut at the end of each round, so it can finish one round and go on into
        // the next.
        const float rest = duration - roundTime_;
        const float slice = std::min(seconds, rest);
        seconds -= slice;
        roundTime_ += slice;
        // Fractions of a particle carry over. At a rate of 10, a slice of .25 with nothing owed
        // before makes 2.5: two are born, aged .15 and .05 at the slice's end, and .5 stays owed.
        for (owed_ += rate * slice; owed_ >= 1; --owed_) emit(seconds + (owed_ - 1) / rate);
        // The comparison can be exact, since `slice` is `rest` itself whenever the round ends.
        if (slice == rest) {
            roundTime_ = 0;
            emitting_ = burstDue_ = loop;
        }
    }
}

void Particles::emit(float age, Vec2 sector) {
    // The sector is centred on the direction: 90 with a spread of 60 gives headings from 60 to
    // 120.
    const float heading = glm::radians(direction + spread * (within(sector) - 0.5f));
    particles_.push_back({.age = age,
                          .life = within(life),
                          .sprite = anyOf(sprites),
                          .color = anyOf(colors),
                          .origin = {within(area.x), within(area.y)},
                          .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(speed),
                          .size = within(startSize),
                          .angle = within(startAngle),
                          .spin = within(startSpin),
                          .phase = within(2 * std::numbers::pi_v<float>),
                          .emitterToWorld = worldSpace ? node().toWorld() : Affine{}});
}

Particles::Quad Particles::quad(std::size_t index, const DrawState& state) const {
    const Particle& p = particles_[index];
    const float lived = p.age / p.life;
    const Flight flight = flightAfter(p.age, p.velocity, gravity, drag);
    // Subtracting the sine at birth makes each particle start exactly at its origin.
    const Vec2 wander{wobble * (std::sin(p.phase + kWobbleRate * p.age) - std::sin(p.phase)), 0};
    // Falling straight down gives 0, and flying to the right gives 90, which turns the sprite's
    // bottom to the right.
    const float heading = align ? glm::degrees(std::atan2(flight.velocity.x, -flight.velocity.y)) : 0;

    // Dividing by the longer side keeps the proportions: a size of 40 shows an 80 by 40 sprite at
    // half scale.
    Vec2 scale{p.size * along(sizeOverLife, lived) / std::max(p.sprite->size.x, p.sprite->size.y)};
    if (tumble) scale.y *= std::cos(p.phase + kTumbleRate * p.age);
    const Affine local = Affine::of((p.origin + flight.offset + wander) * state.pixel,
                                    heading + p.angle + p.spin * p.age, scale * state.pixel);

    Color tint = p.color * color * state.tint;
    tint.a *= along(alphaOverLife, lived);
    // In world space the transform stored at birth is used, so later moves of the node do not
    // carry the particle along.
    return {p.sprite, (worldSpace ? p.emitterToWorld : state.toWorld) * local, Rect::around({}, p.sprite->size), tint};
}

void Particles::draw(Painter& painter, const DrawState& state) {
    if (color.a * state.tint.a <= 0) return;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Quad look = quad(i, state);
        painter.draw(*look.sprite, look.toWorld, look.area, look.color, additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace ringlight
