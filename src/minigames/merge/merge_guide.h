// The level guide of a merge category, and two small views of the board that nothing opens yet.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "game/tables/equip_item_type.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline minigame_merge_makeup {

/// One level of the guide: its item once merged, else an empty slot; its number either way.
class UIPopupMergeGuideItem : public Component {
public:
    Ref<Image> imgIcon;
    /// The badge of a merged level, and the slot of one still to merge.
    Ref<Node> viewLevel, viewLock;
    /// Marks the first level still to merge.
    Ref<Node> viewNext;
    /// Each place that shows the level's number.
    std::vector<Ref<Label>> textLevel;

    void fields(Fields& f) override {
        f("imgIcon", imgIcon)("viewLevel", viewLevel)("viewLock", viewLock)("viewNext", viewNext);
        f("textLevel", textLevel);
    }
};

/// Every level of a category, with the ones not yet merged locked.
class UIPopupMergeGuide : public UIBasePopup {
public:
    void setData(EquipItemType itemType, int itemLevel);

    void fields(Fields& f) override;

private:
    void initView() override;

    Pool<UIPopupMergeGuideItem> poolItem;
    Ref<MyButton> btnClose;
    /// The icons are drawn for the wardrobe; an entry shows them at this fraction of their size.
    float iconScale = 0.35f;
};

/// A bubble that asks for an item.
class MergeMakeupRequestView : public Component {
public:
    int myIdx = 0;

    void fields(Fields& f) override;

private:
    void onLoaded() override;

    Ref<Image> imgItem;
    Ref<Node> viewNormal, viewHighlight, viewCompleted;
    Ref<MyButton> button;
};

/// A reward for a finished board.
class UIPopupMergeGameReward : public UIBasePopup {
public:
    void fields(Fields& f) override;

private:
    Ref<Label> textSub, textPassive, textTap;
    Ref<MyButton> btnClaim, btnClaimX2;
};

}  // namespace ringlight::inline minigame_merge_makeup
