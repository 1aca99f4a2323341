/*
 * Carries a tool game from laying out the tray to the reward. In play, a press takes a tool,
 * holding it off the tray sprays pooled zones at intervals, and a release sends it home. Each zone
 * flies on its own in fixedUpdate and reports to the game through onZoneHit when it touches its
 * target. The derived game decides which tool is right, when it sprays, and where zones go. It
 * calls prepare, then beginPlay, and complete at the end, after which update waits before opening
 * the reward.
 */
#include "minigames/shared/tool_game.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "minigames/merge/merge_logic.h"

namespace ringlight {
namespace {

constexpr float kHomeSeconds = 0.5f;
constexpr float kHeldDepth = -1;
constexpr float kMarkFadeSeconds = 0.35f;
constexpr float kHandDelay = 1.2f;
constexpr float kHandSeconds = 1.65f;
/// The slot of her face, and the gap that the bar keeps from it, in world units.
constexpr std::string_view kFaceSlot = "head";
constexpr float kFaceGap = 0.15f;

/// Shared by every zone: a query finds only a few colliders in so small a scene.
std::array<Ref<Collider2D>, 20> zoneHits;

const ComponentType<ToolItem, ToolWorkZone> types;

}  // namespace

void ToolItem::fields(Fields& f) {
    f("viewNotMactched", viewNotMactched)("fxSpawnPoint", fxSpawnPoint);
    f.optional("usingFx", usingFx).optional("animator", animator).optional("hint", hint);
    f("sfxName", sfxName)("zoneSprite", zoneSprite);
}

void ToolItem::onEnable() {
    stopUsing();
    Extends::setActive(viewNotMactched, false);
}

void ToolItem::stopUsing() {
    if (usingFx) usingFx->stop();
    if (animator) animator->crossFade("idle");
}

void ToolItem::setUp(Vec2 home) {
    node().setWorldPosition(home);
    node().depth = 0;
    toolPosition = home;
}

void ToolItem::activate() {
    // A tool caught while gliding home must stop gliding, or the tween would go on pulling it from
    // the pointer.
    node().killTweens();
    // In front of the other tools while it is held, without changing its place among them.
    node().depth = kHeldDepth;
    if (usingFx) usingFx->play();
    if (animator) animator->crossFade("idle");
}

void ToolItem::onFailed() {
    if (animator) animator->crossFade("idle");
    // A fade from an earlier mistake may still be running, and its end would hide the mark. It is
    // stopped and full opacity restored before the mark is shown.
    viewNotMactched->killTweens();
    viewNotMactched->color = Color{1, 1, 1, 1};
    viewNotMactched->setActive(true);
}

void ToolItem::onUse() {
    if (animator) animator->crossFade("use");
}

void ToolItem::backToPosition() {
    stopUsing();
    node().killTweens();
    node().depth = 0;
    node().moveToWorld(toolPosition, kHomeSeconds).ease(Ease::OutSine).onComplete(*this, [this] {
        // The mark of a wrong tool stays until the tool is home and only then fades; after a right
        // one there is nothing to fade.
        if (!viewNotMactched->isActive()) return;
        viewNotMactched->fadeTo(0, kMarkFadeSeconds).onComplete(*this, [this] { viewNotMactched->setActive(false); });
    });
}

void ToolItem::showHint(bool wanted) {
    Extends::setActive(hint, wanted);
}

void ToolWorkZone::wear(const ToolItem& tool) {
    if (!look) return;
    const Sprite* sprite = tool.zoneSprite.empty() ? nullptr : assetManager().getSprite(tool.zoneSprite);
    // A tool without a picture hides the look, so a reused zone does not keep the last tool's
    // picture.
    look->setActive(sprite != nullptr);
    if (sprite) look->setSprite(sprite);
}

void ToolWorkZone::fixedUpdate() {
    if ((lifeTime -= Time::kFixedStep) <= 0) {
        setActive(false);
        return;
    }
    velocity += gravity * Time::kFixedStep;
    node().position += velocity * Time::kFixedStep;
    const Vec2 at = node().worldPosition();
    for (const Ref<Collider2D>& hit : Physics2D::circleCast(at, radius, Vec2{0}, zoneHits)) {
        // Only the target's own node counts; the zone passes through other colliders.
        if (!hit || &hit->node() != targetCollider.get()) continue;
        // Switched off before the game hears of it, and the loop is left at once, so one flight
        // counts at most once.
        setActive(false);
        if (game) game->onZoneHit(*this);
        return;
    }
}

void ToolGame::fields(Fields& f) {
    Minigame::fields(f);
    f("groupItemTray", groupItemTray)("trayArea", trayArea)("fxFinish", fxFinish);
    f("poolActionZone", poolActionZone)("progressHub", progressHub)("progressBar", progressBar);
    f.optional("streamer", streamer);
}

void ToolGame::prepare() {
    Extends::setActive(progressHub, false);
    Extends::setActive(fxFinish, false);
    Extends::freeAll(poolActionZone);
    currentState = State::Playing;
}

void ToolGame::beginPlay(std::vector<Ref<ToolItem>> inPlay) {
    tools = std::move(inPlay);
    const auto& slots = groupItemTray->children();
    for (std::size_t i = 0; i < tools.size(); ++i) {
        tools[i]->setActive(true);
        // With more tools than slots the places repeat: given four slots, the fifth tool shares
        // the first. The tray needs at least one child, or the remainder would divide by zero.
        tools[i]->setUp(slots[i % slots.size()]->worldPosition());
    }
}

void ToolGame::pointHand(Vec2 from, Vec2 to) {
    UITutorialHand& hand = showTutHand(from);
    hand.count = UITutorialHand::kStays;
    hand.node().moveToWorld(to, kHandSeconds).delay(kHandDelay).loops(Tween::kForever);
}

void ToolGame::hintAt(const ToolItem* wanted) {
    for (const Ref<ToolItem>& tool : tools) tool->showHint(tool.get() == wanted);
}

bool ToolGame::isStillOnTray(Vec2 world) const {
    return trayArea->rect().contains(trayArea->toLocal(world));
}

Vec2 ToolGame::progressPlace(Vec2 tool) {
    const Vec2 above = tool + kProgressAbove;
    if (!streamer || !streamer->isActive()) return above;
    const Rect face = streamer->slotWorldBounds(kFaceSlot);
    // The frame's extent about the hub, whatever its size and pivot.
    const Node& frame = *progressHub->children().front();
    const Rect bar = frame.toWorld().bounds(frame.rect());
    const Rect extent{bar.min - progressHub->worldPosition(), bar.max - progressHub->worldPosition()};
    const auto barAt = [&](Vec2 at) { return Rect{at + extent.min, at + extent.max}; };
    // Say the tool is at height 0, the bar reaches 0.5 each way and the face spans 2.5 to 4. The
    // bar above would cover 2 to 3 and touch the face, so it moves to 4 + 0.15 + 0.5 = 4.65. Its
    // top is then 5.15; if the view ends at 5, it goes under the chin at 2.5 - 0.15 - 0.5 = 1.85.
    if (barAt(above).intersection(face).empty()) return above;
    const Vec2 overHead{above.x, face.max.y + kFaceGap - extent.min.y};
    if (barAt(overHead).max.y <= Camera::main().view().max.y) return overHead;
    return {above.x, face.min.y - kFaceGap - extent.max.y};
}

ToolItem* ToolGame::pickTool(Vec2 world) {
    for (const Ref<ToolItem>& tool : tools) {
        // The first tool in tray order within reach wins, not the nearest. Two tools 2 units apart
        // are both in reach from the middle, and the earlier one is taken.
        if (tool && glm::distance(tool->node().worldPosition(), world) <= kPickRadius) return tool.get();
    }
    return nullptr;
}

void ToolGame::update() {
    tInState += Time::delta();
    if (currentState == State::Playing) {
        handlePointer();
        afterPointer();
    } else if (currentState == State::Reward && tInState >= kRewardDelay) {
        // The state changes first, so the reward is asked for only once.
        currentState = State::Complete;
        MergeMakeupLogic::showReward();
    }
}

void ToolGame::handlePointer() {
    const Vec2 world = Input::pointerWorld();
    if (Input::pointerPressed() && !currentUsingItem) {
        if (ToolItem* tool = pickTool(world)) take(*tool);
    }
    if (Input::pointerReleased()) {
        release();
        return;
    }
    ToolItem* held = currentUsingItem.get();
    if (!held || !Input::pointerHeld()) return;
    held->node().setWorldPosition(world + holdOffset());
    progressHub->setWorldPosition(progressPlace(held->node().worldPosition()));
    hideTutHand();
    // The tray test uses the pointer, not the tool, which holdOffset may have moved elsewhere.
    if (!canSpray(*held) || isStillOnTray(world)) return;
    // The timer pauses over the tray or between holds and is not reset there. With an interval of
    // 0.3 s and 0.2 s already gathered, the next spray needs only a little over 0.1 s more.
    if ((t0 += Time::delta()) > sprayInterval()) {
        t0 = 0;
        spawnActiveZone();
    }
}

void ToolGame::take(ToolItem& tool) {
    audioManager().playSfx("Popup_show");
    currentUsingItem = tool;
    tool.activate();
    // Judged when the tool is taken and remembered for release; set before onTake, so a game can
    // already read it there.
    isUsingCorrectTool = isRightTool(tool);
    onTake(tool);
}

void ToolGame::release() {
    hideProgress();
    ToolItem* held = currentUsingItem.get();
    if (!held) return;
    if (!isUsingCorrectTool) {
        // The mark is shown before the tool starts home, because the end of that glide is what
        // fades it.
        held->onFailed();
        onWrongDrop(*held);
    }
    dropTool();
}

void ToolGame::dropTool() {
    // The hand is emptied before the tool starts back, and with nothing held the call does
    // nothing.
    if (ToolItem* held = std::exchange(currentUsingItem, nullptr).get()) held->backToPosition();
}

void ToolGame::spawnActiveZone() {
    ToolItem& tool = *currentUsingItem;
    ToolWorkZone& zone = Extends::obtain(poolActionZone);
    zone.game = *this;
    zone.item = tool;
    zone.lifeTime = ToolWorkZone::kLifeTime;
    zone.radius = 1;
    zone.node().setWorldPosition(tool.fxSpawnPoint->worldPosition());
    zone.wear(tool);
    // Motion and target are not reset here, so launch has to set velocity, gravity and
    // targetCollider each time. It runs after the defaults and may change the radius or lifetime.
    launch(zone, tool);
    if (!tool.sfxName.empty()) audioManager().playSfx(tool.sfxName);
}

void ToolGame::updateProgress(int count, int max) {
    if (!currentUsingItem) return;
    progressHub->setActive(true);
    progressHub->setWorldPosition(progressPlace(currentUsingItem->node().worldPosition()));
    // Converted before dividing, so 2 of 5 fills 0.4 where whole numbers would give 0; max must
    // not be zero.
    progressBar->setFill(static_cast<float>(count) / static_cast<float>(max));
}

void ToolGame::hideProgress() {
    progressHub->setActive(false);
}

void ToolGame::freeZones() {
    Extends::freeAll(poolActionZone);
}

void ToolGame::complete() {
    hideProgress();
    hideButtons();
    hideTutHand();
    hintAt(nullptr);
    // Leaving Playing stops pointer handling, so a tool still held then goes home only if dropTool
    // is called. The timer restarts so that the reward delay counts from this moment.
    currentState = State::Reward;
    tInState = 0;
    fxFinish->setActive(true);
    audioManager().playSfx("Done_outfit");
}

}  // namespace ringlight
