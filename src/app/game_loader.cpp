#include "app/game_loader.h"

#include "engine/assets/bundle_name.h"
#include "engine/graphics/label.h"
#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/boot/game_core.h"
#include "framework/controls/my_button.h"
#include "framework/controls/text_components.h"
#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "game/text/localization.h"
#include "game/text/written_texts.h"
#include "screens/tutorial/soft_tutorial.h"
#include "services/ads/admob_adapter_auto.h"

namespace ringlight {
namespace {

/// The bar's share for the bundles; the wait for the first ads comes after it.
constexpr float kLoadingShare = 0.8f;
constexpr int kMusicPlayers = 1;
constexpr int kEffectPlayers = 20;

const ComponentType<GameLoader> gameLoaderType;

void wireAudio() {
    audioManager().setUpPool(AudioManager::MUSIC, kMusicPlayers, false);
    audioManager().setUpPool(AudioManager::SFX, kEffectPlayers, false);
}

void wireTexts() {
    // Asked for in lower case, the way the text bundle knows its files.
    Localization::loadFileDelegate = [](const std::string& file) {
        return assetManager().getText(foldCase(file), "text").value_or("");
    };
    UILocalization::localizationGetter = [](UILocalization&, const std::string& key) { return Localization::Get(key); };
    Label::translateWritten = WrittenTexts::translate;
    Label::retranslateWritten();
}

void wireAds() {
    auto adapter = std::make_unique<AdmobAdapterAuto>();
    adapter->addInterstital();
    adapter->addRewardAd();
    AdFunc::add(std::move(adapter));
    AdFunc::onAdShow = [](AdType type) {
        if (type == AdType::Reward) GameData::instance->increase(IDs::QUEST_WATCH_X_VIDEO, 1);
    };
}

}  // namespace

void GameLoader::onEnable() {
    fullProgressBarSize = rtProgressBar->size();
    updateProgressBar(0);
    subscribe<EventStartUpFailed>([this](const EventStartUpFailed& failure) { showFailure(failure); });
}

/// Start-up fails before the player's language is known: it is kept in her folder, or in a bundle that may be the one
/// that failed. So the screen says it in every language; the reason, for whoever mends it, as it is.
void GameLoader::showFailure(const EventStartUpFailed& failure) {
    viewFailure->setActive(true);
    const std::string& title = failure.title.empty() ? textFailureTitle->written() : failure.title;
    textFailureTitle->setText(WrittenTexts::inEveryLanguage(title));
    textFailureSummary->setText(WrittenTexts::inEveryLanguage(failure.summary));
    textFailure->setText(failure.reason);
}

void GameLoader::updateLoadingProgress(const std::string&, float currentTaskProgress, int loadedTaskCount,
                                       int totalTasks) {
    const float loaded = static_cast<float>(loadedTaskCount) + currentTaskProgress;
    updateProgressBar(loaded / static_cast<float>(totalTasks) * kLoadingShare);
}

void GameLoader::updateProgressBar(float p) {
    rtProgressBar->setSize(fullProgressBarSize * Vec2{p, 1});
}

Routine GameLoader::onLoadDone() {
    setUp();
    co_await nextFrame();
}

void GameLoader::setUp() {
    wireAudio();
    uiManager().onPopupShow = [](UIView&) { UIViewSoftTutorial::freeHands(); };
    JsonData::load(true);
    GameData::create(true);
    wireTexts();
    wireAds();
    MyButton::defaultOnclickAction = [](MyButton&) { audioManager().playSfx("Click_btn"); };
    GameData::instance->checkAdVisible();
}

}  // namespace ringlight
