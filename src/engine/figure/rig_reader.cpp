/*
 * Fills a rig and its skins from XML. RigReader walks the rig's elements in file order and appends
 * bones and slots to flat lists, tying them together by index; a pair's contents are read twice,
 * once for each side. Names are resolved at once, so a bone, cut or blink can only refer to what
 * stands before it. readSkins runs afterwards, first collecting all skins, then laying those with
 * "over" on the ones they name.
 */
#include <pugixml.hpp>

#include "engine/figure/figure_reader.h"

namespace ringlight::figure_reader {
namespace {

constexpr std::string_view kRight = "R";
constexpr std::string_view kLeft = "L";

// Gives at least one slot, so callers may take the first without asking; a pair's bare name gives
// both.
std::vector<int> slotsOf(const Rig& rig, pugi::xml_node element, const char* attribute) {
    const std::string name = required(element, attribute);
    auto slots = rig.slotsNamed(name);
    if (slots.empty()) fail(element, fmt::format("names no slot with \"{}\"", name));
    return slots;
}

/// Adds an item to its list; the left one of a pair is tied to the right one, which came first.
template <class T>
int append(std::vector<T>& items, T item, pugi::xml_node element, std::string_view side) {
    const auto indexOf = [&](const std::string& name) {
        return int(std::ranges::find(items, name, &T::name) - items.begin());
    };
    const std::string name = required(element, "name");
    const int index = int(items.size());
    item.name = name + std::string(side);
    // A name not found gives the size of the list, which is index; any lower number is an item
    // already there.
    if (indexOf(item.name) != index) fail(element, "is there twice");
    // With handR at 4 and handL at 5, the left takes twin 4, and the line after the push sets the
    // right's twin to 5. Until then the right one is its own twin.
    item.twin = side == kLeft ? indexOf(name + std::string(kRight)) : index;
    items.push_back(item);
    items[item.twin].twin = index;
    return index;
}

class RigReader {
public:
    explicit RigReader(FigureData& data) : rig_(data.rig), baseSkin_(data.baseSkin) {}

    void read(pugi::xml_node parent, std::string_view side) {
        for (const pugi::xml_node element : parent.children()) {
            const std::string_view tag = element.name();
            if (tag == "Bone") readBone(element, side);
            if (tag == "Slot") readSlot(element, side);
            if (tag == "Cut") readCut(element);
            if (tag == "Blink") readBlink(element);
            if (tag == "Pair") {
                allowChildren(element, {"Bone", "Slot"});
                // The right side goes first, because append looks up the right twin when it adds
                // the left.
                read(element, kRight);
                read(element, kLeft);
            }
        }
    }

private:
    /// A name within a pair means the bone of the same side, if there is one.
    int boneOf(pugi::xml_node element, const char* attribute, std::string_view side) const {
        const std::string name = element.attribute(attribute).value();
        if (name.empty()) return Bone::kNone;
        // In the left pass "arm" tries armL before arm. Outside a pair, a pair's bare name finds
        // two bones and fails.
        for (const std::string& candidate : {name + std::string(side), name}) {
            if (const auto found = rig_.bonesNamed(candidate); found.size() == 1) return found.front();
        }
        fail(element, fmt::format("names no earlier bone with \"{}\"", name));
    }

    void readBone(pugi::xml_node element, std::string_view side) {
        allowAttributes(element,
                        {"name", "parent", "pos", "angle", "scale", "lag", "length", "reach", "sway", "sprite"});
        Bone bone;
        bone.parent = boneOf(element, "parent", side);
        bone.position = valueOf<Vec2>(element, "pos");
        bone.angle = valueOf<float>(element, "angle");
        bone.scale = valueOf<float>(element, "scale", 1);
        // Only the bone where a left limb leaves the middle is mirrored: armL on the torso is,
        // handL on armL is not, since it already lies in the mirrored space of its parent.
        bone.mirrored = side == kLeft && (bone.parent == Bone::kNone || rig_.bones[bone.parent].twin == bone.parent);
        bone.lag = valueOf<float>(element, "lag");
        bone.length = valueOf<float>(element, "length");
        bone.reach = boneOf(element, "reach", side);
        bone.sway = valueOf<float>(element, "sway");
        const bool reaches = bone.reach != Bone::kNone;
        if ((reaches || bone.sway > 0) && bone.length <= 0) fail(element, "needs a length");
        if (reaches && (bone.parent == Bone::kNone || bone.position.y >= 0)) fail(element, "must hang below a parent");

        Slot slot;
        slot.bone = append(rig_.bones, bone, element, side);
        // A slot shows no picture by default, so one made for a bone's sprite has to be set to the
        // plain picture.
        slot.picture = Rig::kPlainPicture;
        if (element.attribute("sprite")) addSlot(slot, element, side);
    }

