// The wardrobe: the player tries on the garments and full sets that the merge board has unlocked, sees what the outfit
// adds to her income, and keeps it or goes back to merging. The stage behind it shows every change.
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/scroll_view.h"
#include "framework/views/ui_view.h"
#include "game/state/outfit.h"
#include "screens/wardrobe/category_button.h"
#include "screens/wardrobe/wardrobe_cells.h"

namespace ringlight {

class UISceneWadrobe final : public UIScene {
public:
    /// Shows the way back to the board instead of the way home.
    UISceneWadrobe& setBackToMerge(bool toMerge);

    void show() override;

    /// What the player is trying on; kept only when she leaves by home, back or confirm.
    MainCharSkinData& skinData() { return customSkinData; }
    /// Worn in the preview.
    bool isEquipped(const MergeItemData& item) const { return customSkinData.isEquipped(&item); }

    void fields(Fields& f) override;

private:
    void initView() override;
    Routine selectFirstCategory();

    void selectCategory(EquipItemType cat);
    void showFullSets();
    void showItems(EquipItemType cat);
    void equipItem(UISceneWadrobeItem& cell);
    void equipItemFullSet(int level);
    void refreshEquipState();
    void updateBonusView();
    void backToMain(bool confirm, bool toMerge);
    void storeOutfit();

    Pool<MergeMakeupCategoryButton> poolCategory;
    Pool<UISceneWadrobeItem> poolItems;
    Pool<UISceneWadrobeItemSet> poolItemSet;
    Ref<Node> viewCatSelector, viewNoItem, viewTut;
    Ref<ScrollView> scrollItems;
    const Sprite* sFrameEquipped = nullptr;
    const Sprite* sFrameNormal = nullptr;
    Ref<Label> textTapIncome, textPassIncome;
    Ref<MyButton> btnHome, btnBack, btnConfirm, btnPlayMergeGame;

    EquipItemType currentSelectCategoryType = EquipItemType::Empty;
    MainCharSkinData customSkinData;

    /// A running count and the value that it shows, for each of the two bonuses.
    struct BonusCount {
        Object t;
        int shown = 0;
    };
    void countTo(BonusCount& count, Label& label, int target);
    BonusCount tapCount, passCount;
};

}  // namespace ringlight
