// The two kinds of cell in the wardrobe's grid: one garment, and one full set of a level.
#pragma once

#include "engine/effects/spring.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "game/tables/records.h"

namespace ringlight {

/// Fields shared by both kinds: `imgFrame`, `imgIcon`, `myButton` and the scale spring `transformSpring`.
class WardrobeCell : public Component {
public:
    Ref<MyButton> myButton;

    void setFrame(const Sprite* frame) { imgFrame->setSprite(frame); }
    /// The wobble of a tap.
    void kick() { transformSpring->kickScale(Vec2{kKick}); }

    void fields(Fields& f) override;

protected:
    void onEnable() override { transformSpring->rest(); }
    /// The icon at the sprite's own size, scaled.
    void setIcon(std::string_view sprite, float scale);

    Ref<Image> imgFrame, imgIcon;
    Ref<Spring> transformSpring;

private:
    static constexpr float kKick = 5;
};

/// A garment: its stars once it is unlocked, else a lock whose button leads to the merge board.
/// Fields: `starHub` (one child a star), `viewLocked`, and `btnUnlock` within it.
class UISceneWadrobeItem final : public WardrobeCell {
public:
    const MergeItemData* data = nullptr;

    void setData(const MergeItemData& item);

    void fields(Fields& f) override;

private:
    Ref<Node> starHub, viewLocked;
    Ref<MyButton> btnUnlock;
};

/// A full set: the whole look of one level, with the number of boards that have reached it while it is locked.
/// Field: `textProgress`.
class UISceneWadrobeItemSet final : public WardrobeCell {
public:
    int setLevel = 0;

    /// From the first item of the level.
    void setData(const MergeItemData& item);

    void fields(Fields& f) override;

private:
    Ref<Label> textProgress;
};

}  // namespace ringlight
