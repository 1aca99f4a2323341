/*
 * Shows the outcome of a finished dress-up quest and pays for it. endGame reports the game as
 * complete, moves on to the next quest, turns the score into stars and keeps the matching money in
 * baseReward. Both buttons end in claim, which pays a multiple of baseReward and leaves through
 * back. endGame therefore has to run before a claim, or there is nothing to multiply.
 */
#include "minigames/dress_up/scene_dress_up_complete.h"

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/economy/formulas.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/ids.h"
#include "game/tables/json_data.h"
#include "minigames/shared/reward_popup.h"

namespace ringlight::inline minigame_dress_up {
namespace {

struct Verdict {
    const char* clip;
    const char* message;
};
// Indexed by stars minus one, so the order runs from worst to best and the length has to match
// kMostStars.
constexpr std::array<Verdict, 3> kVerdicts{
    {{"NotBad_Outfit", "Good!"}, {"Good_Outfit", "Excellent!"}, {"Awesome_Outfit", "Perfect!"}}};
constexpr int kLeastStars = 1;
constexpr int kMostStars = 3;

const ComponentType<SceneDressUpComplete> type;

void showFirst(Node& hub, int shown) {
    for (int k = 0; const auto& child : hub.children()) child->setActive(k++ < shown);
}

}  // namespace

void SceneDressUpComplete::fields(Fields& f) {
    f("textReward", textReward)("textMessage", textMessage)("btnClaim", btnClaim)("btnClaimAd", btnClaimAd);
    f("emotionRatings", emotionRatings)("starHub", starHub)("headerHub", headerHub)("fxHub", fxHub);
}

void SceneDressUpComplete::initView() {
    btnClaim->AddListener([this] { claim(1); });
    // The triple claim sits in the callback, so nothing is paid at the press itself.
    btnClaimAd->AddListener([this] { AdFunc::showRewarded(*this, "rv_new_job_x3", [this] { claim(3); }); });
}

void SceneDressUpComplete::endGame(int, int, int totalScore, const std::array<bool, kParts>& results,
                                   const std::array<const Sprite*, kParts>& requested,
                                   const std::array<const Sprite*, kParts>& others) {
    reportMinigameComplete();
    JsonData::nextDressUpQuest();
    btnClaim->setActive(true);
    btnClaimAd->setActive(true);

    // A score below zero or past the table reads the nearest end entry. The second clamp keeps
    // stars - 1 within kVerdicts even if the table holds a 0.
    const int at = std::clamp(totalScore, 0, static_cast<int>(Constants::QUEST_DRESS_UP_STAR_BY_SCORE.size()) - 1);
    const int stars = std::clamp(Constants::QUEST_DRESS_UP_STAR_BY_SCORE[at], kLeastStars, kMostStars);
    baseReward = LogicGeneral::calcDressUpMoneyReward(stars);
    textReward->setText("+" + Extends::toKMB(baseReward));

    Extends::freeAll(emotionRatings);
    for (int part = 0; part < kParts; ++part) {
        // A part that matched shows the requested sprite, and a miss shows the other one of its
        // pair.
        Extends::obtain(emotionRatings).setResult(results[part], results[part] ? requested[part] : others[part]);
    }
    stopRoutines();
    for (Node* hub : {starHub.get(), headerHub.get(), fxHub.get()}) showFirst(*hub, stars);
    audioManager().playSfx("Star_score");
    const Verdict& verdict = kVerdicts[stars - 1];
    audioManager().playSfx(verdict.clip);
    textMessage->setWrittenText(verdict.message);
}

void SceneDressUpComplete::claim(int factor) {
    // Disabling the buttons doesn't stop an ad callback that is still pending, so the flag turns
    // away a second payment.
    if (std::exchange(claimed, true)) return;
    btnClaim->setInteractable(false);
    btnClaimAd->setInteractable(false);
    // Widened before multiplying, so that tripling a large reward can't overflow an int.
    GameData::instance->currency.add(Currency::Type::Money, std::int64_t{factor} * baseReward);
    if (factor <= 1) AdFunc::show(AdType::Interstitial, "inter_minigame_normalClaim");
    back();
}

bool SceneDressUpComplete::back() {
    raise(EventPlayGame{Game::LiveStream});
    raise(EventCurrencyBlast{Currency::Type::Money});
    return false;
}

}  // namespace ringlight::inline minigame_dress_up
