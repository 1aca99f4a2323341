// The shop's listing of diamond and money packs, with a daily offer paid for by an ad.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "framework/views/ui_view.h"
#include "game/tables/ids.h"
#include "game/tables/records.h"

namespace ringlight {

/// One pack of the catalogue.
class UISceneShopIapItem : public Component {
public:
    void setData(const IapData& record);

    void fields(Fields& f) override;

private:
    IAP_ID itemId = IAP_ID::il_none;
    Ref<Label> textValue01, textValue02, textPrice;
    Ref<Image> imgIcon;
    const IapData* data = nullptr;
};

/// 25 diamonds a day for watching an ad.
class UISceneShopDailyOffer : public Component {
public:
    void refreshView();

    void fields(Fields& f) override { f("btnClaim", btnClaim); }

private:
    void awake() override;
    void onEnable() override { refreshView(); }
    void claim();

    Ref<MyButton> btnClaim;
};

class UISceneShop : public UIPopup {
public:
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void onViewDisable() override;

    Ref<MyButton> btnBack;
    Ref<UISceneShopIapItem> packFirstPurchased;
    Pool<UISceneShopIapItem> poolCurrency;
    Ref<Node> groupDiamond, groupMoney;
};

}  // namespace ringlight
