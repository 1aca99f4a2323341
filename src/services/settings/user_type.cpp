// The part of Config that sorts players into types and decides what each type is shown.
#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "services/ads/ads_controller.h"
#include "services/settings/config.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

using Saved = Config::Saved;

// Which ad formats are switched on. The braces in currentTreatment and CheckSetActiveAds fill
// these by position, so reordering the fields would silently change what players are shown.
struct Formats {
    bool banner;
    bool interstitial;
    bool appOpenAtLaunch;
    bool appOpenOnReturn;
};

// Pointers and not values, so the constants below can be constexpr and still give whatever the
// remote configuration has written by the time they are read.
struct Cappings {
    const double* afterInterstitial;
    const double* afterReward;
};

constexpr Cappings kFree{&Config::CAPPING_FREE_USER_TIME_INTER_BY_INTER,
                         &Config::CAPPING_FREE_USER_TIME_INTER_BY_REWARD};
constexpr Cappings kBuyers{&Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER,
                           &Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD};
constexpr Cappings kWatchers{&Config::CAPPING_ADS_USER_TIME_INTER_BY_INTER,
                             &Config::CAPPING_ADS_USER_TIME_INTER_BY_REWARD};
constexpr Cappings kLapsed{&Config::CAPPING_FREE_2_USER_TIME_INTER_BY_INTER,
                           &Config::CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD};

// What a type of player gets: the formats, and the waits between interstitials.
struct Treatment {
    Formats formats;
    Cappings cappings;
};

// Until the first purchase or rewarded view has been recorded, the type is ignored and all four
// formats are off. CheckSetActiveAds may still change the banner and the interstitial afterwards.
Treatment currentTreatment() {
    if (!Config::isFirstCheckUserDone) return {{false, false, false, false}, kFree};
    switch (Config::TYPE_USER_NOW) {
        case Config::TYPE_USER_PURCHASE_1: return {{false, false, true, false}, kBuyers};
        case Config::TYPE_USER_PURCHASE_2: return {{false, false, false, false}, kBuyers};
        case Config::TYPE_USER_ADS_1:
        // Both types of watcher get banners and app-open ads but no interstitials.
        case Config::TYPE_USER_ADS_2: return {{true, false, true, true}, kWatchers};
        case Config::TYPE_USER_FREE_2: return {{true, true, true, true}, kLapsed};
        case Config::TYPE_USER_PURCHASE_1_FREE: return {{true, true, true, true}, kBuyers};
        // Takes in TYPE_USER_FREE as well as any value without a case of its own.
        default: return {{true, true, true, true}, kFree};
    }
}

// With thresholds of 1 and 2, the first purchase gives TYPE_USER_PURCHASE_1 and the second
// TYPE_USER_PURCHASE_2. The higher type is tested first, because a total that reaches it usually
// passes the lower threshold too, and once reached it is kept whatever the thresholds become.
int typeAfterPurchase(int type, int purchases) {
    if (type == Config::TYPE_USER_PURCHASE_2 || purchases >= Config::COUNT_PURCHASE_GET_PURCHASE_2)
        return Config::TYPE_USER_PURCHASE_2;
    if (purchases >= Config::COUNT_PURCHASE_GET_PURCHASE_1) return Config::TYPE_USER_PURCHASE_1;
    // Reached when the first threshold is above the total, such as 1 purchase against a threshold
    // of 3. Only TYPE_USER_FREE_2 changes then.
    return type == Config::TYPE_USER_FREE_2 ? Config::TYPE_USER_FREE : type;
}

