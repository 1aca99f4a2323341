// The end of a stream day: counts up what it earned, pays the reward once or twice, and raises the level.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupLevelUp : public UIBasePopup {
public:
    void show() override;
    /// Only a claim closes it: there is nothing behind it but a shut curtain.
    bool back() override { return false; }

    void fields(Fields& f) override;

private:
    void initView() override;
    Routine present();
    /// `effect`, if any, is shown when the count is over.
    Routine ieRunValue(Ref<Label> label, std::int64_t value, Ref<Node> effect, float duration, bool disableSound);
    void claim(int factor);
    void payAndLevelUp(std::int64_t factor);

    Ref<Label> textRewardMoney, textRewardSub, textRewardDiamond;
    Ref<Label> textLevelCurrent, textIncomeValue, textSubValue;
    Ref<Node> viewHubReward, viewRewardDiamond, fxCongrats, fxSub, fxMoney, fxReward;
    Ref<MyButton> btnClaim, btnClaimX2;
    int levelUpMoneyReward = 0;
    int levelUpSubReward = 0;
};

}  // namespace ringlight::inline vantora
