// A developer's overlay of the screen's and the canvas's sizes.
#pragma once

#include "engine/graphics/label.h"

namespace ringlight {

/// Fields: `lines`, six labels; `safeArea`, the node that a `SafeAreaResizer` places.
class ResolutionInfo : public Component {
public:
    void fields(Fields& f) override { f("lines", lines_)("safeArea", safeArea_); }

private:
    void update() override;

    std::vector<Ref<Label>> lines_;
    Ref<Node> safeArea_;
};

}  // namespace ringlight
