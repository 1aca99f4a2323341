/*
 * Runs a tapping game in which pooled insects walk down the screen and a hand slaps where the
 * player pressed. AntSmasher draws an insect from the pool at random intervals, and each AntAgent
 * then moves itself until it is squashed or leaves, when it switches itself off and is free for
 * reuse. A press starts the hand's move, and hits are judged only when the hand lands. The hit
 * that reaches TOTAL ends play, and the reward follows after a short wait.
 */
#include "minigames/ant_smasher/ant_smasher.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/views/ui_manager.h"

namespace ringlight {
namespace {

const ComponentType<AntSmasher, AntAgent> types;

constexpr float kSpawnTop = 10;
constexpr float kLeaveBelow = -10;
constexpr float kSpawnHalfWidth = 3;
/// Long enough for the slap to be seen first.
constexpr float kSquashDelay = 0.01f;
constexpr float kSquashFadeDelay = 5;
constexpr float kSquashFadeSeconds = 0.25f;

constexpr float kSlapReach = 3.5f;
constexpr float kHandTravel = 0.25f;
constexpr float kHandLinger = 0.3f;
constexpr Vec2 kHandRest{-5, -8};
constexpr float kEndDelay = 1.5f;

float nextInterval() {
    return Random::number(0.75f, 1.25f);
}

}  // namespace

// An insect from the pool still carries its last life, so its flags, looks, place and speed are
// all set again here.
void AntAgent::spawn() {
    isSmashed = false;
    tDelaySmashed = 0;
    origin = Vec2{Random::number(-kSpawnHalfWidth, kSpawnHalfWidth), kSpawnTop};
    serpentine = Random::number(1, 3) + 4.5f;
    const Camera& camera = *uiManager().myCamera;
    const Vec2 seen = camera.view().size();
    // The width of the view in world units: with orthographicSize 5 and a view of 1080 by 1920 it
    // is 5.625. Divided by serpentine it gives how far the insect sways to either side.
    width = 2 * camera.orthographicSize * seen.x / seen.y;
    speed = -(Random::number(1, 3) + 2.5f);
    node().setWorldPosition(origin);
    viewSmashed->killTweens();
    viewNormal->setActive(true);
    viewSmashed->setActive(false);
    node().setScale(Random::number(0.8f, 1));
    // Without this the first heading would be measured from where the last life ended.
    lastP = origin;
}

void AntAgent::getSmashed() {
    // Set at once so that checkHit cannot count the insect twice; the look changes later, in
    // update.
    isSmashed = true;
    tDelaySmashed = kSquashDelay;
}

void AntAgent::showSquashed() {
    viewNormal->setActive(false);
    viewSmashed->setActive(true);
    viewSmashed->killTweens();
    // The fade of an earlier life left the image transparent.
    viewSmashed->color = colors::kWhite;
    viewSmashed->fadeTo(0, kSquashFadeSeconds).delay(kSquashFadeDelay).onComplete(*this, [this] { setActive(false); });
}

void AntAgent::update() {
    if (tDelaySmashed > 0) {
        tDelaySmashed -= Time::delta();
        if (tDelaySmashed <= 0) showSquashed();
    }
    if (isSmashed) {
        // Once the delay has run out the squashed insect stays put; until then it keeps crawling.
        if (tDelaySmashed <= 0) return;
    }
    const Vec2 p = node().worldPosition();
    const float y = p.y + Time::delta() * speed;
    // The sway follows the distance come down, not the time, so one full wave takes about 6.28
    // units at any speed.
    const float x = origin.x + std::cos(p.y - origin.y) * (width / serpentine);
    const bool leaving = y <= kLeaveBelow;
    // A step straight down gives -90 + 90 = 0, so the unturned picture has to face down.
    node().angle = glm::degrees(std::atan2(y - lastP.y, x - lastP.x)) + 90;
    node().setWorldPosition({x, y});
    lastP = {x, y};
    if (leaving) setActive(false);
}

void AntAgent::onDisable() {
    // Clearing the pool can switch off an insect whose fade is still waiting; left alive, that
    // fade's ending would later switch off a reused one.
    viewSmashed->killTweens();
}

void AntSmasher::fields(Fields& f) {
    Minigame::fields(f);
    f("antPool", antPool)("textCount", textCount)("handModel", handModel)("handAnimator", handAnimator);
    f("streamer", streamer).optional("fxSlap", fxSlap);
}

void AntSmasher::show() {
    tNext = nextInterval();
    loadGame();
    dressInSavedOutfit(*streamer, false);
    streamer->setAnimation(0, "scary_idle", true);
    state = State::Playing;
}

void AntSmasher::loadGame() {
    Extends::freeAll(antPool);
    setHitCount(0);
    spawnSE = 0;
    rewarded = false;
    handModel->setLocalPosition(kHandRest);
}

void AntSmasher::setHitCount(int count) {
    hitCount = count;
    textCount->setText(fmt::format("{0}/{1}", hitCount, TOTAL));
}

void AntSmasher::update() {
    if (state == State::Over) {
        if (tEndState > 0) tEndState -= Time::delta();
        // The exchange lets the reward through once, though this branch runs on each later frame.
        if (tEndState <= 0 && !std::exchange(rewarded, true)) showReward();
        return;
    }
    spawnSE += Time::delta();
    if (tNext <= spawnSE) {
        // Taking the interval off, rather than setting zero, carries the overshoot on: 1.02
        // seconds against an interval of 1 leaves 0.02.
        spawnSE -= tNext;
        tNext = nextInterval();
        spawnNext();
    }
    if (Input::pointerPressed()) slapAt(Input::pointerWorld());
}

void AntSmasher::spawnNext() {
    Extends::obtain(antPool).spawn();
}

void AntSmasher::slapAt(Vec2 m) {
    audioManager().playSfx("Dap_dep");
    // A press before the hand lands drops that slap: killing the move drops its ending too.
    handModel->killTweens();
    handAnimator->crossFade("AntSmasherHandSlap");
    // The insects move on while the hand travels, so checkHit compares the pressed point with
    // where they are at the landing.
    handModel->moveTo(m, kHandTravel).ease(Ease::OutQuart).onComplete(*this, [this, m] {
        checkHit(m);
        handModel->moveTo(kHandRest, kHandTravel).delay(kHandLinger).ease(Ease::OutQuart);
    });
}

void AntSmasher::checkHit(Vec2 m) {
    bool hit = false;
    for (const Ref<AntAgent>& ant : antPool) {
        // Insects that have crawled away are back in the pool, and no longer there to be hit.
        if (!Extends::isActive(ant) || ant->isSmashed) continue;
        if (glm::distance(ant->node().worldPosition(), m) > kSlapReach) continue;
        ant->getSmashed();
        // One slap may squash several insects, but the burst shows once, at the slap's point.
        if (!hit) replayFx(fxSlap, m);
        hit = true;
        setHitCount(hitCount + 1);
        if (hitCount >= TOTAL) {
            state = State::Over;
            tEndState = kEndDelay;
            audioManager().playSfx("041_dapgian");
            streamer->playThenLoop("laugh", "happy");
            // Stopping here keeps the count from passing TOTAL when more insects are within reach.
            return;
        }
    }
    if (!hit) return;
    audioManager().playSfx("041_dapgian");
    streamer->playThenLoop("happy", "scary_idle");
}

}  // namespace ringlight
