/*
 * Closes a stream day: it counts up what the day brought, reveals the rewards, then pays them and
 * moves to the next level. show fixes the reward amounts and starts present, a coroutine that
 * brings in the parts one after another. Both buttons lead to claim, the double one by way of a
 * rewarded ad. The payment reads the old level and must be finished before the level goes up, and
 * the events that follow let the rest of the game catch up.
 */
#include "screens/live/end_of_day/level_up.h"

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr float kTotalCountSeconds = 1;
constexpr float kRewardCountSeconds = 0.75f;
constexpr float kDoubleClaimDelay = 1;
constexpr float kSingleClaimDelay = 2;

const ComponentType<UIPopupLevelUp> levelUpType;

int diamondReward() {
    // Follows the current level, so its result changes as soon as levelUp has run.
    return LevelInfo::diamondBonus(GameData::instance->userGroup.level());
}

}  // namespace

void UIPopupLevelUp::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textRewardMoney", textRewardMoney)("textRewardSub", textRewardSub)("textRewardDiamond", textRewardDiamond);
    f("textLevelCurrent", textLevelCurrent)("textIncomeValue", textIncomeValue)("textSubValue", textSubValue);
    f("viewHubReward", viewHubReward)("viewRewardDiamond", viewRewardDiamond)("fxCongrats", fxCongrats)("fxSub", fxSub)(
        "fxMoney", fxMoney);
    f("fxReward", fxReward)("btnClaim", btnClaim)("btnClaimX2", btnClaimX2);
}

void UIPopupLevelUp::initView() {
    btnClaim->AddListener([this] { claim(1); });
    btnClaimX2->AddListener([this] { AdFunc::showRewarded(*this, "rv_level_up_x2", [this] { claim(2); }); });
}

void UIPopupLevelUp::show() {
    UIBasePopup::show();
    audioManager().playSfx("end_live");
    textLevelCurrent->setWrittenText("End Livestream " + std::to_string(GameData::instance->userGroup.level()));
    // Worked out once and kept, so that the amounts counted up on screen are the amounts paid.
    levelUpMoneyReward = LogicGeneral::calcLevelUpMoneyReward();
    levelUpSubReward = LogicGeneral::calcLevelUpSubReward();

    for (const Ref<Node>& later : {fxSub, fxMoney, fxReward, fxCongrats, viewHubReward}) later->setActive(false);
    btnClaim->setActive(false);
    btnClaimX2->setActive(false);
    textSubValue->setText("0");
    textIncomeValue->setText("0");

    // A sequence left from an earlier showing would otherwise go on and bring the buttons in too
    // early.
    stopRoutines();
    startRoutine(present());
    AdFunc::setAdEnable(AdType::Interstitial, true);
}

Routine UIPopupLevelUp::present() {
    const GameData& data = *GameData::instance;
    // The wallet holds a running total, so the day's gain is a difference: 1300 now less 1000 in
    // totalSubThisLevel counts up to 300. The money below is used as stored.
    const std::int64_t newSubs = data.currency.get(Currency::Type::Sub) - data.userGroup.totalSubThisLevel.value();
    Routine countSubs = ieRunValue(textSubValue, newSubs, fxSub, kTotalCountSeconds, false);
    co_await countSubs;
    const std::int64_t income = data.userGroup.totalMoneyThisLevel.value();
    Routine countIncome = ieRunValue(textIncomeValue, income, fxMoney, kTotalCountSeconds, false);
    co_await countIncome;

    viewHubReward->setActive(true);
    // The first level pays no diamonds, and an empty tile would read as a reward of nothing.
    viewRewardDiamond->setActive(diamondReward() > 0);
    // These three are started without waiting, so they count side by side. They take 0.75 s and
    // are through before the 1 s pause below ends.
    startRoutine(ieRunValue(textRewardMoney, levelUpMoneyReward, nullptr, kRewardCountSeconds, true));
    startRoutine(ieRunValue(textRewardSub, levelUpSubReward, nullptr, kRewardCountSeconds, true));
    startRoutine(ieRunValue(textRewardDiamond, diamondReward(), nullptr, kRewardCountSeconds, true));
    co_await seconds(kDoubleClaimDelay);

    fxReward->setActive(true);
    btnClaimX2->setActive(true);
    // The plain claim comes 2 s after the double one, 3 s after the rewards appeared.
    co_await seconds(kSingleClaimDelay);

    audioManager().playSfx("endlive_done");
    btnClaim->setActive(true);
    fxCongrats->setActive(true);
}

// The parameters are copies, because the coroutine goes on over many frames after the call that
// started it.
Routine UIPopupLevelUp::ieRunValue(Ref<Label> label, std::int64_t value, Ref<Node> effect, float duration,
                                   bool disableSound) {
    label->setText("0");
    if (effect) effect->setActive(false);
    // Zero or less skips the count and leaves "0" standing; the effect still appears.
    if (value > 0) {
        if (!disableSound) audioManager().playSfx("end_live_chay_so", true);
        const double start = Time::now();
        // The share follows the clock and not the frames: 0.5 s into a 1 s count, 300 shows as
        // 150.
        for (double share = 0; share < 1; share = (Time::now() - start) / duration) {
            label->setText(Extends::toKMB(std::llrint(share * static_cast<double>(value))));
            co_await nextFrame();
        }
        // The loop ends without drawing the full share, so the exact value is set here.
        label->setText(Extends::toKMB(value));
        audioManager().playSfx("endlive_done");
    }
    if (effect) effect->setActive(true);
    co_await nextFrame();
}

void UIPopupLevelUp::claim(int factor) {
    const GameData& data = *GameData::instance;
    // Paying sets Exp to 0, so a second claim finds nothing to pay. Exp is tested first, and
    // dismiss is not called when it is 0.
    if (data.currency.get(Currency::Type::Exp) > 0 && dismiss()) {
        payAndLevelUp(factor);
        showBtnLivestreamOnHome = false;
        raise(EventPlayGame{Game::Main});
    }
    // The interstitial is kept from players who took the double claim, and from those with a
    // subscriber reward waiting. By now the level has already gone up if the claim was paid.
    if (factor <= 1 && !data.userGroup.getClaimableSubReward()) {
        AdFunc::show(AdType::Interstitial, "inter_levelUp_normalClaim");
    }
}

void UIPopupLevelUp::payAndLevelUp(std::int64_t factor) {
    GameData& data = *GameData::instance;
    // Read before levelUp, so the bonus belongs to the level just finished: 5 diamonds with factor
    // 2 pay 10. At zero there is neither payment nor blast.
    if (const int diamonds = diamondReward(); diamonds > 0) {
        data.currency.add(Currency::Type::Diamond, factor * diamonds);
        raise(EventCurrencyBlast{Currency::Type::Diamond});
    }
    data.currency.add(Currency::Type::Money, factor * levelUpMoneyReward);
    data.currency.add(Currency::Type::Sub, factor * levelUpSubReward);
    data.userGroup.levelUp();
    data.currency.set(Currency::Type::Exp, 0);
    data.pkSecondsRemaining = 0;
    raise(EventCurrencyBlast{Currency::Type::Money});
    // Raised last, so that listeners such as the level counter read the new level and an Exp of 0.
    raise(EventLevelUp{});
}

}  // namespace ringlight::inline vantora