    void readSlot(pugi::xml_node element, std::string_view side) {
        allowAttributes(element, {"name", "bone", "pos", "shows", "tint", "sprite"});
        // boneOf takes a missing name as no bone, which suits a parent but would leave a slot with
        // -1 as its index.
        required(element, "bone");
        Slot slot;
        slot.bone = boneOf(element, "bone", side);
        slot.offset = valueOf<Vec2>(element, "pos");
        slot.picture = rig_.picture(element.attribute("shows").as_string("plain"));
        slot.tint = element.attribute("tint").value();
        addSlot(slot, element, side);
    }

    void addSlot(const Slot& slot, pugi::xml_node element, std::string_view side) {
        const int index = append(rig_.slots, slot, element, side);
        // The sprite belongs to the plain picture even if the slot starts with another one in
        // "shows".
        if (const auto sprite = element.attribute("sprite"))
            baseSkin_.sprites[{index, Rig::kPlainPicture}] = sprite.value();
    }

    void readCut(pugi::xml_node element) {
        allowAttributes(element, {"slot", "while", "shows", "keep"});
        Cut cut{slotsOf(rig_, element, "while").front(), rig_.picture(required(element, "shows"))};
        const auto corners = valueOf<std::vector<Vec2>>(element, "keep");
        if (corners.size() != cut.keep.size()) fail(element, "keeps what lies within four corners");
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 side = corners[(i + 1) % corners.size()] - corners[i];
            // The second vector is the side turned by a quarter. For (0,0), (4,0), (4,4), (0,4)
            // the first side (4,0) gives (0,4), which points inward; the opposite order of corners
            // would point outward.
            cut.keep[i] = {corners[i], {-side.y, side.x}};
        }
        for (const int slot : slotsOf(rig_, element, "slot")) rig_.slots[slot].cuts.push_back(cut);
    }

    void readBlink(pugi::xml_node element) {
        allowAttributes(element, {"eyes", "lids"});
        rig_.blink = {slotsOf(rig_, element, "eyes").front(), rig_.picture("open"), rig_.picture("closed"), {}};
        if (element.attribute("lids")) rig_.blink->lids = slotsOf(rig_, element, "lids").front();
    }

    Rig& rig_;
    Skin& baseSkin_;
};

void readParts(pugi::xml_node element, Rig& rig, Skin& skin) {
    allowChildren(element, {"Part", "Tint"});
    for (const pugi::xml_node part : element.children("Part")) {
        allowAttributes(part, {"slot", "as", "sprite"});
        const int picture = rig.picture(part.attribute("as").as_string("plain"));
        for (const int slot : slotsOf(rig, part, "slot")) skin.sprites[{slot, picture}] = required(part, "sprite");
    }
    for (const pugi::xml_node tint : element.children("Tint"))
        skin.tints[required(tint, "name")] = valueOf<Color>(tint, "color");
}

}  // namespace

void readRig(pugi::xml_node root, FigureData& data) {
    const pugi::xml_node rig = root.child("Rig");
    if (!rig || rig.next_sibling("Rig")) fail(root, "a figure has one <Rig>");
    allowAttributes(rig, {"scale", "mix"});
    allowChildren(rig, {"Bone", "Slot", "Pair", "Cut", "Blink"});
    data.rig.scale = valueOf<float>(rig, "scale", 1);
    data.rig.mixSeconds = valueOf<float>(rig, "mix");
    RigReader(data).read(rig, "");
}

void readSkins(pugi::xml_node root, FigureData& data) {
    for (const pugi::xml_node element : root.children("Skin")) {
        allowAttributes(element, {"name", "over"});
        // Skins without a name all add to the base skin; an empty name is a fault.
        if (!element.attribute("name")) {
            readParts(element, data.rig, data.baseSkin);
            continue;
        }
        const auto [added, isNew] = data.skins.try_emplace(required(element, "name"));
        if (!isNew) fail(element, "is there twice");
        readParts(element, data.rig, added->second);
    }
    // A second pass, so a skin may lie over one written later. If that one has an "over" itself it
    // must come earlier, or only its own parts are taken.
    for (const pugi::xml_node element : root.children("Skin")) {
        auto names = words(element.attribute("over").value());
        if (names.empty()) continue;
        for (const std::string& name : names) {
            if (!data.findSkin(name)) fail(element, fmt::format("names no skin with \"{}\"", name));
        }
        // The skin's own name goes last so that its parts win: coat over "shirt belt" is composed
        // as shirt, belt, coat.
        names.push_back(required(element, "name"));
        data.skins[names.back()] = data.composeSkin(names);
    }
}

}  // namespace ringlight::figure_reader
