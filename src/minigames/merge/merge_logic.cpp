/*
 * Notes the running game as done if it is one of the three checked here, then opens the reward
 * popup, which comes whatever game is running.
 */
#include "minigames/merge/merge_logic.h"

#include "game/state/game_data.h"
#include "minigames/shared/reward_popup.h"

namespace ringlight::inline minigame_merge_makeup {

void MergeMakeupLogic::showReward() {
    TutGroup& seen = GameData::instance->tutGroup;
    if (currentGame == Game::Bath) seen.doneBath.setValue(true);
    if (currentGame == Game::WashHair) seen.doneWashHair.setValue(true);
    if (currentGame == Game::Acness) seen.doneAcness.setValue(true);
    uiManager().showPopup<UIPopupMiniGameReward>();
}

}  // namespace ringlight::inline minigame_merge_makeup
