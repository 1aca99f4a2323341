/*
 * start() applies the fields once, skins before the looping animation, so later changes to them do
 * not reach the figure by themselves.
 */
#include "game/streamer/mix_skin_skeleton_animation.h"

namespace ringlight::inline vantora {
namespace {

const ComponentType<MixSkinSkeletonAnimation> mixSkinType;

}  // namespace

void MixSkinSkeletonAnimation::start() {
    skeletonAnimation->setSkins(skins);
    skeletonAnimation->setAnimation(0, anim, true);
}

}  // namespace ringlight::inline vantora
