/*
 * Shows the store button in one of two looks: the price with its currency view when the player can
 * afford it, or the ad icon with the ad offer when not.
 */
#include "minigames/merge/merge_store.h"

namespace ringlight::inline vantora {
namespace {

constexpr std::string_view kAdOffer = "+2 ITEMS";

const ComponentType<MergeMakeupStore> storeType;

}  // namespace

void MergeMakeupStore::fields(Fields& f) {
    f("myButton", myButton)("textPrice", textPrice)("viewCurrency", viewCurrency)("fx", fx)("iconAd", iconAd);
    f("animator", animator)("imgIcon", imgIcon)("sNormal", sNormal)("sAd", sAd).optional("hubQuantity", hubQuantity);
}

void MergeMakeupStore::showPrice(int price, bool affordable) {
    textPrice->setText(std::to_string(price));
    fx->setActive(affordable);
    animator->crossFade("Scale");
    iconAd->setActive(!affordable);
    imgIcon->setSprite(affordable ? sNormal : sAd);
    viewCurrency->setActive(affordable);
    // Comes after setText above, so that the offer replaces the price.
    if (!affordable) textPrice->setWrittenText(kAdOffer);
}

}  // namespace ringlight::inline vantora
