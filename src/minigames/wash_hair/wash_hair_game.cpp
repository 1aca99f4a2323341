/*
 * Runs the washing from setup to the finish. entry() dresses the streamer, links the body back to
 * this game and starts play; after that, launch() gives each tool's spray its motion and
 * onZoneHit() passes hits to the body, which keeps the count. The last hit does not end the game
 * by itself: afterPointer() finds the body complete and does so, while skipGame() marks it
 * complete first.
 */
#include "minigames/wash_hair/wash_hair_game.h"

#include "framework/audio/audio_manager.h"
#include "game/streamer/streamer_outfit_utils.h"

namespace ringlight::inline minigame_wash_hair {
namespace {

constexpr float kAngryGrowSeconds = 0.5f;
/// From the complaint to the mark's shrinking away, counted from its start.
constexpr float kAngryShrinkDelay = 1.5f;

const ComponentType<WashHairGame> type;

// The cast is unchecked, so the tool must be a WashHairItem; entry() hands beginPlay() only those.
const WashHairItem& asWashTool(const ToolItem& tool) {
    return static_cast<const WashHairItem&>(tool);
}

}  // namespace

void WashHairGame::fields(Fields& f) {
    ToolGame::fields(f);
    f("body", body)("hair", hair)("tools", washTools)("fxAngry", fxAngry);
}

void WashHairGame::start() {
    startRoutine(entry());
}

Routine WashHairGame::entry() {
    fxAngry->node().setScale(0);
    body->game = *this;
    dressInSavedOutfit(body->streamer(), true);
    // The foam and the water are for her hair, not for her hat.
    StreamerOutfitUtils::uncoverHair(body->streamer());
    prepare();
    for (const Ref<WashHairItem>& tool : washTools) tool->setActive(false);
    co_await nextFrame();
    beginPlay({washTools.begin(), washTools.end()});
    // at(1) requires at least two tools in the template.
    pointHand(washTools.at(1)->node().worldPosition(), hair->worldPosition());
    hintNext();
}

ToolItem* WashHairGame::pickTool(Vec2 world) {
    // A ray of no length tests the point itself. The collider may sit on a child of the tool, and
    // the first hit that belongs to a tool wins.
    for (const Ref<Collider2D>& hit : Physics2D::raycast(world, Vec2{0}, hits)) {
        if (auto* tool = hit ? hit->node().getInParents<WashHairItem>() : nullptr) return tool;
    }
    return ToolGame::pickTool(world);
}

bool WashHairGame::isRightTool(const ToolItem& tool) const {
    return body->checkTool(asWashTool(tool));
}

void WashHairGame::launch(ToolWorkZone& zone, const ToolItem& tool) {
    zone.targetCollider = body->collider().node();
    switch (asWashTool(tool).type) {
        case WashHairItem::Type::Shampoo:
            zone.velocity = Vec2{0};
            zone.gravity = Vec2{0};
            break;
        case WashHairItem::Type::Shower:
            zone.velocity = {-8, -5};
            zone.gravity = {0, -2};
            break;
        case WashHairItem::Type::Dry:
            zone.velocity = {-5, 5};
            zone.gravity = Vec2{0};
            break;
    }
}

void WashHairGame::onZoneHit(ToolWorkZone& zone) {
    if (currentState != State::Playing || !zone.item) return;
    const auto& tool = asWashTool(*zone.item);
    // Asked before useTool(), which may move on to the next step: after the tenth shower hit the
    // body wants shampoo, and the same shower would seem wrong.
    const bool counts = body->checkTool(tool);
    const bool stepDone = body->useTool(tool);
    if (!counts) return;
    zone.item->onUse();
    // The body has already reset its count to 0 when a step is done, so the full 10 of 10 is
    // passed instead; earlier hits give 1 to 9 of 10.
    updateProgress(stepDone ? WashHairBody::kHitsPerStep : body->useToolCount, WashHairBody::kHitsPerStep);
    if (stepDone) hintNext();
}

void WashHairGame::afterPointer() {
    if (!body->isComplete()) return;
    complete();
    dropTool();
}

void WashHairGame::onUsingWrongTool() {
    if (Time::now() - t1 <= kWrongToolPause) return;
    t1 = Time::now();
    body->sulk();
    Node& mark = fxAngry->node();
    mark.setActive(true);
    // The mark shrinks from 1.5 s to 2 s after a complaint, but the next complaint is allowed just
    // past 1.5 s, so it can meet a shrink still running.
    mark.killTweens();
    mark.scaleTo(1, kAngryGrowSeconds).from(0.0f).ease(Ease::OutBack);
    mark.scaleTo(0, kAngryGrowSeconds).delay(kAngryShrinkDelay);
    audioManager().playSfx("Wrong_item");
}

void WashHairGame::hintNext() {
    const ToolItem* wanted = nullptr;
    for (const Ref<WashHairItem>& tool : washTools) {
        // The first match is kept. Once all is washed no tool matches, and hintAt() gets null.
        if (!wanted && body->checkTool(*tool)) wanted = tool.get();
    }
    hintAt(wanted);
}

void WashHairGame::skipGame() {
    if (currentState != State::Playing) return;
    body->markComplete();
    complete();
    dropTool();
}

}  // namespace ringlight::inline minigame_wash_hair
