// Pays for a finished minigame, once or, after an ad, twice, and leads back to the stream.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupMiniGameReward : public UIBasePopup {
public:
    void show() override;
    /// Only a claim closes it: the game behind it is over and may have no way out left.
    bool back() override { return false; }
    /// A score below 2 pays as 1.
    void setData(int score);

    void fields(Fields& f) override;

private:
    void initView() override;
    void claim(int factor);

    Ref<Label> textRewardView, textRewardSubView;
    Ref<MyButton> btnClaim, btnClaimX2;
    int rewardMoney = 0;
    int rewardSub = 0;
};

/// The analytics of a finished minigame: its own event, then the common one.
void reportMinigameComplete();

}  // namespace ringlight::inline vantora