// With thresholds of 2 and 4, a TYPE_USER_FREE player stays so after 1 view, becomes
// TYPE_USER_ADS_1 at 2 and TYPE_USER_ADS_2 at 4.
int typeAfterView(int type, int views) {
    const bool frequent = views >= Config::COUNT_VIEW_GET_ADS_2;
    if (type == Config::TYPE_USER_ADS_1) return frequent ? Config::TYPE_USER_ADS_2 : type;
    // Views don't move buyers, nor a player who is already TYPE_USER_ADS_2.
    if (type != Config::TYPE_USER_FREE && type != Config::TYPE_USER_FREE_2) return type;
    if (frequent) return Config::TYPE_USER_ADS_2;
    // A TYPE_USER_FREE_2 player falls back to TYPE_USER_FREE here. The case of the very first view
    // below needs a threshold of 1 or less; with 2, a single view has already returned.
    if (views < Config::COUNT_VIEW_GET_ADS_1) return Config::TYPE_USER_FREE;
    // A new player who qualifies with the very first view is taken for a frequent watcher.
    return type == Config::TYPE_USER_FREE && views == 1 ? Config::TYPE_USER_ADS_2 : Config::TYPE_USER_ADS_1;
}

/// Raises a saved counter and its copy. False when the counter is at its bound.
bool countUp(const SavedInt& saved, int& copy) {
    // The bound is tested on the saved value alone, and at the bound neither number changes.
    if (saved.get() >= Config::MAX_VALUE_RATE_WIN) return false;
    saved.set(saved.get() + 1);
    ++copy;
    return true;
}

// Shared by purchases and rewarded views: it extends the time budget, clears the recent counters
// and then works out the type anew.
void recordAction(bool isPurchase, int budgetSeconds, const SavedInt& total, int& copy) {
    Config::Add_TimeIngameCheck(budgetSeconds);
    for (const SavedInt& recent :
         {Saved::kRecentWaits, Saved::kRecentStarts, Saved::kRecentLosses, Saved::kRecentWins, Saved::kRecentQuits})
        recent.set(0);
    // Counted before the type is worked out, so the total includes this action. At the bound the
    // total stays as it is, and the type is still checked.
    countUp(total, copy);
    Config::CheckActionBuyView(isPurchase, total.get());
}

}  // namespace

// Loads the saved state into the static fields. Later calls return at once until
// ChangeConfigByFetch clears InitedDetectUser.
void Config::FirstCheckTypeUser() {
    if (InitedDetectUser) return;
    InitedDetectUser = true;

    isFirstCheckDownTime = Saved::kBudgetRanOut.isOn();
    isFirstCheckUserDone = Saved::kDetected.isOn();
    countRewardedAds = Saved::kViews.get();
    countPurchase = Saved::kPurchases.get();
    countLevelStart_Sum = Saved::kStarts.get();
    countLevelLose_Sum = Saved::kLosses.get();
    countLevelWin_Sum = Saved::kWins.get();
    countLevelQuit_Sum = Saved::kQuits.get();
    countLevelStart_E = Saved::kRecentStarts.get();
    countLevelLose_E = Saved::kRecentLosses.get();
    countLevelWin_E = Saved::kRecentWins.get();
    countLevelQuit_E = Saved::kRecentQuits.get();

    // Done once for the saved data: a new player starts as TYPE_USER_FREE with the configured time
    // budget.
    if (!Saved::kSetUp.isOn()) {
        if (BREAK_AOA_FIRST_OPEN) canCheckFirstAOA = false;
        Saved::kType.set(TYPE_USER_FREE);
        Saved::kTimeBudget.set(TIME_FIRST_CHECK_TYPE_USER);
        Saved::kSetUp.set(1);
    }
    // Read after the set-up above, so a first launch picks up the values just written.
    TYPE_USER_NOW = Saved::kType.get();
    COUNT_TIME_INGAME = Saved::kTimeBudget.get();
    CheckSetActiveAds();
}

void Config::AddCountRewardedAds() {
    recordAction(false, SECOND_VIEW_REWARD_ADD, Saved::kViews, countRewardedAds);
}

void Config::AddCountPurchase() {
    recordAction(true, SECOND_BUY_PURCHASE_ADD, Saved::kPurchases, countPurchase);
}

