/*
 * Creates the single state object, loads the save into it, and keeps the day clock and ad
 * permissions in step with it. The constructor only wires things up: save key, saver, callbacks
 * and listeners. load then reads the values, and only after that can it judge the starting money,
 * the day and the ads.
 */
#include "game/state/game_data.h"

#include "engine/core/bus.h"
#include "engine/core/run_state.h"
#include "framework/ads/ad_func.h"
#include "game/game_events.h"
#include "services/ads/ads_controller.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

constexpr int kSecondsInADay = 24 * 60 * 60;
constexpr int kFirstLevelWithInterstitials = 2;

}  // namespace

std::unique_ptr<GameData> GameData::instance;

void GameData::create(bool force) {
    if (instance && !force) return;
    // During the constructor, instance is still null or the former object; load runs with the new
    // one in place.
    instance.reset(new GameData);
    instance->load();
}

GameData::GameData() {
    dataGroup.setKey("k");
    dataGroup.setDataSaver(&saver_);
    currency.isMain = true;
    newDayCD.onEndCallback = [this] { onNewDay(); };
    listener_.subscribe<EventLevelUp>([this] { checkAdVisible(); });
    listenForBoosts();
}

void GameData::load() {
    dataGroup.load();
    if (!tutGroup.tutPlayGame.value() && userGroup.level() <= 1) {
        // Set rather than added, so the starting money does not count as earned.
        currency.set(Currency::Type::Money, Constants::START_GAME_MONEY);
    }
    // Covers a day that is already over at load; one that ends later arrives through
    // onEndCallback.
    if (newDayCD.secondsRemaining() <= 0) onNewDay();
    checkAdVisible();
    Config::currLevel = userGroup.level();
}

void GameData::onNewDay() {
    newDayCD.startCD(kSecondsInADay);
    userGroup.onNewDay();
    save();
}

void GameData::checkAdVisible() {
    if (iapGroup.isPurchased(IAP_ID::il_remove_ad)) {
        AdFunc::setAdEnable(AdType::Interstitial, false);
        AdFunc::setAdEnable(AdType::Banner, false);
        if (AdsController::instance) AdsController::instance->HideBannerAd();
    } else if (userGroup.level() < kFirstLevelWithInterstitials) {
        // Level 1 turns off interstitials alone and leaves the banner's setting as it was.
        AdFunc::setAdEnable(AdType::Interstitial, false);
    } else {
        AdFunc::setAdEnable(AdType::Interstitial, true);
        AdFunc::setAdEnable(AdType::Banner, true);
    }
}

void GameData::increase(int questType, int amount, int targetId) {
    // Saves only when the quest group returns true.
    if (userGroup.dailyQuestGroup.increase(questType, amount, targetId)) save();
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(GameData::instance);

}  // namespace ringlight
