/*
 * Turns saved preference entries into the flags and day counts that Config offers. SavedInt reads
 * and writes one entry under its key, with a fallback for when it is absent. CheckNewDay compares
 * today's day of the year with the last one saved, while CheckRetent measures whole local days
 * from a first midnight that is stored on the first run. Both count through countOneMore. The list
 * at the end registers Config's changeable statics with RunState, so a new one that must start
 * afresh in each run belongs there too.
 */
#include "services/settings/config.h"

#include <charconv>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "services/analytics/firebase_manager.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

using namespace std::chrono;

constexpr SavedInt kRemoveAds{"remove_Ad"};
constexpr SavedInt kRated{"rate"};
// No day of the year is -1, so this fallback marks a player for whom no day has been counted yet.
constexpr SavedInt kLastActiveDay{"day_check_active", -1};
constexpr SavedInt kActiveDays{"count_day_active"};
// The fallback lies below day 0, so that the first day is counted as well.
constexpr SavedInt kLatestDayNumber{"cache_retent_game", -1};
constexpr SavedInt kDaysPlayed{"count_day_play_game"};

/// The first day's local midnight, as a count of 100 ns ticks since 1601 in decimal text; negative until it is set.
constexpr std::string_view kFirstDayKey = "time_first_open_game";
constexpr sys_days kFileTimeEpoch = year{1601} / January / 1;
// 10,000 ticks of 100 ns make one millisecond.
constexpr std::int64_t kTicksPerMillisecond = 10'000;

local_days today() {
    return floor<days>(WallClock::now());
}

// Stops at the largest int: a counter already there is first lowered by one, and adding one brings
// it back to the same value instead of overflowing.
int countOneMore(const SavedInt& counter) {
    const int count = std::min(counter.get(), std::numeric_limits<int>::max() - 1) + 1;
    counter.set(count);
    return count;
}

/// Nothing when the entry is not a number, or not a midnight in the device's present time zone.
std::optional<int> daysSinceFirstDay() {
    const std::string text = Preferences::instance().getString(kFirstDayKey, "-1");
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Both tests are needed, because from_chars stops at the first character that does not fit
    // without reporting an error: "12x" would pass on the error code alone.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

    // The default text "-1" leads here on the first run, which stores today's midnight and counts
    // as day 0.
    if (ticks < 0) {
        const milliseconds midnight = WallClock::toUtc(today()) - kFileTimeEpoch;
        Preferences::instance().setString(kFirstDayKey, std::to_string(midnight.count() * kTicksPerMillisecond));
        FirebaseManager::LogUserPropertyLevelReach(1);
        return 0;
    }
    // The saved instant is turned back into local time, so both ends should be local midnights. A
    // remainder means that the time zone no longer matches: a midnight saved at UTC+2 and read at
    // UTC becomes 22:00 of the day before and leaves two hours over.
    const auto span = today() - WallClock::toLocal(kFileTimeEpoch + milliseconds{ticks / kTicksPerMillisecond});
    if (span % days{1} != 0ms) return std::nullopt;
    return static_cast<int>(span / days{1});
}

}  // namespace

int SavedInt::get() const {
    return Preferences::instance().getInt(key, fallback);
}

void SavedInt::set(int value) const {
    Preferences::instance().setInt(key, value);
}

bool Config::CheckNewDay() {
    const local_days date = today();
    const local_days newYear{year_month_day{date}.year() / January / 1};
    // Counted from one: 1 January is day 1 and 1 February is day 32.
    const int dayOfYear = static_cast<int>((date - newYear).count()) + 1;
    const int last = kLastActiveDay.get();
    if (dayOfYear == last) return false;

    kLastActiveDay.set(dayOfYear);
    FirebaseManager::LogUserPropertyDaysPlaying(countOneMore(kActiveDays));
    // The earlier value was read before the new day was stored, so the very first launch returns
    // false although its day has been counted and reported.
    return last != kLastActiveDay.fallback;
}