// `sumValue` is the total of purchases or of views, as `isPurchase` says. The range test relies on
// the numeric order of the type constants; a type outside it is logged and left alone.
void Config::CheckActionBuyView(bool isPurchase, int sumValue) {
    if (TYPE_USER_NOW < TYPE_USER_PURCHASE_1 || TYPE_USER_NOW > TYPE_USER_PURCHASE_1_FREE) {
        logLine("ERROR  : {}", TYPE_USER_NOW);
    } else {
        const int type = (isPurchase ? typeAfterPurchase : typeAfterView)(TYPE_USER_NOW, sumValue);
        if (type != TYPE_USER_NOW) Saved::kType.set(type);
        TYPE_USER_NOW = type;
    }
    // The first action completes the detection even when it leaves the type as it was.
    if (!isFirstCheckUserDone) SetFirstDetectTypeUser(TYPE_USER_NOW);
    // Needed even for an unchanged type, since currentTreatment also depends on the flag set just
    // above.
    CheckSetActiveAds();
}

// With the type check off, all formats are on, except that the app-open ad at launch follows
// canCheckFirstAOA, and the two waits in AdsController are left untouched.
void Config::CheckSetActiveAds() {
    Formats formats{true, true, canCheckFirstAOA, true};
    if (ACTIVE_CHECK_TYPE_USER) {
        const Treatment treatment = currentTreatment();
        AdsController::CAPPING_TIME_INTER_BY_INTER_NOW = *treatment.cappings.afterInterstitial;
        AdsController::CAPPING_TIME_INTER_BY_REWARD_VIDEO_NOW = *treatment.cappings.afterReward;
        formats = treatment.formats;
        // Holds back banners and interstitials until the saved flag says that the time budget has
        // run out.
        if (!isFirstCheckDownTime) formats.banner = formats.interstitial = false;
        // Comes last so that it overrules both the type and the budget. A TYPE_USER_FREE_2 player
        // with budget left thus gets the banner but no interstitial.
        if (ACTIVE_BANNER_ALWAY_TYPE_USER) formats.banner = true;
    }
    isActiveBanner = formats.banner;
    isActiveInter = formats.interstitial;
    isActiveAOA = formats.appOpenAtLaunch;
    isActiveAOA_Switch = formats.appOpenOnReturn;
    isActiveVideoReward = true;
    if (AdsController::instance) AdsController::instance->CheckActiveChangeTypeUser();
}

void Config::Add_TimeIngameCheck(int timeAdd) {
    // The amount comes from the remote configuration and may be anything.
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, as two ints can overflow an int: 2147483647 + 10 is held at 2147483647. A
    // negative amount shortens the budget.
    const std::int64_t sum = std::int64_t{COUNT_TIME_INGAME} + timeAdd;
    COUNT_TIME_INGAME = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    Saved::kTimeBudget.set(COUNT_TIME_INGAME);
}

// The type passed in is ignored; the call only records that a detection has taken place.
void Config::SetFirstDetectTypeUser(int /*value*/) {
    Saved::kDetected.set(1);
    isFirstCheckUserDone = true;
}

void Config::AddCountLevelStartSum() {
    START_POINT_CHECK_TIME = static_cast<float>(Time::now());
    if (!countUp(Saved::kStarts, countLevelStart_Sum)) return;
    countUp(Saved::kRecentStarts, countLevelStart_E);
    CheckEndTimeMenu();
}

// Ends the timing of the menu: the flag goes off first, so UpdateTimeMenu adds nothing until it is
// set again.
void Config::CheckEndTimeMenu() {
    isActiveTimeMenu = false;
    countTimeMenu = 0;
    if (AdsController::instance) AdsController::instance->EndCountTimeMenu();
}

// Seconds count only while the menu is being timed, and the sum stops at MAX_VALUE_TIME_MENU.
void Config::UpdateTimeMenu(int timeAdd) {
    if (isActiveTimeMenu) countTimeMenu = std::min(countTimeMenu + timeAdd, MAX_VALUE_TIME_MENU);
}

}  // namespace ringlight
