// A value moving to a target over game time. Nodes and graphics start the usual ones: `node.scaleTo(1, 0.3f).from(0)`.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace ringlight {

enum class Loop { Restart, Yoyo };

/// Set a tween up at once through the reference that started it, and do not keep that reference.
class Tween {
public:
    static constexpr int kForever = -1;

    /// A number, a point or a colour.
    struct Value {
        Value(float number) : parts(number) {}
        Value(Vec2 point) : parts(point, 0, 0) {}
        Value(Color color) : parts(color.r, color.g, color.b, color.a) {}

        float number() const { return parts.x; }
        Vec2 point() const { return {parts.x, parts.y}; }
        Color color() const { return {parts.r, parts.g, parts.b, parts.a}; }

        glm::vec4 parts;
    };
    using Getter = std::function<Value()>;
    using Setter = std::function<void(Value)>;

    /// The move begins from whatever `get` says when its delay is over. It runs on while its owner is inactive.
    static Tween& start(Object& owner, Getter get, Setter set, Value target, float seconds);
    /// Advances every tween. The stage calls it once a frame.
    static void stepAll();

    /// Jumps to a value now and begins from there.
    Tween& from(Value value);
    /// OutQuad unless set.
    Tween& ease(Ease curve);
    Tween& delay(float seconds);
    /// How many times it plays in all, or `kForever`. The delay comes only before the first.
    Tween& loops(int count, Loop kind = Loop::Restart);
    /// Callbacks name their listener, and are dropped if that is destroyed first. `progress` is not eased.
    Tween& onUpdate(Object& listener, std::function<void(float progress)> callback);
    Tween& onComplete(Object& listener, Action callback);

private:
    Tween(Getter get, Setter set, Value target, float seconds);
    /// Returns whether it has reached its end.
    bool advance(float seconds);

    Getter get_;
    Setter set_;
    std::optional<Value> from_;
    Value target_;
    float seconds_;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    Loop loopKind_ = Loop::Restart;
    std::function<void(float)> onUpdate_;
    Action onComplete_;
};

}  // namespace ringlight
