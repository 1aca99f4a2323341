/*
 * Fills one pooled row per upgrade each time the popup is shown and sells levels from it. A
 * purchase takes the diamonds, raises the level, redraws its own row, saves, and raises an event
 * on which the popup reprices its filled rows. Once the slide-in has finished, the rows are asked
 * whether to point a hand at the free first upgrade.
 */
#include "screens/upgrades/ui_popup_upgrade.h"

#include "framework/assets/asset_manager.h"
#include "framework/util/amounts.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kFirstRowY = 280;
constexpr float kRowSpacing = 250;

const ComponentType<UIPopupUpgradeItem, UIPopupUpgrade> upgradeTypes;

bool firstUpgradeBought() {
    return GameData::instance->tutGroup.tutUpgrade.value();
}

}  // namespace

void UIPopupUpgradeItem::fields(Fields& f) {
    f("imgIcon", imgIcon)("textName", textName)("textDes", textDes)("textValue", textValue);
    f("textPrice", textPrice)("btnUpgrade", btnUpgrade);
}

// Shared by the label, the affordability check and the payment, so they follow one rule. The first
// row costs 0 while the flag is unset, and buying any row sets it.
int UIPopupUpgradeItem::rowPrice() const {
    return isFirstItem && !firstUpgradeBought() ? 0 : item->price();
}

void UIPopupUpgradeItem::setData(UpgradeGroupItem& upgrade, bool firstItem) {
    item = &upgrade;
    isFirstItem = firstItem;
    textName->setWrittenText(upgrade.data->Title);
    textDes->setWrittenText(upgrade.data->Des);
    // A value of 0.25 reads as +25%.
    textValue->setText("+" + std::to_string(Amount::round(upgrade.value() * 100)) + "%");
    if (const Sprite* icon = assetManager().getSprite("icon_upgrade_" + std::to_string(upgrade.data->Id))) {
        imgIcon->setSprite(icon);
    }
    btnUpgrade->AddListener([this] { purchase(); });
    refreshPrice();
}

void UIPopupUpgradeItem::refreshPrice() {
    const int price = rowPrice();
    textPrice->setText(std::to_string(price));
    btnUpgrade->setInteractable(GameData::instance->currency.canPurchase({Currency::Type::Diamond, price}));
}

void UIPopupUpgradeItem::show() {
    if (isFirstItem && !firstUpgradeBought()) softTutorial().showTutAt(btnUpgrade->node());
}

void UIPopupUpgradeItem::purchase() {
    GameData& data = *GameData::instance;
    // The price is worked out and paid before the flag is set, as the flag ends the free offer; a
    // refused payment leaves the flag and the level as they were.
    if (!item || !data.currency.purchase({Currency::Type::Diamond, rowPrice()})) return;
    data.tutGroup.tutUpgrade.setValue(true);
    item->levelUp();
    setData(*item, isFirstItem);
    data.save();
    raise(EventRefreshMainNotif{});
}

void UIPopupUpgrade::fields(Fields& f) {
    UISlideInPopup::fields(f);
    f("btnBack", btnBack)("poolItems", poolItems);
}

void UIPopupUpgrade::initView() {
    btnBack->AddListener([this] { back(); });
    subscribe<EventRefreshMainNotif>([this] {
        // A row left in the pool holds no upgrade until it is filled again.
        for (const Ref<UIPopupUpgradeItem>& row : poolItems) {
            if (Extends::isActive(row) && row->hasItem()) row->refreshPrice();
        }
    });
}

void UIPopupUpgrade::show() {
    UISlideInPopup::show();
    Extends::freeAll(poolItems);
    const UpgradeGroup& upgrades = GameData::instance->userGroup.upgradeGroup;
    for (int i = 0; i < upgrades.childCount(); ++i) {
        UIPopupUpgradeItem& row = Extends::obtain(poolItems);
        row.setData(upgrades.getByIndex<UpgradeGroupItem>(i), i == 0);
        // Rows run downwards: y is 280, 30, then -220.
        row.node().position = {0, kFirstRowY - kRowSpacing * static_cast<float>(i)};
    }
}

// Waits for the slide to end, as the hand is put where the button is at that moment.
void UIPopupUpgrade::onShowFinish() {
    for (const Ref<UIPopupUpgradeItem>& row : poolItems) {
        if (Extends::isActive(row)) row->show();
    }
}

}  // namespace ringlight::inline vantora
