// The store cell of the merge board: new items for money, or two for an ad.
#pragma once

#include "engine/effects/animator.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"

namespace ringlight::inline vantora {

class MergeMakeupStore : public Component {
public:
    Ref<MyButton> myButton;

    /// What the next item costs, and whether the wallet can pay it; if not, the ad's offer.
    void showPrice(int price, bool affordable);

    void fields(Fields& f) override;

private:
    Ref<Label> textPrice;
    Ref<Node> viewCurrency, fx, iconAd, hubQuantity;
    Ref<Animator> animator;
    Ref<Image> imgIcon;
    const Sprite* sNormal = nullptr;
    const Sprite* sAd = nullptr;
};

}  // namespace ringlight::inline vantora
