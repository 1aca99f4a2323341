// Announces what a merge has unlocked: a new item, which flies to the wardrobe, or a whole set, which can be shown.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "game/tables/equip_item_type.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupMergeUnlockItem : public UIBasePopup {
public:
    /// The board's wardrobe button, where the item flies. Set it after `setData`.
    Ref<MyButton> btnGotoWadrobe;

    UIPopupMergeUnlockItem& setData(EquipItemType type, int level);
    /// Every way out ends here, and tells the stage that the set it was showing is gone.
    void close() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    /// Each button works once.
    void lockButtons();
    Routine claim();
    void openShowcase();

    Ref<Label> textHeader, textItemName, textTapIncome, textPassIncome;
    Ref<Image> imgIcon, imgIconFullSet, imgFlyIcon;
    Ref<Node> viewBonus, fxWad;
    Ref<MyButton> btnClaim, btnShow, btnClose;

    EquipItemType itemType = EquipItemType::Empty;
    int setLevel = 0;
    bool isFullSetUnlocked = false;
};

}  // namespace ringlight::inline vantora
