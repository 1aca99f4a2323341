// A viewer's gift floating up the stream: a tap takes the money, for free or, on an ad bubble, after an ad.
#pragma once

#include "framework/controls/my_button.h"

namespace ringlight::inline vantora {

class UISceneHomeBtnBubbleGift : public Component {
public:
    static constexpr float kLifeSeconds = 15;

    /// Visible, clickable and plain, for its whole life.
    void spawn();
    bool isAdItem() const { return isAdItem_; }
    void setAdItem(bool adItem);
    /// Pays a random sponsor's gift and goes.
    void claimReward();

    void fields(Fields& f) override { f("myButton", myButton)("iconAd", iconAd); }

    /// Its place in the column of gifts on the stream, 0 the lowest.
    int place = 0;

private:
    void start() override;
    void update() override;
    void click();

    Ref<MyButton> myButton;
    Ref<Node> iconAd;
    bool isAdItem_ = false;
    float tLifeTime = 0;
};

}  // namespace ringlight::inline vantora
