/*
 * Handles both ends of a versus battle: the invitation that draws a guest and starts it, and the
 * reward that pays out its pot. The invitation stores the guest in the game data, where the panel
 * finds the skin. In the reward popup the buttons only record a factor and then go through back(),
 * so payment happens in one place.
 */
#include "screens/live/versus/versus_popups.h"

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/live/offer.h"
#include "screens/live/versus/guests.h"

namespace ringlight::inline vantora {
namespace {

// A pot of 120 makes a reward of 1200, or 2400 when doubled.
constexpr float kPotFactor = 10;
constexpr std::array kCheers{"005_greatjob", "006_Sofancy"};

const ComponentType<UIPopupPk, UIPopupPkReward> versusPopupTypes;

}  // namespace

void UIPopupPk::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnBack", btnBack)("btnJoinFree", btnJoinFree)("textTitle", textTitle)("chars", chars);
}

void UIPopupPk::initView() {
    btnBack->AddListener([this] { back(); });
    btnJoinFree->AddListener([this] { onClickJoin(); });
}

void UIPopupPk::show() {
    UIBasePopup::show();
    audioManager().playSfx("show_popup");
    revealAnswersLate({&btnBack->node(), &btnJoinFree->node()});

    const ColabChar guest = GameData::instance->colabChar = LogicGeneral::nextColabChar();
    textTitle->setWrittenText("New Invitation");
    audioManager().playSfx(versusGuest(guest).greeting);
    // Turns on the chosen guest's picture and turns off the rest, which may still show an earlier
    // guest.
    for (std::size_t i = 0; i < chars.size(); ++i) chars[i]->setActive(i == static_cast<std::size_t>(guest));
}

void UIPopupPk::joinPk() {
    // If the popup refuses to be dismissed, no battle starts, so a repeated click cannot join
    // twice.
    if (!dismiss()) return;
    GameData::instance->isPauseUpdate = false;
    GameData::instance->joinPk();
}

void UIPopupPkReward::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnBack", btnBack)("btnClaim", btnClaim)("btnClaimX2", btnClaimX2);
    f("textReward", textReward)("textRewardSub", textRewardSub);
}

void UIPopupPkReward::initView() {
    btnBack->setOnClick([this] { leaveWith(1); });
    btnClaim->AddListener([this] { leaveWith(1); });
    btnClaimX2->AddListener([this] { AdFunc::showRewarded(*this, "rv_invitation_claim", [this] { leaveWith(2); }); });
}

void UIPopupPkReward::show() {
    UIBasePopup::show();
    rewardMoney = Amount::round(GameData::instance->tempPkMoneyReward * kPotFactor);
    rewardSub = LogicGeneral::calcMiniGameSubReward();
    textReward->setText("+" + Extends::toKMB(rewardMoney));
    textRewardSub->setText("+" + Extends::toKMB(rewardSub));
    audioManager().playSfx(Extends::random(kCheers));
}

void UIPopupPkReward::leaveWith(int factor) {
    pendingClaimValue = factor;
    back();
}

bool UIPopupPkReward::back() {
    claim();
    return UIBasePopup::back();
}

void UIPopupPkReward::claim() {
    GameData& data = *GameData::instance;
    // Taking the factor also clears it, so one choice pays at most once; a plain back() finds 0
    // and leaves the pot alone. The 64-bit type matters for the product: 1,500,000,000 doubled
    // would not fit in an int.
    const std::int64_t factor = std::exchange(pendingClaimValue, 0);
    if (factor <= 0 || data.tempPkMoneyReward <= 0) return;
    data.currency.add(Currency::Type::Money, factor * rewardMoney);
    data.currency.add(Currency::Type::Sub, factor * rewardSub);
    // Clearing the pot marks the reward as paid and stops the live screen from opening this popup
    // again.
    data.tempPkMoneyReward = 0;
    raise(EventCurrencyBlast{Currency::Type::Money});
}

}  // namespace ringlight::inline vantora
