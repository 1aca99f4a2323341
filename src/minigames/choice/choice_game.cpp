/*
 * Runs a scene of two picks, each between a pair of options. ChoiceGame::show gathers the
 * selectors below optionGroup, hides their views in the room and calls nextOption; a pressed
 * selector shows its view and calls nextOption again. Once the steps run out, a short wait leads
 * to nextGame, which raises the event for the intro. The skip button gets there early, through a
 * rewarded ad.
 */
#include "minigames/choice/choice_game.h"

#include <array>

#include <fmt/format.h>

#include "framework/ads/ad_func.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_outfit_utils.h"

namespace ringlight::inline minigame_choice {
namespace {

const ComponentType<ChoiceGame, ChoiceGameSelector, ChoiceGame01, ChoiceGame02> choiceTypes;

constexpr std::array kPraise{"002_Ilikeit", "003_Amazing", "004_awesome", "006_Sofancy", "007_sopretty"};
constexpr int kSteps = 2;
constexpr float kAdmireSeconds = 1.5f;

}  // namespace

void ChoiceGameSelector::show(Node& room) {
    myView->setParent(room);
    myView->setActive(false);
}

void ChoiceGameSelector::onLoaded() {
    myButton->AddListener([this] {
        myView->setActive(true);
        if (game) game->nextOption(myView.get());
    });
}

void ChoiceGame::fields(Fields& f) {
    f("btnSkip", btnSkip)("optionGroup", optionGroup)("room", room)("playerAnimation", playerAnimation)("fxInstall",
                                                                                                        fxInstall);
}

void ChoiceGame::show() {
    btnSkip->setActive(true);
    btnSkip->AddListener(
        [this] { AdFunc::showRewarded(*this, fmt::format("rv_choice_game_{0}", gameIdx), [this] { nextGame(); }); });
    StreamerOutfitUtils::loadSkin(*playerAnimation, GameData::instance->userGroup.mainCharData.skinData.currentSkins,
                                  false);
    // Starts at -1 because nextOption counts up first; called with no view, it moves to step 0 and
    // praises nothing.
    currentStep = -1;
    selectors.clear();
    for (const auto& child : optionGroup->children()) {
        if (auto* selector = child->get<ChoiceGameSelector>()) {
            selector->game = *this;
            selector->show(*room);
            selectors.emplace_back(*selector);
        }
    }
    nextOption(nullptr);
}

void ChoiceGame::nextOption(Node* installed) {
    if (installed) {
        fxInstall->setWorldPosition(installed->worldPosition());
        // Off, then on, so that the effect begins anew even if the last pick left it active.
        fxInstall->setActive(false);
        fxInstall->setActive(true);
        audioManager().playSfx(Extends::random(kPraise));
        audioManager().playSfx("Money_receive");
        playerAnimation->playThenLoop("happy", "idle1");
    }
    ++currentStep;
    for (std::size_t i = 0; i < selectors.size(); ++i) {
        // Options pair up in child order: 0 and 1 belong to step 0, 2 and 3 to step 1. With four
        // options, step 2 matches no pair and hides them all.
        const int pair = static_cast<int>(i) / 2;
        selectors[i]->setActive(pair == currentStep);
    }
    if (currentStep < kSteps) {
        const auto first = std::ranges::find_if(selectors, [](const auto& s) { return s->node().isActive(); });
        if (first != selectors.end()) startRoutine(pointAtOption(*first));
    } else {
        btnSkip->setActive(false);
        startRoutine(finish());
    }
}

Routine ChoiceGame::pointAtOption(Ref<ChoiceGameSelector> selector) {
    // Once the options have been laid out.
    co_await nextFrame();
    if (selector && selector->node().isActiveInTree()) softTutorial().showTutAt(selector->node());
}

Routine ChoiceGame::finish() {
    co_await seconds(kAdmireSeconds);
    nextGame();
}

void ChoiceGame::nextGame() {
    btnSkip->setActive(false);
    // Ends a hint or a finish that is still waiting, so that neither acts once the scene has moved
    // on.
    stopRoutines();
    raise(EventPlayGame{Game::Intro});
}

void ChoiceGame01::show() {
    // The skip button reads this when pressed: 1 names the ad rv_choice_game_1.
    game->gameIdx = gameIdx();
    game->show();
}

}  // namespace ringlight::inline minigame_choice
