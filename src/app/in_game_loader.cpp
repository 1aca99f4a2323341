/*
 * Turns each EventPlayGame into a change of the running mode. The event first frees the hands and
 * the camera, then hands the change to a transition, or makes it at once while no mode is running.
 * The change itself moves `currentGame` on, lets the mode's table entry set the mode up, and
 * settles banner and music last. Modes place their objects under `gameContainer`, which is
 * replaced when its old content can't be kept.
 */
#include "app/in_game_loader.h"

#include "app/mode_table.h"
#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/views/ui_manager.h"
#include "game/state/game_data.h"
#include "screens/transitions/curtain.h"
#include "screens/transitions/wipe.h"
#include "screens/tutorial/highlight_tutorial.h"
#include "screens/tutorial/soft_tutorial.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_manager.h"

namespace ringlight {
namespace {

const ComponentType<InGameLoader> inGameLoaderType;

// Reads `currentGame`, so it must run after the mode has changed. Outside the intro, a player who
// bought the removal of ads gets neither call.
void updateBanner() {
    if (currentGame == Game::Intro) {
        AdsController::instance->HideBannerAd();
    } else if (!GameData::instance->iapGroup.isPurchased(IAP_ID::il_remove_ad)) {
        AdsController::instance->ShowBannerAd();
    }
}

}  // namespace

void InGameLoader::onLoadDone() {
    currentGame = Game::None;
    softTutorial();
    // Subscribed before the first event is raised below, which would otherwise find no handler
    // here.
    subscribe<EventPlayGame>([this](EventPlayGame e) { handleGameEvent(e); });

    const TutGroup& seen = GameData::instance->tutGroup;
    raise(EventPlayGame{seen.tutPlayGame.value() || seen.tutMerge.value() ? Game::Main : Game::Intro});
}

void InGameLoader::handleGameEvent(EventPlayGame e) {
    UIPopupTutorial::closeIfActive();
    UIViewSoftTutorial::freeHands();
    Node& camera = uiManager().myCamera->node();
    camera.killTweens();
    camera.position = Vec2{0};

    // A transition may run this later, so it holds a Ref and does nothing if the loader has gone
    // by then.
    const Action step = [self = Ref(*this), e] {
        if (self) self->nextGame(e);
    };
    if (currentGame == Game::None) {
        step();
    } else if (uiManager().getActivePopup<UIViewCurtainTransistion>()) {
        uiManager().showPopup<UIViewCurtainTransistion>(PopupLayer::Transition).setLoading(step);
    } else {
        uiManager().showPopup<UIViewTransistion>(PopupLayer::Transition).setLoading(step);
    }
}

void InGameLoader::nextGame(EventPlayGame e) {
    // The mode that is leaving has run on behind the transition, and may have moved the camera again.
    uiManager().myCamera->reset();
    // Changed before `enter` runs, so that code called from there already sees the new mode; the
    // old one travels in the entry.
    const Game previous = std::exchange(currentGame, e.game);
    const Mode& mode = modeOf(e.game);
    audioManager().mute(AudioManager::MUSIC);

    // Kept apart from `bgMusic`, which a mode's own objects overwrite when they start a track.
    ModeEntry entry{*this, e, previous, std::string(mode.music)};
    bgMusic = entry.music;
    mode.enter(entry, mode);
    if (mode.levelStartCode) FirebaseManager::instance->LogLevelStart(*mode.levelStartCode);
    updateBanner();
    if (!entry.music.empty()) playBgMusic(entry.music);
}

Node& InGameLoader::createGame(const std::string& name) {
    Node* kept = nullptr;
    for (const auto& child : gameContainer->children()) {
        // A node already doomed is not reused, even under the right name.
        if (child->name == name && !child->isDoomed()) {
            kept = child.get();
        } else {
            child->destroy();
        }
    }
    if (kept) return *kept;

    // Hidden at once, so that the old mode lets go of hands and views before the new one takes them.
    gameContainer->setActive(false);
    gameContainer->destroy();
    // The new container must be in place before `addGame`, which instantiates into whatever
    // `gameContainer` refers to.
    gameContainer = node().addChild("game");
    return addGame(name);
}

Node& InGameLoader::addGame(const std::string& name) {
    return assetManager().instantiate(name, "", *gameContainer);
}

void InGameLoader::save() {
    if (GameData::instance) GameData::instance->save();
}

}  // namespace ringlight
