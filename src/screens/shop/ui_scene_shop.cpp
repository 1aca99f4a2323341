/*
 * Fills the shop from the catalogue in JsonData whenever it is shown, and pays the daily offer
 * after a rewarded ad. UISceneShop::show frees the pooled entries, then lists diamond packs and
 * money packs under their own groups; the first-purchase pack has a fixed entry. The daily offer
 * keeps its state in todayOfferClaimed and draws the button from it. The HUD that show hides is
 * set again when the view is disabled.
 */
#include "screens/shop/ui_scene_shop.h"

#include "framework/ads/ad_func.h"
#include "framework/assets/asset_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "screens/hud/ui_hud.h"

namespace ringlight {
namespace {

constexpr int kDailyOfferDiamonds = 25;

const ComponentType<UISceneShopIapItem, UISceneShopDailyOffer, UISceneShop> shopTypes;

const IapData* recordOf(IAP_ID id) {
    for (const IapData& record : JsonData::instance->iap) {
        if (record.Id == static_cast<int>(id)) return &record;
    }
    return nullptr;
}

// Records marked Ad or with a filled Wadrobe stay out of both currency lists.
bool isCurrencyPack(const IapData& record) {
    return !record.Ad && record.Wadrobe.empty();
}

void list(Pool<UISceneShopIapItem>& pool, Node& group, const IapData& record) {
    UISceneShopIapItem& entry = Extends::obtain(pool, &group);
    entry.node().setParent(group);
    // A reused entry keeps its old place among its siblings; moving it to the end makes the
    // display follow the catalogue's order.
    entry.node().bringToFront();
    entry.setData(record);
}

}  // namespace

void UISceneShopIapItem::fields(Fields& f) {
    f("textValue01", textValue01)("textValue02", textValue02)("textPrice", textPrice)("imgIcon", imgIcon);
}

void UISceneShopIapItem::setData(const IapData& record) {
    // Keeps the address, not a copy, so the record must outlive the entry.
    data = &record;
    itemId = static_cast<IAP_ID>(record.Id);
    if (record.Diamond > 0 && record.Money > 0) {
        textValue01->setText(std::to_string(record.Money));
        textValue02->setText(std::to_string(record.Diamond));
    } else {
        const int amount = record.Diamond > 0 ? record.Diamond : record.Money;
        textValue02->setText(std::to_string(amount));
        // With one currency, the second label holds the amount and the first holds half of it,
        // rounded down: 25 gives 25 and 12.
        textValue01->setText(std::to_string(amount / 2));
    }
    textPrice->setText(record.PriceText());
    if (!record.Icon.empty()) {
        if (const Sprite* icon = assetManager().getSprite(record.Icon)) {
            imgIcon->setSprite(icon);
            imgIcon->setNativeSize();
        }
    }
}

void UISceneShopDailyOffer::awake() {
    btnClaim->AddListener([this] { AdFunc::showRewarded(*this, "rv_daily_offer", [this] { claim(); }); });
}

void UISceneShopDailyOffer::refreshView() {
    btnClaim->setInteractable(!GameData::instance->userGroup.todayOfferClaimed.value());
}

void UISceneShopDailyOffer::claim() {
    GameData& data = *GameData::instance;
    // An answer that comes after the day's offer has been taken pays nothing.
    if (data.userGroup.todayOfferClaimed.value()) return;
    // Marked before paying, so the check above already holds for anything that the payment or the
    // event sets off.
    data.userGroup.todayOfferClaimed.setValue(true);
    data.currency.add(Currency::Type::Diamond, kDailyOfferDiamonds);
    raise(EventCurrencyBlast{Currency::Type::Diamond, btnClaim->node().worldPosition()});
    refreshView();
}

void UISceneShop::fields(Fields& f) {
    f("btnBack", btnBack)("packFirstPurchased", packFirstPurchased)("poolCurrency", poolCurrency);
    f("groupDiamond", groupDiamond)("groupMoney", groupMoney);
}

void UISceneShop::initView() {
    btnBack->AddListener([this] { UIPopup::back(); });
}

void UISceneShop::show() {
    uiManager().hideHud();
    if (const IapData* first = recordOf(IAP_ID::il_first_purchase)) packFirstPurchased->setData(*first);
    Extends::freeAll(poolCurrency);
    // Two passes share one pool, diamonds first. A pack with both currencies fits neither test and
    // is not listed here.
    for (const IapData& record : JsonData::instance->iap) {
        if (isCurrencyPack(record) && record.Diamond > 0 && record.Money <= 0) {
            list(poolCurrency, *groupDiamond, record);
        }
    }
    for (const IapData& record : JsonData::instance->iap) {
        if (isCurrencyPack(record) && record.Money > 0 && record.Diamond <= 0) {
            list(poolCurrency, *groupMoney, record);
        }
    }
}

void UISceneShop::onViewDisable() {
    uiManager().setHud<UIHud>();
}

}  // namespace ringlight
