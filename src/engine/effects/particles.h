// Sparkles, confetti, rain: a spray of short-lived sprites, in the world or in a canvas.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/graphic.h"

namespace ringlight {

/// Every public member is a field. Lengths are design pixels in the node's own space, wherever the node is.
/// A range is "least most" or one number. A curve lists evenly spaced values from birth to death.
/// `color` tints all of the particles. The controls also reach the particle systems below this node.
class Particles final : public Graphic {
public:
    /// What a particle looks like now: `area` of the space that `toWorld` maps.
    struct Quad {
        const Sprite* sprite;
        Affine toWorld;
        Rect area;
        Color color;
    };

    /// Each particle draws one of each.
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors;

    /// After `delay`, a round begins with `burst` particles and gives `rate` a second for `duration`.
    float rate = 0;
    int burst = 0;
    float duration = 1;
    float delay = 0;
    bool loop = true;
    /// Whether it starts anew each time it is enabled.
    bool autoPlay = true;
    /// A loop starts as though it had been running for a while.
    bool prewarm = false;

    /// Ranges. The size is that of the sprite's longer side; the spin is in degrees a second.
    Vec2 life{1};
    Vec2 speed{0};
    Vec2 startSize{40};
    Vec2 startAngle{0};
    Vec2 startSpin{0};

    /// Particles start within a rectangle of this size and fly within a fan `spread` wide; 90 is up.
    Vec2 area{0};
    float direction = 90;
    float spread = 360;
    Vec2 gravity{0};
    /// The rate at which speed is lost: a particle coasts `speed / drag` pixels.
    float drag = 0;
    /// How far a particle wanders to either side.
    float wobble = 0;
    /// Turns over like a scrap of paper.
    bool tumble = false;
    /// Flies with the bottom of its sprite ahead, like a drop.
    bool align = false;

    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    bool additive = false;
    /// Particles stay behind when the node moves on.
    bool worldSpace = false;

    /// Resumes after a pause, else begins a round; a loop that is running just runs on.
    void play();
    void restart();
    /// Emits no more, and lets the living particles run out.
    void stop();
    /// Removes every particle and leaves the system paused.
    void clear();
    void pause();
    bool isPaused() const { return paused_; }
    /// Whether anything of this system is moving or still to come.
    bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }

    std::size_t count() const { return particles_.size(); }
    Quad quad(std::size_t index, const DrawState& state) const;

    void fields(Fields& f) override;
    void onLoaded() override;
    void draw(Painter& painter, const DrawState& state) override;

private:
    /// Only the age changes. The rest of its life follows from its birth, and is worked out when it is drawn.
    struct Particle {
        float age;
        float life;
        const Sprite* sprite;
        Color color;
        Vec2 origin;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float phase;
        Affine emitterToWorld;
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void begin();
    void emitDuring(float seconds);
    /// The heading is drawn from `sector`, a range of the fan from 0 to 1.
    void emit(float age, Vec2 sector = {0, 1});

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    bool burstDue_ = false;
    float roundTime_ = 0;
    float owed_ = 0;
    float headStart_ = 0;
};

}  // namespace ringlight
