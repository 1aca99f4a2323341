// Sells the next level of each permanent upgrade for diamonds. The first is free until any has been bought.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "game/state/upgrades.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

/// One upgrade: what it does, how strong it is now, and the price of its next level.
class UIPopupUpgradeItem : public Component {
public:
    void setData(UpgradeGroupItem& upgrade, bool firstItem);
    void refreshPrice();
    /// Points at the free first upgrade until one has been bought.
    void show();

    bool hasItem() const { return item != nullptr; }
    /// What the next level costs now.
    int rowPrice() const;

    void fields(Fields& f) override;

private:
    void purchase();

    Ref<Image> imgIcon;
    Ref<Label> textName, textDes, textValue, textPrice;
    Ref<MyButton> btnUpgrade;
    bool isFirstItem = false;
    UpgradeGroupItem* item = nullptr;
};

class UIPopupUpgrade : public UISlideInPopup {
public:
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void onShowFinish() override;

    Ref<MyButton> btnBack;
    Pool<UIPopupUpgradeItem> poolItems;
};

}  // namespace ringlight::inline vantora
