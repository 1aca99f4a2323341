/*
 * Answers questions about a rig by name and by pose channel. A pose holds seven numbers for each
 * bone and then two for each slot, so the methods get back from an index to its bone or slot by
 * division. With three bones the slots start at 21, and slot 1 keeps its picture at 24.
 */
#include "engine/figure/rig.h"

namespace ringlight {
namespace {

constexpr int kPerBone = int(BoneChannel::Count);
constexpr int kPerSlot = int(SlotChannel::Count);

template <class T>
std::vector<int> named(const std::vector<T>& items, std::string_view name) {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(items); ++i) {
        const std::string_view own = items[i].name;
        const bool paired = items[i].twin != i;
        // Both of a pair answer to the name without its last letter: "hand" finds handR and handL,
        // "handL" only the one.
        if (own == name || (paired && own.substr(0, own.size() - 1) == name)) found.push_back(i);
    }
    return found;
}

}  // namespace

std::vector<int> Rig::bonesNamed(std::string_view name) const {
    return named(bones, name);
}

std::vector<int> Rig::slotsNamed(std::string_view name) const {
    return named(slots, name);
}

int Rig::picture(std::string_view name) {
    const int index = int(std::ranges::find(pictures, name) - pictures.begin());
    if (index == std::ssize(pictures)) pictures.emplace_back(name);
    return index;
}

bool Rig::isPicture(int index) const {
    const int amongSlots = index - channel(0, SlotChannel::Alpha);
    return amongSlots >= 0 && SlotChannel(amongSlots % kPerSlot) == SlotChannel::Picture;
}

float Rig::lagOf(int index) const {
    // Slot channels lie past the last bone, so they get no lag.
    return index / kPerBone < std::ssize(bones) ? bones[index / kPerBone].lag : 0;
}

std::pair<int, float> Rig::mirror(int index, float value) const {
    if (const int amongSlots = index - channel(0, SlotChannel::Alpha); amongSlots >= 0) {
        return {channel(slots[amongSlots / kPerSlot].twin, SlotChannel(amongSlots % kPerSlot)), value};
    }
    const int bone = index / kPerBone;
    const auto which = BoneChannel(index % kPerBone);
    // Paired bones swap sides and keep their values; a middle bone has no other side, so its X and
    // angle change sign, 10 becoming -10.
    const bool reverses = bones[bone].twin == bone && (which == BoneChannel::X || which == BoneChannel::Angle);
    return {channel(bones[bone].twin, which), reverses ? -value : value};
}

Pose Rig::restPose() const {
    // The vector starts at zero, which is rest for the channels not set below.
    Pose pose(bones.size() * kPerBone + slots.size() * kPerSlot);
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        for (auto which : {BoneChannel::ScaleX, BoneChannel::ScaleY, BoneChannel::Length})
            pose[channel(bone, which)] = 1;
    }
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        pose[channel(slot, SlotChannel::Alpha)] = 1;
        pose[channel(slot, SlotChannel::Picture)] = float(slots[slot].picture);
    }
    return pose;
}

}  // namespace ringlight
