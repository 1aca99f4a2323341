/*
 * Runs a floating gift from spawn() to its payout or its expiry. A tap pays directly on a plain
 * bubble, and through the callback of a rewarded ad on an ad bubble; both ways end in
 * claimReward(). The button's interactable state doubles as the unpaid mark: spawn() sets it,
 * payment clears it, and expiry leaves it alone.
 */
#include "screens/live/gifts/bubble_gift.h"

#include "engine/core/random.h"
#include "framework/ads/ad_func.h"
#include "framework/util/amounts.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kPopInSeconds = 0.35f;

const ComponentType<UISceneHomeBtnBubbleGift> bubbleType;

}  // namespace

void UISceneHomeBtnBubbleGift::start() {
    myButton->AddListener([this] { click(); });
}

void UISceneHomeBtnBubbleGift::spawn() {
    myButton->setActive(true);
    myButton->setInteractable(true);
    // A reused bubble may still carry the ad mark from its last life. A caller who wants an ad
    // bubble has to call setAdItem(true) after spawn().
    setAdItem(false);
    tLifeTime = kLifeSeconds;
    // Only the button pops, so that the live screen may place the bubble at once.
    myButton->node().killTweens();
    myButton->node().scaleTo(1, kPopInSeconds).from(0.0f).ease(Ease::OutBack);
}

void UISceneHomeBtnBubbleGift::setAdItem(bool adItem) {
    isAdItem_ = adItem;
    iconAd->setActive(adItem);
}

void UISceneHomeBtnBubbleGift::update() {
    // Testing for a positive rest first makes expiry happen once, on the step that reaches or
    // crosses zero.
    if (tLifeTime > 0 && (tLifeTime -= Time::delta()) <= 0) setActive(false);
}

void UISceneHomeBtnBubbleGift::click() {
    if (isAdItem_) {
        AdFunc::showRewarded(*this, "rv_home_bubble_gift", [this] { claimReward(); });
        return;
    }
    GameData::instance->tutGroup.tutBubbleGift.setValue(true);
    claimReward();
}

void UISceneHomeBtnBubbleGift::claimReward() {
    // Paid once; a watched ad still pays for a bubble that has floated away meanwhile.
    if (!myButton->interactable()) return;
    GameData& data = *GameData::instance;
    const SponsorData& sponsor = Extends::random(JsonData::instance->sponsors);
    const int seconds = Random::integer(sponsor.MoneyBaseMin, sponsor.MoneyBaseMax);
    // The sponsor's range is in seconds of income, not in money: 30 seconds drawn at 12 a second
    // pay 360.
    const int money =
        Amount::round(static_cast<float>(seconds) * static_cast<float>(LogicGeneral::calcMoneyIncomePerSecondNonTap()));
    data.increase(IDs::QUEST_CLAIM_X_DONATION, 1);
    data.currency.add(Currency::Type::Money, money);
    raise(EventCurrencyBlast{Currency::Type::Money});
    myButton->setInteractable(false);
    setActive(false);
}

}  // namespace ringlight::inline vantora
