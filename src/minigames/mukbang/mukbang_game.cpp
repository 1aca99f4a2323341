/*
 * Runs the eating show as a small state machine driven by update. While Playing, a press picks a
 * bite, the bite follows the pointer, and a release either feeds it to her or puts it away.
 * Feeding switches to Eating, where input is ignored until a timer runs out; then the next request
 * appears or the round ends with the reward. Both modes share this path and differ in which bites
 * are accepted, which animations and sounds play, and when the round is over.
 */
#include "minigames/mukbang/mukbang_game.h"

#include <array>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"

namespace ringlight {
namespace {

const ComponentType<MukbangGame, MukbangGameFreak> types;

constexpr float kEatingSeconds = 2.0f;
constexpr std::array kLikes{"002_Ilikeit", "003_Amazing", "004_awesome", "006_Sofancy", "007_sopretty"};
constexpr std::array kDislikes{"021_idontlike", "022_uck", "023_yucky"};
constexpr std::string_view kRefusedSound = "Wrong_item";

}  // namespace

void MukbangGame::fields(Fields& f) {
    Minigame::fields(f);
    f("playerAnimation", playerAnimation)("foods", foods)("faceZone", faceZone);
    f("requestFood", requestFood)("requestHub", requestHub).optional("sparkles", sparkles);
}

void MukbangGame::show() {
    for (const Ref<MukBangFood>& food : foods) food->resetItem();
    dressInSavedOutfit(*playerAnimation, false);
    fillRequests();
    currentStep = 0;
    updateRequest();
    requestHub->setActive(mode == Mode::Normal);
    playerAnimation->setAnimation(0, idleAnimation(), true);
    state = State::Playing;
}

void MukbangGame::fillRequests() {
    requestList.clear();
    while (static_cast<int>(requestList.size()) < kRequests) {
        // No dish is asked for twice before every dish has been asked for once.
        if (bag.empty()) bag = foods;
        // With three dishes, the first three requests are all different and the last two come from
        // a refilled bag. Those two differ from each other, but the fourth may repeat the third.
        const int drawn = Random::integer(0, static_cast<int>(bag.size()) - 1);
        requestList.push_back(bag[drawn]);
        bag.erase(bag.begin() + drawn);
    }
}

MukBangFood* MukbangGame::requested() const {
    // Past the last request there is no dish either, so the index never runs beyond the list.
    if (mode == Mode::Freak || currentStep >= static_cast<int>(requestList.size())) return nullptr;
    return requestList[currentStep].get();
}

void MukbangGame::updateRequest() {
    if (const MukBangFood* food = requested()) {
        requestFood->setSprite(food->sRequest);
        requestHub->scaleTo(1, 0.35f).from(0.6f).ease(Ease::OutBack);
    }
}

bool MukbangGame::checkFaceZone(const MukBangFoodItem& held) const {
    // The bite counts as lying at depth 0, whatever its held depth, while the mouth keeps its own.
    // A mouth 1 unit deep therefore leaves a reach of about 2.83 units across the screen, the root
    // of 9 - 1.
    const Vec3 bite{held.node().worldPosition(), 0};
    const Vec3 mouth{faceZone->worldPosition(), worldDepth(*faceZone)};
    return glm::distance(bite, mouth) <= kFaceReach;
}

std::string_view MukbangGame::idleAnimation() const {
    return mode == Mode::Freak ? "sitting_idle_scary" : "sitting_idle";
}

void MukbangGame::update() {
    if (state == State::Eating) {
        tBackState -= Time::delta();
        if (tBackState <= 0) afterEating();
        return;
    }
    if (state != State::Playing) return;
    const Vec2 point = Input::pointerWorld();
    if (Input::pointerPressed()) pickUp(point);
    if (Input::pointerReleased()) letGo();
    // Following comes last: letGo has already cleared the held bite, so a bite sent home in this
    // frame does not have its glide cancelled by follow.
    if (currentUsingItem) currentUsingItem->follow(point);
}

void MukbangGame::pickUp(Vec2 point) {
    isCorrectFood = false;
    const Physics2D::Found found = Physics2D::raycast(point, {}, hits);
    MukBangFoodItem* bite = nullptr;
    // Bites are searched before dishes, so a piece lying over a dish is taken itself, whichever of
    // the two the query lists first.
    for (const Ref<Collider2D>& hit : found) {
        if ((bite = hit->node().get<MukBangFoodItem>())) break;
    }
    if (!bite) {
        for (const Ref<Collider2D>& hit : found) {
            MukBangFood* food = hit->node().get<MukBangFood>();
            if (food && !food->isEmpty()) {
                bite = food->activeUsing();
                break;
            }
        }
    }
    audioManager().playSfx("Popup_show");
    currentUsingItem = bite;
    if (!bite) return;
    isCorrectFood = mode == Mode::Freak || bite->food.get() == requested();
    const bool good = mode == Mode::Normal && isCorrectFood;
    playerAnimation->setAnimation(0, good ? "sitting_wait_food_good" : "sitting_wait_food_scary", true);
}

void MukbangGame::letGo() {
    MukBangFoodItem* bite = std::exchange(currentUsingItem, nullptr).get();
    if (!bite) {
        playerAnimation->setAnimation(0, idleAnimation(), true);
        return;
    }
    const bool atMouth = checkFaceZone(*bite);
    // The exchange stands first so that the flag is cleared on every drop, even one far from the
    // mouth.
    if (std::exchange(isCorrectFood, false) && atMouth) {
        eat(*bite);
        return;
    }
    // She turns her head from a dish that she did not ask for.
    if (atMouth) audioManager().playSfx(kRefusedSound);
    const MukBangFood& food = *bite->food;
    if (food.selfPickUp || food.piecePickUp) {
        bite->backToPosition();
    } else {
        bite->setActive(false);
    }
    playerAnimation->setAnimation(0, idleAnimation(), true);
}

void MukbangGame::eat(MukBangFoodItem& bite) {
    MukBangFood& food = *bite.food;
    // A selfPickUp bite goes home to be taken again. Otherwise it is hidden, and activeUsing shows
    // the dish's first bite again at the next pick.
    if (food.selfPickUp) {
        bite.backToPosition();
    } else {
        bite.setActive(false);
    }
    food.nextStep();
    const bool normal = mode == Mode::Normal;
    playerAnimation->playThenLoop(normal ? "sitting_eat_good" : "sitting_eat_scary", idleAnimation());
    state = State::Eating;
    // The request advances as the bite starts, but the bubble shows the new dish only when
    // afterEating calls updateRequest, after it has shrunk away.
    ++currentStep;
    tBackState = kEatingSeconds;
    audioManager().playSfx(normal ? Extends::random(kLikes) : Extends::random(kDislikes));
    replayFx(sparkles);
    if (normal) requestHub->scaleTo(0, 0.25f).ease(Ease::InBack);
}

void MukbangGame::afterEating() {
    // The freak mode goes on until every dish has lost kBites bites, so four full dishes take
    // twelve. The normal mode counts requests, not what is left on the table.
    const bool more = mode == Mode::Freak
                          ? std::ranges::any_of(foods, [](const Ref<MukBangFood>& f) { return !f->isEmpty(); })
                          : currentStep < static_cast<int>(requestList.size());
    if (more) {
        updateRequest();
        state = State::Playing;
        return;
    }
    state = State::Over;
    showReward();
}

void MukbangGameFreak::show() {
    // The mode is set first because show reads it for the bubble and the idle animation.
    game->mode = MukbangGame::Mode::Freak;
    game->show();
}

}  // namespace ringlight
