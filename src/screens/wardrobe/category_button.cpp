/*
 * Builds a row of category tabs and marks the chosen one. Building reuses pooled tabs, spaces them
 * over their parent's width and gives each a click handler; it selects nothing, so the mark needs
 * a separate select. Selecting scales up the chosen tab's frame, kicks its springs and slides the
 * highlight to it, while the other frames shrink back.
 */
#include "screens/wardrobe/category_button.h"

#include <cctype>

#include "framework/assets/asset_manager.h"

namespace ringlight::inline minigame_merge_makeup {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kSelectSeconds = 0.25f;

const ComponentType<MergeMakeupCategoryButton> categoryButtonType;

// The icon name is the category's name in lower case after a prefix, so a category Abc would look
// for icon_abc; the full set has a name of its own.
std::string iconOf(EquipItemType category) {
    if (category == EquipItemType::FullSet) return "icon_set";
    std::string name = "icon_";
    for (const char letter : nameOf(category)) name += static_cast<char>(std::tolower(letter));
    return name;
}

}  // namespace

void MergeMakeupCategoryButton::fields(Fields& f) {
    f("myButton", myButton)("imgFrame", imgFrame)("imgIcon", imgIcon);
    f("transformSpring", transformSpring)("anchoredPositionSpring", anchoredPositionSpring);
    f("addScalePunchVector", addScalePunchVector)("scalePunchMagnitude", scalePunchMagnitude);
    f("anchorPunchMagnitude", anchorPunchMagnitude);
}

void MergeMakeupCategoryButton::setCategory(EquipItemType newCategory) {
    category = newCategory;
    imgIcon->setSprite(assetManager().getSprite(iconOf(category)));
    imgIcon->setNativeSize();
}

void MergeMakeupCategoryButton::setSelected(bool selected) {
    // A quick change of tab could otherwise leave two tweens pulling the scale in different
    // directions.
    imgFrame->node().killTweens();
    imgFrame->node().scaleTo(selected ? kSelectedScale : 1, kSelectSeconds);
    if (selected) onFocus();
}

void MergeMakeupCategoryButton::onFocus() {
    transformSpring->kickScale(addScalePunchVector * scalePunchMagnitude);
    anchoredPositionSpring->kickPosition({0, anchorPunchMagnitude});
}

void CategoryTabs::build(Pool<MergeMakeupCategoryButton>& tabs, std::span<const EquipItemType> categories,
                         const std::function<void(EquipItemType)>& onClick) {
    Extends::freeAll(tabs);
    const float width = tabs.front()->node().parent()->size().x;
    const float pitch = width / static_cast<float>(categories.size());
    // Tabs sit at the middle of equal slots around x 0: a width of 1000 and 5 categories give a
    // pitch of 200 and x from -400 to 400.
    float x = (pitch - width) / 2;
    for (const EquipItemType category : categories) {
        MergeMakeupCategoryButton& tab = Extends::obtain(tabs);
        tab.node().position.x = std::exchange(x, x + pitch);
        tab.setCategory(category);
        // Captured by value, as the handler outlives this call's arguments.
        tab.myButton->AddListener([onClick, category] { onClick(category); });
    }
}

void CategoryTabs::select(const Pool<MergeMakeupCategoryButton>& tabs, Node& highlight, EquipItemType category) {
    for (const auto& tab : tabs) {
        tab->setSelected(tab->category == category);
        if (tab->category != category) continue;
        highlight.killTweens();
        highlight.moveTo(tab->node().position, kSelectSeconds).ease(Ease::OutSine);
    }
}

}  // namespace ringlight::inline minigame_merge_makeup