void Config::CheckRetent() {
    const std::optional<int> elapsed = daysSinceFirstDay();
    if (!elapsed) logLine("error parse fire");
    // An unusable entry is treated as day 0, which adds to the count only while no day number has
    // been saved.
    const int dayNumber = elapsed.value_or(0);
    // Each day number counts once, and a lower one, as after the clock is set back, is ignored.
    // Launches on days 0, 0 and 3 leave the played count at 1, 1 and 2.
    if (kLatestDayNumber.get() >= dayNumber) return;
    kLatestDayNumber.set(dayNumber);
    const int daysPlayed = countOneMore(kDaysPlayed);
    debugLog("Day {} since the first, {} of them played", dayNumber, daysPlayed);
}

void Config::SetRemoveAd() {
    // isOn tests for exactly 1, so no other value would switch the flag on.
    kRemoveAds.set(1);
}

bool Config::GetRemoveAd() {
    return kRemoveAds.isOn();
}

void Config::SetRate() {
    kRated.set(1);
}

bool Config::GetRate() {
    return kRated.isOn();
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(
    Config::ACTIVE_INTER_ADS, Config::ENABLE_GMA_FLAG_GDPR, Config::ACTIVE_DEBUG_LOG, Config::BREAK_AOA_FIRST_OPEN,
    Config::ENABLE_BANNER_ACTIVE, Config::ENABLE_AOA_ACTIVE, Config::ENABLE_INTER_BACK_POPUP,
    Config::ACTIVE_CHECK_TYPE_USER, Config::ACTIVE_BANNER_ALWAY_TYPE_USER,
    Config::CAPPING_FREE_USER_TIME_INTER_BY_INTER, Config::CAPPING_FREE_USER_TIME_INTER_BY_REWARD,
    Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER, Config::CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD,
    Config::CAPPING_ADS_USER_TIME_INTER_BY_INTER, Config::CAPPING_ADS_USER_TIME_INTER_BY_REWARD,
    Config::CAPPING_FREE_2_USER_TIME_INTER_BY_INTER, Config::CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD,
    Config::COUNT_PURCHASE_GET_PURCHASE_1, Config::COUNT_PURCHASE_GET_PURCHASE_2, Config::COUNT_VIEW_GET_ADS_1,
    Config::COUNT_VIEW_GET_ADS_2, Config::SECOND_BUY_PURCHASE_ADD, Config::SECOND_VIEW_REWARD_ADD,
    Config::TIME_FIRST_CHECK_TYPE_USER, Config::isCheckConnetNetwork, Config::TIME_INTER_AUTO_INGAME,
    Config::LEVEL_FIRST_CHECK_TYPE_USER, Config::MAX_COUNT_CHECK_WAIT, Config::TILE_WIN_RATE_E,
    Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_E, Config::MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM, Config::TIME_ADD_WAIT_CHECK,
    Config::MAX_TIME_START_TO_END_LEVEL, Config::TIME_ADD_TO_TYPE_USER_DROP, Config::TIME_MENU_CHECK_USER_WHAT_DOING,
    Config::TIME_MAX_MENU_CHECK_TO_LEVEL_START, Config::FIRST_LOAD_ADS_DONE, Config::showInterOnPause,
    Config::currLevel, Config::isActiveBanner, Config::isActiveInter, Config::isActiveAOA, Config::isActiveAOA_Switch,
    Config::isActiveVideoReward, Config::TYPE_USER_NOW, Config::COUNT_TIME_INGAME, Config::countRewardedAds,
    Config::countPurchase, Config::countLevelStart_Sum, Config::countLevelLose_Sum, Config::countLevelWin_Sum,
    Config::countLevelQuit_Sum, Config::countLevelStart_E, Config::countLevelLose_E, Config::countLevelWin_E,
    Config::countLevelQuit_E, Config::START_POINT_CHECK_TIME, Config::isFirstCheckUserDone,
    Config::isFirstCheckDownTime, Config::canCheckFirstAOA, Config::InitedDetectUser, Config::isActiveTimeMenu,
    Config::countTimeMenu);

}  // namespace ringlight
