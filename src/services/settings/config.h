// The settings that the remote configuration tunes, the flags that the ads obey, and the sorting of players into types.
#pragma once

#include <string_view>

namespace ringlight {

/// A whole number with a preference entry of its own.
struct SavedInt {
    std::string_view key;
    int fallback = 0;

    int get() const;
    void set(int value) const;
    bool isOn() const { return get() == 1; }
};

/// For the main thread only.
class Config {
public:
    Config() = delete;

    // Settings, in force until a fetch succeeds.
    static inline bool ACTIVE_INTER_ADS = true;
    static inline bool ENABLE_GMA_FLAG_GDPR = false;  ///< the consent form comes before the second ad network
    static inline bool ACTIVE_DEBUG_LOG = false;
    static inline bool BREAK_AOA_FIRST_OPEN = true;  ///< no app-open ad on the very first launch
    static inline bool ENABLE_BANNER_ACTIVE = true;
    static inline bool ENABLE_AOA_ACTIVE = true;
    static inline bool ENABLE_INTER_BACK_POPUP = false;
    static inline bool ACTIVE_CHECK_TYPE_USER = true;  ///< the user type decides the formats and cappings
    static inline bool ACTIVE_BANNER_ALWAY_TYPE_USER = true;

    // Seconds until the next interstitial, after an interstitial and after a rewarded ad, by kind of player.
    static inline double CAPPING_FREE_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_FREE_USER_TIME_INTER_BY_REWARD = 10;
    static inline double CAPPING_PURCHASE_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_PURCHASE_USER_TIME_INTER_BY_REWARD = 10;
    static inline double CAPPING_ADS_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_ADS_USER_TIME_INTER_BY_REWARD = 10;
    static inline double CAPPING_FREE_2_USER_TIME_INTER_BY_INTER = 10;
    static inline double CAPPING_FREE_2_USER_TIME_INTER_BY_REWARD = 10;

    // The totals at which a player changes type, and the seconds that go into the time budget.
    static inline int COUNT_PURCHASE_GET_PURCHASE_1 = 1;
    static inline int COUNT_PURCHASE_GET_PURCHASE_2 = 2;
    static inline int COUNT_VIEW_GET_ADS_1 = 2;
    static inline int COUNT_VIEW_GET_ADS_2 = 4;
    static inline int SECOND_BUY_PURCHASE_ADD = 30;
    static inline int SECOND_VIEW_REWARD_ADD = 10;
    static inline int TIME_FIRST_CHECK_TYPE_USER = 10;

    // Fetched and stored, but nothing acts on them.
    static inline bool isCheckConnetNetwork = true;
    static inline float TIME_INTER_AUTO_INGAME = 29;
    static inline int LEVEL_FIRST_CHECK_TYPE_USER = 0;
    static inline int MAX_COUNT_CHECK_WAIT = 1;
    static inline float TILE_WIN_RATE_E = 0.6f;
    static inline int MAX_COUNT_LEVEL_CHECK_RATE_WIN_E = 1;
    static inline int MAX_COUNT_LEVEL_CHECK_RATE_WIN_SUM = 2;
    static inline int TIME_ADD_WAIT_CHECK = 10;
    static inline int MAX_TIME_START_TO_END_LEVEL = 10;
    static inline int TIME_ADD_TO_TYPE_USER_DROP = 10;
    static inline int TIME_MENU_CHECK_USER_WHAT_DOING = 10;
    static inline int TIME_MAX_MENU_CHECK_TO_LEVEL_START = 10;

    // The state of this run.
    static inline bool FIRST_LOAD_ADS_DONE = false;  ///< the splash need wait for the ads no longer
    static inline bool showInterOnPause = true;      ///< the next return to the app may show an app-open ad
    static inline int currLevel = 0;
    static inline bool isActiveBanner = true;
    static inline bool isActiveInter = true;
    static inline bool isActiveAOA = true;         ///< an app-open ad at launch
    static inline bool isActiveAOA_Switch = true;  ///< an app-open ad on returning to the app
    static inline bool isActiveVideoReward = true;

    static bool appOpenAdsOn() { return ENABLE_AOA_ACTIVE && (isActiveAOA || isActiveAOA_Switch); }

