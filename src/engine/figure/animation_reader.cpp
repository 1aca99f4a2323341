/*
 * Turns Animation elements into keyed poses, waves and events on the channels of a rig. Keys are
 * read first, because they settle the length that waves take as a default and events are checked
 * against. Keys and waves both record the channels they touch, which become the animation's
 * channel list. `settingsOf` resolves an element's poses and attributes; it and `poseNamed` call
 * each other, so poses can build on other poses, and each pose is read once and shared by all
 * animations.
 */
#include <charconv>
#include <pugixml.hpp>
#include <set>

#include "engine/figure/figure_reader.h"

namespace ringlight::figure_reader {
namespace {

/// The channels that an element sets, with their values.
using Settings = std::map<int, float>;

// Before a pose's name, asks for that pose with its channels and values mirrored by the rig.
constexpr char kMirrorMark = '~';
constexpr std::string_view kAlphaPrefix = "a";
// "s" is listed twice so that "s1.2" sets both scales. A bare number is an angle.
constexpr std::pair<std::string_view, BoneChannel> kBonePrefixes[] = {
    {"", BoneChannel::Angle},    {"x", BoneChannel::X},      {"y", BoneChannel::Y},
    {"s", BoneChannel::ScaleX},  {"s", BoneChannel::ScaleY}, {"sx", BoneChannel::ScaleX},
    {"sy", BoneChannel::ScaleY}, {"l", BoneChannel::Length}, {"b", BoneChannel::Bend}};

// The whole remainder must be a number. So "sx2" does not match the prefix "s", as "x2" is left
// over, and the order of the prefixes does not matter.
std::optional<float> numberAfter(std::string_view prefix, std::string_view word) {
    if (!word.starts_with(prefix)) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin() + prefix.size(), word.end(), value);
    return error == std::errc{} && end == word.end() ? std::optional(value) : std::nullopt;
}

// An empty result means a step, so "Step" is caught before the name is parsed as an Ease. An
// absent attribute gives `otherwise`.
std::optional<Ease> easeOf(pugi::xml_node element, std::optional<Ease> otherwise) {
    const std::string_view name = element.attribute("ease").value();
    if (name.empty()) return otherwise;
    if (name == "Step") return std::nullopt;
    return valueOf<Ease>(element, "ease");
}

class AnimationReader {
public:
    AnimationReader(pugi::xml_node root, const FigureData& data)
        : root_(root), rig_(data.rig), rest_(rig_.restPose()) {}

    Animation read(pugi::xml_node element) {
        allowAttributes(element, {"name", "length", "ease", "fade"});
        allowChildren(element, {"Key", "Wave", "Event"});
        Animation animation;
        animation.name = required(element, "name");
        animation.fade = valueOf<float>(element, "fade");
        // One reader serves every animation, so the channels of the previous one must go.
        named_.clear();
        readKeys(element, animation);
        for (const pugi::xml_node wave : element.children("Wave"))
            animation.waves.push_back(readWave(wave, animation.length));
        for (const pugi::xml_node event : element.children("Event")) {
            // One element with several times makes an event for each.
            for (const float time : times(event)) {
                if (time > animation.length) fail(event, "comes after the end");
                animation.events.push_back({time, required(event, "name")});
            }
        }
        // Stable, so events at the same moment keep their order in the document.
        std::ranges::stable_sort(animation.events, {}, &Animation::Event::time);
        animation.channels.assign(named_.begin(), named_.end());
        return animation;
    }

private:
    static std::vector<float> times(pugi::xml_node element) {
        auto all = valueOf<std::vector<float>>(element, "at");
        if (all.empty()) fail(element, "needs \"at\"");
        return all;
    }

    void readKeys(pugi::xml_node element, Animation& animation) {
        const auto usualEase = easeOf(element, Ease::InOutSine);
        auto& keys = animation.keys;
        // The pose carries over from key to key in document order: if the first key sets an arm to
        // 30 and the second only a leg, the second still holds the arm at 30.
        Pose pose = rest_;
        for (const pugi::xml_node key : element.children("Key")) {
            // Naming a pose starts afresh from the rest pose, dropping what earlier keys set.
            if (key.attribute("pose")) pose = rest_;
            for (const auto& [channel, value] : settingsOf(key, {"at", "ease"})) {
                pose[channel] = value;
                named_.insert(channel);
            }
            for (const float time : times(key)) keys.push_back({time, easeOf(key, usualEase), pose});
        }
        // Sorted only after the poses are built, so times do not affect what carries over. Of two
        // keys at one time, the later in the document stays last and is the one that holds from
        // then on.
        std::ranges::stable_sort(keys, {}, &Animation::Key::time);
        // Guarantees at least one key and one at time 0 or before; an animation that starts later
        // moves out of the rest pose.
        if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, usualEase, rest_});

