#include "game/state/game_data.h"

#include "engine/core/bus.h"
#include "game/game_events.h"
// SVC #include "framework/ads/ad_func.h"
// SVC #include "services/ads_controller.h"
// SVC #include "services/config.h"

namespace ringlight {
namespace {

constexpr int kSecondsInADay = 24 * 60 * 60;
[[maybe_unused]] constexpr int kFirstLevelWithInterstitials = 2;

}  // namespace

std::unique_ptr<GameData> GameData::instance;

void GameData::create(bool force) {
    if (instance && !force) return;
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
        currency.set(Currency::Type::Money, Constants::START_GAME_MONEY);
    }
    if (newDayCD.secondsRemaining() <= 0) onNewDay();
    checkAdVisible();
    // SVC Config::currLevel = userGroup.level();
}

void GameData::onNewDay() {
    newDayCD.startCD(kSecondsInADay);
    userGroup.onNewDay();
    save();
}

void GameData::checkAdVisible() {
    // SVC if (iapGroup.isPurchased(IAP_ID::il_remove_ad)) {
    // SVC     AdFunc::setAdEnable(AdType::Interstitial, false);
    // SVC     AdFunc::setAdEnable(AdType::Banner, false);
    // SVC     if (AdsController::instance) AdsController::instance->HideBannerAd();
    // SVC } else if (userGroup.level() < kFirstLevelWithInterstitials) {
    // SVC     AdFunc::setAdEnable(AdType::Interstitial, false);
    // SVC } else {
    // SVC     AdFunc::setAdEnable(AdType::Interstitial, true);
    // SVC     AdFunc::setAdEnable(AdType::Banner, true);
    // SVC }
}

void GameData::increase(int questType, int amount, int targetId) {
    if (userGroup.dailyQuestGroup.increase(questType, amount, targetId)) save();
}

}  // namespace ringlight
