/*
 * Runs a drag game in two steps, kept in currentStep. Each frame update moves the held tool to the
 * pointer and hands over to pull if a hair is hooked, or else to hook or rubCream when the tool
 * suits the step. The last hair switches the step to cream; enough rubbing, or a skip, leads to
 * complete, after which update only counts down to the reward. Each hair keeps its own progress,
 * so one that is let go early carries on from there when hooked again.
 */
#include "minigames/hair_removal/hair_remove_game.h"

#include <cmath>

#include "engine/figure/figure.h"
#include "engine/input/input.h"
#include "framework/audio/audio_manager.h"

namespace ringlight {
namespace {

const ComponentType<HairRemoveGame, HairRemoveGameHair, HairRemoveGameTool> types;

constexpr float kTakeReach = 0.3f;
constexpr float kHookReach = 0.1f;
constexpr float kCreamReach = 1.5f;
constexpr float kCreamSeconds = 2;
/// A hair comes out with a pluck, and the cream squelches in a slow rhythm, with a breath between squelches.
constexpr std::string_view kPluckSound = "Tool_pluck";
constexpr std::string_view kCreamSound = "Tool_foam";
constexpr float kCreamSoundSeconds = 0.6f;
constexpr float kPullMax = 2;
/// The share of its start length at which a hair is held taut; from there on a pull counts.
constexpr float kStretchFactor = 1.49f;
constexpr float kTautFactor = 1.5f;
constexpr Vec2 kHubAboveTool{0, 1.5f};
constexpr float kHomeSeconds = 0.5f;
constexpr float kSnapSeconds = 0.35f;
constexpr float kFadeDelay = 2;
constexpr float kEndDelay = 1.5f;

enum Step { kPulling = 0, kCream = 1, kDone = 2 };

}  // namespace

void parseValue(std::string_view text, HairRemoveGameTool::Type& value) {
    // Anything other than "Cream" reads as Pick, misspelt words included.
    value = text == "Cream" ? HairRemoveGameTool::Type::Cream : HairRemoveGameTool::Type::Pick;
}

void HairRemoveGameHair::onPulling(float dt, float max) {
    // With a start scale of 1, pull sets the scale to 1 + d / 1.49 for a tool d away from where it
    // hooked. The ratio reaches 1 at d = 0.745, and progress then grows by 1.4 a second, which
    // fills a max of 2 in about 1.4 seconds.
    const float ratio = node().scale.x / (startScale.x * kTautFactor);
    if (ratio < 1) return;
    progress += (ratio / 2.5f + 1) * dt;
    // The flag lets the lines below run once per hair. Turning the collider off keeps hook from
    // finding the hair again while it waits to fade.
    if (pulled || progress / max < 1) return;
    pulled = true;
    myCollider->setEnabled(false);
    view->fadeTo(0, kSnapSeconds).delay(kFadeDelay);
}

void HairRemoveGameHair::onDisable() {
    // The fade may still be waiting out its delay when the hair is disabled.
    view->killTweens();
}

void HairRemoveGameTool::fields(Fields& f) {
    f("type", type)("activePoint", activePoint)("viewNormal", viewNormal)("viewActive", viewActive);
    f.optional("hint", hint);
}

void HairRemoveGameTool::setToolActivate(bool active) {
    viewActive->setActive(active);
    viewNormal->setActive(!active);
}

void HairRemoveGameTool::backToPosition() {
    resetView();
    // An earlier move must not compete with the new one for the node's position.
    node().killTweens();
    node().moveTo(toolPosition, kHomeSeconds).ease(Ease::OutSine);
}

void HairRemoveGame::fields(Fields& f) {
    Minigame::fields(f);
    f("progressHub", progressHub)("fxFinish", fxFinish)("progressBar", progressBar);
    f("hairs", hairs)("viewMarks", viewMarks)("tools", tools)("streamer", streamer);
}

void HairRemoveGame::show() {
    Extends::setActive(fxFinish, false);
    Extends::setActive(progressHub, false);
    currentStep = kPulling;
    totalHairPulled = 0;
    // Reads currentStep, so the step has to be set first.
    showHints();
    dressInSavedOutfit(*streamer, false);
    streamer->setAnimation(0, "idle", true);
    state = State::Playing;
}

void HairRemoveGame::update() {
    if (state == State::Over) {
        if (tEndState > 0) tEndState -= Time::delta();
        // update goes on running after the countdown, and the flag keeps the reward from being
        // shown every frame.
        if (tEndState <= 0 && !std::exchange(rewarded, true)) showReward();
        return;
    }
    const float dt = Time::delta();
    const Vec2 point = Input::pointerWorld();
    if (Input::pointerPressed()) take(point);
    // Checked after the press, so a press and release within one frame still sends the tool home.
    if (Input::pointerReleased()) letGo();
    if (!currentTool) return;

    currentTool->node().setWorldPosition(point);
    progressHub->setWorldPosition(point + kHubAboveTool);
    if (currentGrab) {
        pull(dt);
    } else if (currentStep == kPulling && currentTool->type == HairRemoveGameTool::Type::Pick) {
        hook();
    } else if (currentStep == kCream && currentTool->type == HairRemoveGameTool::Type::Cream) {
        rubCream(dt);
    }
}

void HairRemoveGame::take(Vec2 point) {
    // Only the nearest collider counts: a press beside a tool but nearer something else takes nothing.
    const Physics2D::Found found = Physics2D::overlapCircle(point, kTakeReach, colliders);
    if (found.empty()) return;
    if (auto* tool = found.front()->node().get<HairRemoveGameTool>()) {
        currentTool = *tool;
        audioManager().playSfx("Popup_show");
    }
}

void HairRemoveGame::letGo() {
    // There may be no tool here although the pointer was down: putToolAway drops it in mid-drag
    // when a step ends.
    if (currentTool) currentTool->backToPosition();
    currentTool = nullptr;
    currentGrab = nullptr;
    progressHub->setActive(false);
}

void HairRemoveGame::hook() {
    const Vec2 tip = currentTool->activePoint->worldPosition();
    // The first collider that belongs to a hair wins; others in reach, such as a tool's, are
    // passed over.
    for (const Ref<Collider2D>& found : Physics2D::overlapCircle(tip, kHookReach, cols2d)) {
        auto* hair = found->node().get<HairRemoveGameHair>();
        if (!hair) continue;
        currentTool->setToolActivate(true);
        currentGrab = *hair;
        // The stretch is measured from here, so a hair starts at its own length however far off
        // its node the tip caught it.
        grabPos = tip;
        streamer->setAnimation(0, "scary_idle", true);
        return;
    }
}

void HairRemoveGame::pull(float dt) {
    HairRemoveGameHair& hair = *currentGrab;
    Node& node = hair.node();
    const Vec2 p = currentTool->activePoint->worldPosition();
    const Vec2 h = node.worldPosition();
    // The half turn points the hair's -x side at the tool: with the tool straight to the right,
    // atan2 gives 0 and the node turns to 180.
    node.angle = glm::degrees(std::atan2(p.y - h.y, p.x - h.x)) + 180;
    const float s = hair.startScale.x;
    const float d = glm::distance(grabPos, p);
    node.scale = {(s * kStretchFactor + d) / (s * kStretchFactor) * s, hair.startScale.y};
    // onPulling reads the node's scale, so the stretch above has to be applied first.
    hair.onPulling(dt, kPullMax);

    progressHub->setActive(true);
    progressHub->setWorldPosition(p + kHubAboveTool);
    const float pulledShare = hair.progress / kPullMax;
    progressBar->setFill(pulledShare);
    if (pulledShare < 1) return;

    // The hair shrinks back to its start length while its node jumps by the distance pulled, so it
    // comes away with the tool.
    node.scaleTo(hair.startScale, kSnapSeconds).ease(Ease::OutQuart);
    node.setWorldPosition(h + (p - grabPos));
    // Only the look is reset. The tool stays in hand, and the next hair can be hooked in the same
    // drag.
    currentTool->resetView();
    currentGrab = nullptr;
    progressHub->setActive(false);
    audioManager().playSfx(kPluckSound);
    streamer->playThenLoop("happy", "idle");
    if (++totalHairPulled < static_cast<int>(hairs.size())) return;
    currentStep = kCream;
    putToolAway();
    showHints();
}

void HairRemoveGame::rubCream(float dt) {
    const Vec2 tip = currentTool->activePoint->worldPosition();
    // Reach is measured to the first mark alone, though all of them fade together. The list must
    // not be empty.
    if (glm::distance(tip, viewMarks.front()->node().worldPosition()) > kCreamReach) return;
    currentTool->setToolActivate(true);
    // True on the frame that has just passed a multiple of 0.6, and on the very first one, where
    // the progress is still 0. Steady rubbing squelches at about 0, 0.6, 1.2 and 1.8 seconds.
    if (std::fmod(markProgress, kCreamSoundSeconds) < dt) audioManager().playSfx(kCreamSound);
    markProgress += dt;
    // At 0.5 a second the marks reach zero alpha just as kCreamSeconds is up, so the two numbers
    // have to change together.
    for (const Ref<Image>& mark : viewMarks)
        mark->color = colors::kWhite.withAlpha(std::max(0.0f, 1 - 0.5f * markProgress));
    if (markProgress < kCreamSeconds) return;
    currentStep = kDone;
    putToolAway();
    complete();
}

void HairRemoveGame::putToolAway() {
    // Needs a tool in hand. currentGrab isn't touched, so pull clears it before coming here.
    currentTool->backToPosition();
    currentTool = nullptr;
}

void HairRemoveGame::skipGame() {
    // A skip during the countdown would otherwise start it again and replay the finish.
    if (state == State::Over) return;
    currentStep = kDone;
    complete();
}

void HairRemoveGame::showHints() {
    const auto wanted = currentStep == kPulling ? HairRemoveGameTool::Type::Pick : HairRemoveGameTool::Type::Cream;
    for (const Ref<HairRemoveGameTool>& tool : tools) {
        // Once the step is kDone, wanted still says Cream, so the first test is what turns every
        // hint off.
        Extends::setActive(tool->hint, currentStep != kDone && tool->type == wanted);
    }
}

void HairRemoveGame::complete() {
    progressHub->setActive(false);
    hideButtons();
    state = State::Over;
    showHints();
    tEndState = kEndDelay;
    fxFinish->setActive(true);
    audioManager().playSfx("Done_outfit");
    streamer->playThenLoop("laugh", "happy");
}

}  // namespace ringlight
