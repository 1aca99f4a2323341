/*
 * Parses keyframe lists and writes the value for a given moment to one property of a node. A
 * constant table gives each property name a reader, a writer and a kind; the kind decides how keys
 * are parsed and whether values blend or step. The constructor parses and checks the keys, and
 * `bind` must follow, since `apply` and `rest` do nothing without a target. The resting value that
 * `bind` stores is both the start of the move to the first key and what `rest` writes back.
 */
#include "engine/effects/node_track.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/graphics/image.h"
#include "engine/ui/group.h"

namespace ringlight {

struct NodeTrack::Property {
    enum class Kind { Numbers, Flag, Picture };

    std::string_view name;
    Value (*read)(Node&);
    void (*write)(Node&, const Value&);
    Kind kind = Kind::Numbers;
};

namespace {

using Value = NodeTrack::Value;
using Property = NodeTrack::Property;
using Kind = Property::Kind;

// Throws rather than returning null, so the table's functions can use the result directly. The
// first `bind` reads the property, so a missing component is reported there.
template <class T>
T& needed(Node& node) {
    if (T* component = node.get<T>()) return *component;
    throw std::runtime_error(fmt::format("the track of \"{}\" needs a {} there", node.name, className<T>()));
}

// A CanvasGroup takes precedence over a Graphic on the same node. The reference lets one lookup
// serve both reading and writing.
float& alphaOf(Node& node) {
    if (auto* group = node.get<CanvasGroup>()) return group->alpha;
    return needed<Graphic>(node).color.a;
}

// clang-format off
constexpr Property kProperties[] = {
    {"pos",    [](Node& n) { return Value{n.position}; },         [](Node& n, const Value& v) { n.position = v.numbers; }},
    {"x",      [](Node& n) { return Value{Vec2{n.position.x}}; }, [](Node& n, const Value& v) { n.position.x = v.numbers.x; }},
    {"y",      [](Node& n) { return Value{Vec2{n.position.y}}; }, [](Node& n, const Value& v) { n.position.y = v.numbers.x; }},
    {"scale",  [](Node& n) { return Value{n.scale}; },            [](Node& n, const Value& v) { n.scale = v.numbers; }},
    {"angle",  [](Node& n) { return Value{Vec2{n.angle}}; },      [](Node& n, const Value& v) { n.angle = v.numbers.x; }},
    {"alpha",  [](Node& n) { return Value{Vec2{alphaOf(n)}}; },   [](Node& n, const Value& v) { alphaOf(n) = v.numbers.x; }},
    {"active", [](Node& n) { return Value{Vec2(n.isActive())}; }, [](Node& n, const Value& v) { n.setActive(v.numbers.x != 0); }, Kind::Flag},
    {"sprite", [](Node& n) { return Value{.sprite = needed<Image>(n).sprite()}; },
               [](Node& n, const Value& v) { needed<Image>(n).setSprite(v.sprite); }, Kind::Picture},
};
// clang-format on

const Property* propertyNamed(std::string_view name) {
    const auto found = std::ranges::find(kProperties, name, &Property::name);
    if (found == std::end(kProperties)) throw std::runtime_error(fmt::format("a track cannot move \"{}\"", name));
    return found;
}

}  // namespace

NodeTrack::NodeTrack(std::string path, std::string_view property, std::string_view keys, Ease defaultEase)
    : path_(std::move(path)), property_(propertyNamed(property)) {
    // With a comma at the end, a lone key is not taken for a list of words.
    const std::string list = fmt::format("{},", keys);
    for (const std::string_view key : splitList(list)) keys_.push_back(readKey(key, defaultEase));
    // Equal times pass this check. `valueAt` then takes the later key of the two, which makes a
    // jump.
    if (!std::ranges::is_sorted(keys_, {}, &Key::time)) {
        throw std::runtime_error(fmt::format("the keys \"{}\" are not in order of time", keys));
    }
}

NodeTrack::Key NodeTrack::readKey(std::string_view text, Ease defaultEase) const {
    const std::size_t colon = text.find(':');
    auto words = splitList(colon == std::string_view::npos ? "" : text.substr(colon + 1));
    if (words.empty()) throw std::runtime_error(fmt::format("\"{}\" is not a key, TIME: VALUE", text));

    Key key{.ease = defaultEase};
    parseValue(text.substr(0, colon), key.time);
    // An ease is told from a value by its capital, and only if a value stands before it: "20
    // OutBack" is eased, while a lone "Coin" stays a value.
    if (words.size() > 1 && std::isupper(static_cast<unsigned char>(words.back().front()))) {
        parseValue(words.back(), key.ease);
        words.pop_back();
    }
    // Spans from the first word to the last, so ".8 1.2" reaches the parser as one text. The words
    // must therefore be views into the same string.
    const std::string_view value(words.front().begin(), words.back().end());
    switch (property_->kind) {
        case Kind::Numbers: parseValue(value, key.value.numbers); break;
        case Kind::Flag: key.value.numbers = Vec2(parseChoice(value, {"false", "true"})); break;
        case Kind::Picture: parseValue(value, key.value.sprite); break;
    }
    return key;
}

void NodeTrack::bind(Node& root) {
    target_ = path_.empty() ? &root : root.find(path_);
    if (!target_) throw std::runtime_error(fmt::format("a track names \"{}\", which is no node below", path_));
    // A later `bind` may find the node in the middle of a movement, so the first reading is kept.
    if (!atRest_) atRest_ = property_->read(*target_);
}

NodeTrack::Value NodeTrack::valueAt(float time) const {
    // Finds the first key after `time`, so a key's own value already holds at its exact moment.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const bool steps = property_->kind != Kind::Numbers;
    if (next == keys_.end()) return keys_.back().value;

    // Before the first key, the move starts from the resting value at time 0: with a first key at
    // .1, a time of .05 is half-way. For times from 0 on, `next` lies after `time` and `last` does
    // not, so the divisor below is above 0.
    const Key last = next == keys_.begin() ? Key{.value = *atRest_} : next[-1];
    if (steps) return last.value;
    const float share = eased(next->ease, (time - last.time) / (next->time - last.time));
    return {glm::mix(last.value.numbers, next->value.numbers, share)};
}

void NodeTrack::apply(float time) const {
    if (target_) property_->write(*target_, valueAt(time));
}

void NodeTrack::rest() const {
    if (target_) property_->write(*target_, *atRest_);
}

}  // namespace ringlight
