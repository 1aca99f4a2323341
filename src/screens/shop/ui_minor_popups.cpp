/*
 * Gives the small popups their behaviour: initView connects the buttons, and payment or a
 * follow-up action comes after the popup has been told to close. The bonus popup draws a random
 * sponsor and fixes its reward in show, so both claim buttons pay from the same stored sum. The
 * two notices raise EventPlayGame and leave the change of screen to whoever listens.
 * UIPopupClaimSub only binds its controls.
 */
#include "screens/shop/ui_minor_popups.h"

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "game/text/localization.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kBonusShare = 0.6f;
constexpr Vec2 kSingleClaimPlace{-168, 120};

const ComponentType<UIPopupBonus, UIPopupInfo, UIPopupClaimSub, UIPopupNotifMerge, UIPopupNotifUpgrade, UICheatView>
    minorTypes;

}  // namespace

void UIPopupBonus::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textTitle", textTitle)("textDescription", textDescription)("textReward", textReward);
    f("groupSponsor", groupSponsor)("groupSub", groupSub)("groupDonate", groupDonate);
    f("btnClaim", btnClaim)("btnClaimX3", btnClaimX3);
}

void UIPopupBonus::initView() {
    btnClaim->AddListener([this] { claim(1); });
    // A press alone pays nothing: claim(3) runs only when showRewarded calls back.
    btnClaimX3->AddListener([this] { AdFunc::showRewarded(*this, "rv_donation", [this] { claim(3); }); });
}

void UIPopupBonus::show() {
    UIBasePopup::show();
    const SponsorData& sponsor = Extends::random(JsonData::instance->sponsors);
    textTitle->setActive(false);
    groupSponsor->setActive(sponsor.DonateType == "BonusSponsor");
    groupSub->setActive(sponsor.DonateType == "BonusSub");
    // Every other type falls to the donation group, so exactly one of the three groups is shown.
    groupDonate->setActive(sponsor.DonateType != "BonusSponsor" && sponsor.DonateType != "BonusSub");

    const std::string name = sponsor.NameID.empty() ? "" : Extends::random(sponsor.NameID) + ": ";
    const std::string description = sponsor.KeyDesc.empty() ? "" : Localization::Get(Extends::random(sponsor.KeyDesc));
    textDescription->setText("<color=#14d6aa><b>" + name + "</b></color>" + description);

    const int seconds = Random::integer(sponsor.MoneyBaseMin, sponsor.MoneyBaseMax);
    // Turns the drawn seconds into income: 100 seconds at 50 a second make 5000, and the 0.6 share
    // leaves 3000 for Amount::round. The sum is kept, so the text and the claim agree.
    reward = Amount::round(static_cast<float>(seconds) *
                           static_cast<float>(LogicGeneral::calcMoneyIncomePerSecondNonTap()) * kBonusShare);
    textReward->setText(Extends::toKMB(reward));
    btnClaimX3->setActive(true);
    btnClaim->node().position = kSingleClaimPlace;
}

void UIPopupBonus::claim(int scale) {
    // Nothing is counted or paid unless dismiss returns true; both claim buttons pass this one
    // guard.
    if (!dismiss()) return;
    GameData& data = *GameData::instance;
    data.increase(IDs::QUEST_CLAIM_X_DONATION, 1);
    // Widened before multiplying: 3 times a reward of 1,000,000,000 would not fit a 32-bit int.
    data.currency.add(Currency::Type::Money, std::int64_t{scale} * reward);
    raise(EventCurrencyBlast{Currency::Type::Money});
    audioManager().playSfx("010_thank");
}

void UIPopupInfo::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnOk", btnOk)("textMessage", textMessage);
}

void UIPopupInfo::initView() {
    btnOk->AddListener([this] {
        back();
        // The callback is taken out before it runs, so a second press finds none, and a callback
        // that calls setData for a next message keeps the new one.
        if (Action run = std::exchange(onClick, nullptr)) run();
    });
}

void UIPopupInfo::setData(std::string_view message, Action callback) {
    textMessage->setText(message);
    onClick = std::move(callback);
}

void UIPopupClaimSub::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnClaim", btnClaim)("btnX2", btnX2)("textMoneyValue", textMoneyValue);
}

void UIPopupNotifMerge::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnAction", btnAction);
}

void UIPopupNotifMerge::initView() {
    btnAction->AddListener([this] {
        back();
        FirebaseTracking::logEvent("popup_notif_dress_up");
        raise(EventPlayGame{Game::MergeMakeup});
    });
}

void UIPopupNotifUpgrade::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("btnAction", btnAction);
}

void UIPopupNotifUpgrade::initView() {
    btnAction->AddListener([this] {
        back();
        // Set before the event, so that whatever answers it already sees the new value.
        GameData::instance->tutGroup.tutFurniture.setValue(true);
        FirebaseTracking::logEvent("popup_notif_upgrade");
        raise(EventPlayGame{Game::Main, PendingScene::UISceneFurniture, true});
    });
}

void UICheatView::onEnable() {
    inputLevel->setText(std::to_string(GameData::instance->userGroup.level()));
}

}  // namespace ringlight::inline vantora
