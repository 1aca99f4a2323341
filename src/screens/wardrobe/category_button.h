// The row of category tabs that the merge board and the wardrobe share.
#pragma once

#include <span>

#include "engine/effects/spring.h"
#include "engine/graphics/image.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "game/tables/equip_item_type.h"

namespace ringlight::inline minigame_merge_makeup {

/// One tab; its piece is `CategoryTab`.
class MergeMakeupCategoryButton : public Component {
public:
    EquipItemType category = EquipItemType::Empty;
    Ref<MyButton> myButton;

    /// Also takes the category's icon.
    void setCategory(EquipItemType newCategory);
    void setSelected(bool selected);
    void onFocus();

    void fields(Fields& f) override;

private:
    using Component::onFocus;

    Ref<Image> imgFrame, imgIcon;
    Ref<Spring> transformSpring, anchoredPositionSpring;
    Vec2 addScalePunchVector{0.5f};
    float scalePunchMagnitude = 15;
    float anchorPunchMagnitude = 150;
};

namespace CategoryTabs {

/// Makes a tab for each category, spread evenly over the width of their parent.
void build(Pool<MergeMakeupCategoryButton>& tabs, std::span<const EquipItemType> categories,
           const std::function<void(EquipItemType)>& onClick);

/// Raises the category's tab, and slides the highlight, a sibling of the tabs, onto it.
void select(const Pool<MergeMakeupCategoryButton>& tabs, Node& highlight, EquipItemType category);

}  // namespace CategoryTabs
}  // namespace ringlight::inline minigame_merge_makeup
