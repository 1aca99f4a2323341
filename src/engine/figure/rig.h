// The bones and slots of a figure, and the flat list of numbers that poses them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/polygon.h"

namespace ringlight {

/// One number for each channel of each bone and slot, relative to the rig as it was set up.
using Pose = std::vector<float>;

enum class BoneChannel { X, Y, Angle, ScaleX, ScaleY, Length, Bend, Count };
enum class SlotChannel { Alpha, Picture, Count };

struct Bone {
    static constexpr int kNone = -1;

    std::string name;
    int parent = kNone;
    Vec2 position{0};
    float angle = 0;
    float scale = 1;
    /// The same bone of the other side; a bone in the middle is its own twin.
    int twin = kNone;
    /// The first bone of a left limb, which sees its parent in a mirror.
    bool mirrored = false;
    /// Seconds by which it trails its keys.
    float lag = 0;
    /// How far below the joint its tip hangs.
    float length = 0;
    /// The bone on which its tip stays, bending the joint with its parent.
    int reach = kNone;
    /// How far its tip may be left behind by a movement.
    float sway = 0;
};

/// A piece of a slot's sprite that is drawn in place of the whole while another slot shows a certain picture.
struct Cut {
    int whileSlot = 0;
    int shows = 0;
    std::array<HalfPlane, 4> keep;
};

struct Slot {
    std::string name;
    int bone = 0;
    int twin = 0;
    Vec2 offset{0};
    int picture = 0;
    /// The skin's tint that colours it, if any.
    std::string tint;
    std::vector<Cut> cuts;
};

struct Rig {
    /// Pictures that every rig knows: no picture at all, and that of a part which names none.
    static constexpr int kNoPicture = 0;
    static constexpr int kPlainPicture = 1;

    /// While the `eyes` slot shows `open`, it shows `closed` now and then, and the `lids` slot nothing.
    struct Blink {
        int eyes = 0;
        int open = 0;
        int closed = 0;
        std::optional<int> lids;
    };

    /// The one of that name, or both of a pair that is named without its side.
    std::vector<int> bonesNamed(std::string_view name) const;
    std::vector<int> slotsNamed(std::string_view name) const;
    /// The number of a picture's name, which is added if it is new.
    int picture(std::string_view name);

    int channel(int bone, BoneChannel which) const { return bone * int(BoneChannel::Count) + int(which); }
    int channel(int slot, SlotChannel which) const {
        return int(bones.size()) * int(BoneChannel::Count) + slot * int(SlotChannel::Count) + int(which);
    }
    bool isPicture(int channel) const;
    float lagOf(int channel) const;
    /// The channel and value that give the mirror image of a channel's value.
    std::pair<int, float> mirror(int channel, float value) const;
    Pose restPose() const;

    /// Parents come before their children.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<std::string> pictures{"none", "plain"};
    std::optional<Blink> blink;
    /// Design pixels for each pixel of the drawings.
    float scale = 1;
    /// How long one animation takes to give way to the next.
    float mixSeconds = 0;
};

}  // namespace ringlight
