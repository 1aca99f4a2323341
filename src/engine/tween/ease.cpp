/*
 * Maps time to progress for the easing curves and reads their names. Only the In form of each
 * family is written out; eased derives Out and InOut from it by mirroring. eased and parseValue
 * both count through kFamilies and kDirections in the order of the Ease enumerators, so the three
 * must change together.
 */
#include "engine/tween/ease.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ringlight {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr std::array kDirections{"In", "Out", "InOut"};

/// Four parabolas, each a quarter as high as the one before.
float bounceOut(float t) {
    constexpr float kSpan = 2.75f;
    // Neighbouring arcs meet at height 1: at t = 1 / kSpan the first gives 1 and the second 0.25 +
    // 0.75.
    const auto arc = [t](float middle, float top) { return (t * kSpan - middle) * (t * kSpan - middle) + top; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

struct Family {
    std::string_view name;
    float (*in)(float t);
};

constexpr std::array<Family, 7> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Bounce", [](float t) { return 1 - bounceOut(1 - t); }},
}};

}  // namespace

float eased(Ease ease, float t) {
    // Elastic does not start at exactly 0, so the ends are pinned.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // InOutQuad is 6, so index is 5: 5 / 3 picks Quad and 5 % 3 picks InOut.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

void parseValue(std::string_view text, Ease& ease) {
    ease = Ease::Linear;
    if (text == "Linear") return;
    for (const Family& family : kFamilies) {
        for (const std::string_view direction : kDirections) {
            ease = static_cast<Ease>(static_cast<int>(ease) + 1);
            // "InOutSine" also starts with "In", but "OutSine" is no family, so the search goes on
            // to InOut.
            if (text.starts_with(direction) && text.substr(direction.size()) == family.name) return;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is no ease", text));
}

}  // namespace ringlight