    // User types. A saved type may be any number, so they are not an enumeration.
    static constexpr int TYPE_USER_PURCHASE_1 = 1;
    static constexpr int TYPE_USER_PURCHASE_2 = 2;
    static constexpr int TYPE_USER_ADS_1 = 3;
    static constexpr int TYPE_USER_ADS_2 = 4;
    static constexpr int TYPE_USER_FREE = 5;
    static constexpr int TYPE_USER_FREE_2 = 6;
    static constexpr int TYPE_USER_PURCHASE_1_FREE = 7;

    static constexpr int MAX_VALUE_RATE_WIN = 715827882;  ///< where the saved counters stop
    static constexpr int MAX_VALUE_TIME_MENU = 9999999;

    // The classification.
    static inline int TYPE_USER_NOW = TYPE_USER_FREE;
    static inline int COUNT_TIME_INGAME = 0;  ///< the time budget, in seconds
    static inline int countRewardedAds = 0, countPurchase = 0;
    static inline int countLevelStart_Sum = 0, countLevelLose_Sum = 0, countLevelWin_Sum = 0, countLevelQuit_Sum = 0;
    static inline int countLevelStart_E = 0, countLevelLose_E = 0, countLevelWin_E = 0, countLevelQuit_E = 0;
    static inline float START_POINT_CHECK_TIME = 0;   ///< game time of the last level start
    static inline bool isFirstCheckUserDone = false;  ///< the player has watched or bought something
    static inline bool isFirstCheckDownTime = false;  ///< the time budget has run out once
    static inline bool canCheckFirstAOA = true;
    static inline bool InitedDetectUser = false;
    static inline bool isActiveTimeMenu = false;
    static inline int countTimeMenu = 0;

    /// The classification's preference entries. A "recent" count starts again with each rewarded view or purchase.
    struct Saved {
        static constexpr SavedInt kSetUp{"qev_first_setup_type_user"};
        static constexpr SavedInt kDetected{"qev_first_detect_type_user"};
        static constexpr SavedInt kType{"qev_type_user", TYPE_USER_FREE};
        static constexpr SavedInt kTimeBudget{"qev_count_time_type_user"};
        static constexpr SavedInt kBudgetRanOut{"active_first_down_time"};
        static constexpr SavedInt kViews{"qev_count_rewarded_ads"};
        static constexpr SavedInt kPurchases{"qev_count_purchase"};
        static constexpr SavedInt kStarts{"qev_count_level_start_sum"};
        static constexpr SavedInt kLosses{"qev_count_level_lose_sum"};
        static constexpr SavedInt kWins{"qev_count_level_win_sum"};
        static constexpr SavedInt kQuits{"qev_count_level_quit_sum"};
        static constexpr SavedInt kWaits{"qev_count_check_wait_sum"};
        static constexpr SavedInt kRecentStarts{"qev_count_level_start_e"};
        static constexpr SavedInt kRecentLosses{"qev_count_level_lose_e"};
        static constexpr SavedInt kRecentWins{"qev_count_level_win_e"};
        static constexpr SavedInt kRecentQuits{"qev_count_level_quit_e"};
        static constexpr SavedInt kRecentWaits{"qev_count_check_wait"};
    };

    /// Loads the classification, or sets it up on the first run, and applies it. Once for each set of settings.
    static void FirstCheckTypeUser();
    static void AddCountRewardedAds();
    static void AddCountPurchase();
    /// Moves the player to the type that `sumValue` purchases, or rewarded views, have earned.
    static void CheckActionBuyView(bool isPurchase, int sumValue);
    /// Sets the ad flags and the cappings from the settings and the type.
    static void CheckSetActiveAds();
    static void Add_TimeIngameCheck(int timeAdd);
    static void SetFirstDetectTypeUser(int value);
    static void AddCountLevelStartSum();
    static void CheckEndTimeMenu();
    static void UpdateTimeMenu(int timeAdd);

    /// Counts a launch on a new day. True when an earlier day had been counted.
    static bool CheckNewDay();
    /// Counts the days since the first on which the player has come back.
    static void CheckRetent();

    static void SetRemoveAd();
    static bool GetRemoveAd();
    static void SetRate();
    static bool GetRate();
    /// The player is about to visit the store, and should not be met by an ad on the way back.
    static void ActiveShowPopupRate() { showInterOnPause = false; }
};

}  // namespace ringlight
