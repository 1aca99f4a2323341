/*
 * Works out the reward for the current minigame, shows it, and pays it when a claim button is
 * pressed. Opening the popup also plays praise and reports the completion. Both buttons end in
 * claim, which closes the popup before it touches the wallet.
 */
#include "minigames/shared/reward_popup.h"

#include <array>

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {

constexpr std::array kPraise{"005_greatjob", "006_Sofancy"};

const ComponentType<UIPopupMiniGameReward> rewardPopupType;

}  // namespace

void reportMinigameComplete() {
    const std::string game(nameOf(currentGame));
    const std::string level = std::to_string(GameData::instance->userGroup.level());
    FirebaseTracking::logEvent(game + "_complete", {{"level", level}});
    // The common event needs the game as a parameter, since its name does not carry it.
    FirebaseTracking::logEvent("minigame_complete", {{"level", level}, {"game", game}});
}

void UIPopupMiniGameReward::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textRewardView", textRewardView)("textRewardSubView", textRewardSubView);
    f("btnClaim", btnClaim)("btnClaimX2", btnClaimX2);
}

void UIPopupMiniGameReward::initView() {
    btnClaim->AddListener([this] { claim(1); });
    btnClaimX2->AddListener([this] { AdFunc::showRewarded(*this, "rv_minigame_x2", [this] { claim(2); }); });
}

void UIPopupMiniGameReward::show() {
    UIBasePopup::show();
    // Gives both amounts a value at once; a later setData replaces them rather than adding to
    // them.
    setData(1);
    audioManager().playSfx(Extends::random(kPraise));
    reportMinigameComplete();
}

void UIPopupMiniGameReward::setData(int score) {
    rewardMoney = LogicGeneral::calcMiniGameMoneyReward(currentGame, std::max(score, 1));
    rewardSub = LogicGeneral::calcMiniGameSubReward();
    textRewardView->setText("+" + Extends::toKMB(rewardMoney));
    textRewardSubView->setText("+" + Extends::toKMB(rewardSub));
}

void UIPopupMiniGameReward::claim(int factor) {
    // Payment depends on this dismissal, so a claim for which it returns false pays nothing.
    if (!dismiss()) return;
    Currency& wallet = GameData::instance->currency;
    // Widened before multiplying: twice 1,500,000,000 is 3,000,000,000, which a 32-bit int cannot
    // hold.
    wallet.add(Currency::Type::Money, std::int64_t{factor} * rewardMoney);
    wallet.add(Currency::Type::Sub, std::int64_t{factor} * rewardSub);
    raise(EventPlayGame{Game::LiveStream});
    raise(EventCurrencyBlast{Currency::Type::Money});
    // A doubled claim has already come through a rewarded ad, so only the single one shows an
    // interstitial.
    if (factor <= 1) AdFunc::show(AdType::Interstitial, "inter_minigame_normalClaim");
}

}  // namespace ringlight::inline vantora
