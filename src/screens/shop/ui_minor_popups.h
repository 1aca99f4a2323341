// Small popups kept ready for later use: a sponsor's gift, a message, a subscriber claim, two notices, and a panel
// for the developers.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

/// A sponsor, a new subscriber or a fan sends money: once, or three times after an ad.
class UIPopupBonus : public UIBasePopup {
public:
    void show() override;
    void claim(int scale);

    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<Label> textTitle, textDescription, textReward;
    Ref<Node> groupSponsor, groupSub, groupDonate;
    Ref<MyButton> btnClaim, btnClaimX3;
    int reward = 0;
};

/// A message with an OK button, which runs its callback once.
class UIPopupInfo : public UIBasePopup {
public:
    void setData(std::string_view message, Action onClick);

    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<MyButton> btnOk;
    Ref<Label> textMessage;
    Action onClick;
};

/// The look of a subscriber claim, with no behaviour of its own.
class UIPopupClaimSub : public UIBasePopup {
public:
    void fields(Fields& f) override;

private:
    Ref<MyButton> btnClaim, btnX2;
    Ref<Label> textMoneyValue;
    int pendingClaimValue = 0;
};

/// Sends the player to the merge board.
class UIPopupNotifMerge : public UIBasePopup {
public:
    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<MyButton> btnAction;
};

/// Sends the player to the furniture, with the way back to the stream.
class UIPopupNotifUpgrade : public UIBasePopup {
public:
    void fields(Fields& f) override;

private:
    void initView() override;

    Ref<MyButton> btnAction;
};

/// Hidden from the start; shows the level when it is opened.
class UICheatView : public Component {
public:
    void fields(Fields& f) override { f("inputLevel", inputLevel); }

private:
    void awake() override { setActive(false); }
    void onEnable() override;

    Ref<Label> inputLevel;
};

}  // namespace ringlight::inline vantora