        animation.length = valueOf<float>(element, "length", keys.back().time);
        if (animation.length < keys.back().time) fail(element, "has a key after its end");
        // Fills the time left over with a return to the first pose, so that a loop closes: a last
        // key at 1 and a length of 1.5 leave half a second for it.
        if (animation.length > keys.back().time)
            keys.push_back({animation.length, keys.front().ease, keys.front().pose});
    }

    Animation::Wave readWave(pugi::xml_node element, float length) {
        Animation::Wave wave;
        // Without a period, the wave runs through once in the animation's length.
        wave.period = valueOf<float>(element, "period", length);
        wave.phase = valueOf<float>(element, "phase");
        wave.from = valueOf<float>(element, "from");
        wave.to = valueOf<float>(element, "to", length);
        wave.bounce = valueOf<bool>(element, "bounce");
        if (wave.period <= 0) fail(element, "needs a period");
        for (const auto& [channel, value] : settingsOf(element, {"period", "phase", "from", "to", "bounce"})) {
            if (rig_.isPicture(channel)) fail(element, "cannot change a picture");
            // The element gives the value to reach from rest, while the wave needs the distance: a
            // rest of 10 and a setting of 25 make an amplitude of 15.
            wave.amplitudes.emplace_back(channel, value - rest_[channel]);
            // A channel moved only by waves must be listed too, so that `apply` sets its base
            // value before adding to it.
            named_.insert(channel);
        }
        return wave;
    }

    /// First the poses that the element lists, then every attribute that is not `reserved`.
    Settings settingsOf(pugi::xml_node element, Names reserved) {
        Settings settings;
        for (const std::string& word : words(element.attribute("pose").value())) {
            const bool mirrored = word.front() == kMirrorMark;
            for (const auto& [channel, value] : poseNamed(element, word.substr(mirrored ? 1 : 0))) {
                const auto set = mirrored ? rig_.mirror(channel, value) : std::pair{channel, value};
                // Later poses override earlier ones, and the attributes below override them all.
                settings[set.first] = set.second;
            }
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "pose" || std::ranges::find(reserved, name) != reserved.end()) continue;
            for (const std::string& word : words(attribute.value())) {
                if (!set(settings, name, word)) fail(element, fmt::format("cannot set \"{}\" to \"{}\"", name, word));
            }
        }
        return settings;
    }

    const Settings& poseNamed(pugi::xml_node user, const std::string& name) {
        // An entry without settings belongs to a pose whose reading has not finished, so meeting
        // it here means that the pose has led back to itself.
        if (const auto known = poses_.find(name); known != poses_.end()) {
            if (!known->second) fail(user, fmt::format("makes the pose \"{}\" part of itself", name));
            return *known->second;
        }
        const pugi::xml_node element = root_.find_child_by_attribute("Pose", "name", name.c_str());
        if (!element) fail(user, fmt::format("names no pose with \"{}\"", name));
        // The empty entry must exist before `settingsOf` runs, or a pose that includes itself
        // would recurse without end. The reference survives nested insertions, since a map does
        // not move its elements.
        auto& pose = poses_[name];
        pose = settingsOf(element, {"name"});
        return *pose;
    }

    /// Whether the word meant anything to a bone or slot of that name.
    bool set(Settings& settings, std::string_view name, std::string_view word) const {
        // Kept apart from `settings`, which may already hold values, to tell whether this word
        // matched anything.
        Settings found;
        for (const int bone : rig_.bonesNamed(name)) {
            for (const auto& [prefix, channel] : kBonePrefixes) {
                if (const auto value = numberAfter(prefix, word)) found[rig_.channel(bone, channel)] = *value;
            }
        }
        const auto picture = std::ranges::find(rig_.pictures, word);
        for (const int slot : rig_.slotsNamed(name)) {
            // Alpha is tried first, so a word such as "a1" sets the alpha even if a picture has
            // that name.
            if (const auto alpha = numberAfter(kAlphaPrefix, word)) {
                found[rig_.channel(slot, SlotChannel::Alpha)] = *alpha;
            } else if (picture != rig_.pictures.end()) {
                // A picture is stored as its index in the rig's list, so the third one becomes 2.
                found[rig_.channel(slot, SlotChannel::Picture)] = float(picture - rig_.pictures.begin());
            }
        }
        for (const auto& [channel, value] : found) settings[channel] = value;
        return !found.empty();
    }

    pugi::xml_node root_;
    // Must stay declared before `rest_`, which is initialised from it. As a reference, it also
    // needs the figure's data to outlive the reader.
    const Rig& rig_;
    Pose rest_;
    /// A pose that is still being read has no settings yet.
    std::map<std::string, std::optional<Settings>> poses_;
    std::set<int> named_;
};

}  // namespace

void readAnimations(pugi::xml_node root, FigureData& data) {
    AnimationReader reader(root, data);
    for (const pugi::xml_node element : root.children("Animation")) {
        // `emplace` adds nothing if the name is taken, and its second result tells so.
        if (!data.animations.emplace(required(element, "name"), reader.read(element)).second)
            fail(element, "is there twice");
    }
}

}  // namespace ringlight::figure_reader
