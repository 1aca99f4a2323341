// Works out where a pose puts each bone: limbs reach for their targets, and what hangs loose follows through.
#pragma once

#include <vector>

#include "engine/figure/rig.h"

namespace ringlight {

class Skeleton {
public:
    /// `elapsed` is the time since the last call; after a long gap whatever sways starts at rest.
    void place(const Rig& rig, const Pose& pose, float elapsed);

    /// From the bone's drawings to the figure, in pixels of the drawings.
    const Affine& transform(int bone) const { return bones_[bone].drawn; }

private:
    struct Placed {
        /// What its children inherit, which leaves out the change of length.
        Affine joint;
        Affine drawn;
        Vec2 tip{0};
        Vec2 tipVelocity{0};
    };

    void reach(const Rig& rig, const Pose& pose, int bone);
    static void sway(const Bone& bone, Placed& placed, float elapsed);

    std::vector<Placed> bones_;
};

/// The scale of a bone against its parent.
Vec2 localScale(const Rig& rig, const Pose& pose, int bone);

}  // namespace ringlight
