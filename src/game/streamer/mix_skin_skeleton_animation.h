// Dresses a figure in a fixed list of skins and loops one animation.
#pragma once

#include "engine/figure/figure.h"

namespace ringlight::inline vantora {

class MixSkinSkeletonAnimation final : public Component {
public:
    Ref<Figure> skeletonAnimation;
    std::vector<std::string> skins;
    std::string anim;

    void fields(Fields& f) override { f("skeletonAnimation", skeletonAnimation)("skins", skins)("anim", anim); }

private:
    void start() override;
};

}  // namespace ringlight::inline vantora
