// A guest's invitation to a versus battle, and the reward when the battle is over.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupPk : public UIBasePopup {
public:
    /// Draws the next guest.
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void onClickJoin() { joinPk(); }
    void joinPk();

    Ref<MyButton> btnBack, btnJoinFree;
    Ref<Label> textTitle;
    /// In the order of `ColabChar`.
    std::vector<Ref<Node>> chars;
};

class UIPopupPkReward : public UIBasePopup {
public:
    void show() override;
    /// The back key claims nothing and leaves the pot, so the live screen offers it again.
    bool back() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void leaveWith(int factor);
    void claim();

    Ref<Button> btnBack;
    Ref<MyButton> btnClaim, btnClaimX2;
    Ref<Label> textReward, textRewardSub;
    int rewardMoney = 0;
    int rewardSub = 0;
    /// How many times the reward is to be paid.
    int pendingClaimValue = 0;
};

}  // namespace ringlight::inline vantora
