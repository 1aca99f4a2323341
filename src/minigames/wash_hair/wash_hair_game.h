// The salon game: shower, shampoo, shower and dry the streamer's muddy hair.
#pragma once

#include "minigames/wash_hair/wash_hair_body.h"

namespace ringlight::inline minigame_wash_hair {

/// The root of the template "WashHairGame". Fields: `body`, `hair` (where the hand points), `tools` (the hand
/// starts at the second), `fxAngry`, and those of `ToolGame`.
class WashHairGame : public ToolGame {
public:
    static constexpr float kWrongToolPause = 1.5f;

    void onZoneHit(ToolWorkZone& zone) override;
    /// Her red mark and shaken head, at most once in a while.
    void onUsingWrongTool();
    /// Does what a skip paid for: all washed at once.
    void skipGame() override;

    WashHairBody& washed() const { return *body; }
    void fields(Fields& f) override;

private:
    void start() override;
    Routine entry();

    ToolItem* pickTool(Vec2 world) override;
    bool isRightTool(const ToolItem& tool) const override;
    void onWrongDrop(ToolItem&) override { onUsingWrongTool(); }
    bool canSpray(const ToolItem&) const override { return true; }
    void launch(ToolWorkZone& zone, const ToolItem& tool) override;
    Vec2 holdOffset() const override { return {0, 1.2f}; }
    float sprayInterval() const override { return 0.16f; }
    void afterPointer() override;
    void hintNext();

    Ref<WashHairBody> body;
    Ref<Node> hair;
    std::vector<Ref<WashHairItem>> washTools;
    Ref<Image> fxAngry;
    std::array<Ref<Collider2D>, 10> hits;
    /// When she last complained.
    double t1 = -kWrongToolPause;
};

}  // namespace ringlight::inline minigame_wash_hair
