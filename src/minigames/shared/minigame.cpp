/*
 * Holds the behaviour that minigames inherit: leaving, skipping through a rewarded ad, the
 * pointing hand, restarting effects, the reward popup and the saved outfit. The buttons are wired
 * once the component is loaded, and skipping ends in the game's own skipGame.
 */
#include "minigames/shared/minigame.h"

#include <fmt/format.h>

#include "framework/ads/ad_func.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_outfit_utils.h"
#include "minigames/shared/reward_popup.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight {

void Minigame::onLoaded() {
    if (btnBack) btnBack->AddListener([] { raise(EventPlayGame{Game::LiveStream}); });
    if (btnSkip) btnSkip->AddListener([this] { askForSkip(); });
}

void Minigame::askForSkip() {
    hideTutHand();
    FirebaseTracking::logEvent("use_skip");
    // skipGame runs only from the ad's callback, so asking for a skip does not by itself end the
    // game.
    AdFunc::showRewarded(*this, fmt::format("rv_skip_mini_game_{0}", nameOf(currentGame)), [this] { skipGame(); });
}

void Minigame::hideButtons() {
    Extends::setActive(btnBack, false);
    Extends::setActive(btnSkip, false);
}

UITutorialHand& Minigame::showTutHand(Vec2 world) {
    // Only one hand is remembered, so the former one is hidden before its reference is replaced.
    hideTutHand();
    tutorialHand = softTutorial().showTutAt(world);
    return *tutorialHand;
}

void Minigame::hideTutHand() {
    Extends::setActive(std::exchange(tutorialHand, nullptr), false);
}

void Minigame::replayFx(const Ref<Node>& fx, std::optional<Vec2> world) {
    if (!fx) return;
    // Moved while not yet restarted, so the new run begins at the given point.
    if (world) fx->setWorldPosition(*world);
    // Particles start anew each time they are shown.
    fx->setActive(false);
    fx->setActive(true);
}

void Minigame::showReward(int score) {
    uiManager().showPopup<UIPopupMiniGameReward>().setData(score);
}

void Minigame::dressInSavedOutfit(Figure& streamer, bool cleanSkin, const std::vector<std::string>& over) {
    std::vector<std::string> skins =
        StreamerOutfitUtils::toSkins(GameData::instance->userGroup.mainCharData.skinData.currentSkins);
    // The extras go into a local list, so the saved outfit stays as it was.
    skins.insert(skins.end(), over.begin(), over.end());
    StreamerOutfitUtils::buildSkin(streamer, skins, cleanSkin);
}

}  // namespace ringlight
