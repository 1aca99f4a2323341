/*
 * Plays one of three cleaning variants, chosen by the static game, in two steps that each need
 * their own tool. The start routine sets up the room, the tools and the first hint, and from then
 * on the ToolGame base drives play through the overrides. A spray that reaches its target arrives
 * in onZoneHit and is counted by useTool, which ends the step after kHitsPerStep hits. The view,
 * the right tool, the spray's motion and the hint all follow from currentStep, so it must change
 * before they are refreshed.
 */
#include "minigames/cleaning/clean_game.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "framework/audio/audio_manager.h"

namespace ringlight::inline minigame_clean_game {
namespace {

constexpr std::string_view kSpots = "Makeup/Dirty_makeup";
constexpr std::string_view kMud = "Makeup/Dirty_makeup_2";
constexpr Vec2 kRinseVelocity{-8, -5};
constexpr Vec2 kRinseGravity{0, -2};
/// The room's pose lies over her mood on this track, so that her face still shows how she feels.
constexpr int kPoseTrack = 1;
constexpr float kPoseLetGo = 0.3f;

const ComponentType<CleanGame> type;

}  // namespace

void CleanGame::fields(Fields& f) {
    ToolGame::fields(f);
    f("playerAnimation", playerAnimation)("viewBodyDirt", viewBodyDirt)("viewSoapFace", viewSoapFace);
    f("viewSoapBody", viewSoapBody)("toolGroup", toolGroup);
    f("groupTool01", groupTool01)("groupTool02", groupTool02)("groupTool03", groupTool03);
    f("body", body)("rooms", rooms);
}

void CleanGame::start() {
    startRoutine(entry());
}

Routine CleanGame::entry() {
    prepare();
    toolGroup->setActive(false);
    // The tools stay hidden over this frame, until load has chosen the group to show.
    co_await nextFrame();
    load();
    toolGroup->setActive(true);
}

void CleanGame::load() {
    currentStep = 0;
    // The room comes first, since updateView reads its pose.
    enterRoom();
    std::vector<Ref<ToolItem>> inPlay;
    if (Node* group = updateView(true)) {
        for (const auto& child : group->children()) {
            auto* tool = child->get<CleanGameItem>();
            // Children of another type are left out of play, which the casts to CleanGameItem here
            // and in launch rely on.
            if (!tool) continue;
            tool->target = node().find(tool->targetName);
            inPlay.emplace_back(tool);
        }
    }
    beginPlay(inPlay);
    if (!tools.empty()) {
        const auto& first = static_cast<const CleanGameItem&>(*tools.front());
        pointHand(first.node().worldPosition(), first.target->worldPosition());
    }
    hintNext();
}

void CleanGame::enterRoom() {
    const auto& all = rooms->children();
    const auto named =
        std::ranges::find(all, nameOf(game), [](const auto& child) { return std::string_view(child->name); });
    // A mode with no room of its own, which nothing raises, borrows the first rather than leave her on a bare screen.
    Node& chosen = named != all.end() ? **named : *all.front();
    for (const auto& child : all) child->setActive(child.get() == &chosen);
    room = chosen.get<CleanRoom>();
    body->setLocalPosition(room->stand);
    body->setScale(room->size);
}

Node* CleanGame::updateView(bool updateTool) {
    groupTool = groupTool01;
    for (const Ref<Node>& view : {viewBodyDirt, viewSoapFace, viewSoapBody}) view->setActive(false);
    // Done on load and on a skip. Between steps the tool groups are left as they are, and only the
    // dirt and soap change.
    if (updateTool) {
        for (const Ref<Node>& group : {groupTool01, groupTool02, groupTool03}) group->setActive(false);
    }
    // Dirt worn as skins over her saved outfit. It stays empty once both steps are done, so the
    // last dressing takes the dirt off.
    std::vector<std::string> over;
    switch (game) {
        case Game::Bath:
            groupTool = groupTool03;
            viewBodyDirt->setActive(currentStep == 0);
            viewSoapBody->setActive(currentStep == 1);
            break;
        case Game::WashFace:
            groupTool = groupTool02;
            if (currentStep == 0) over.emplace_back(kMud);
            viewSoapFace->setActive(currentStep == 1);
            break;
        case Game::Acness:
            groupTool = groupTool01;
            if (currentStep == 0) over.emplace_back(kSpots);
            if (currentStep == 1) over.emplace_back(kMud);
            break;
        default: groupTool = nullptr; break;
    }
    if (groupTool) groupTool->setActive(true);
    // For the face variants the dirt is part of the skin, so she is dressed again at each step. In
    // Bath it lies in separate nodes, and dressing her along with the tools is enough.
    if (game == Game::WashFace || game == Game::Acness) dressInSavedOutfit(*playerAnimation, true, over);
    if (game == Game::Bath && updateTool) dressInSavedOutfit(*playerAnimation, true);
    playerAnimation->setAnimation(0, currentStep < kSteps ? "sad_idle" : "happy", true);
    if (room && !room->pose.empty()) {
        if (currentStep >= kSteps) {
            playerAnimation->setEmptyAnimation(kPoseTrack, kPoseLetGo);
        } else if (updateTool) {
            // Set along with the tools and not at a change of step, so that the pose isn't started
            // over halfway through.
            playerAnimation->setAnimation(kPoseTrack, room->pose, true);
        }
    }
    return groupTool.get();
}

// A tool's place among its siblings is the step it serves: the second child is right only while
// currentStep is 1. Children that are not tools count too, so the tools must come first in their
// group.
bool CleanGame::isRightTool(const ToolItem& tool) const {
    const auto& siblings = tool.node().parent()->children();
    const auto at = std::ranges::find(siblings, &tool.node(), &std::unique_ptr<Node>::get);
    return at - siblings.begin() == currentStep;
}

void CleanGame::onWrongDrop(ToolItem&) {
    isUsingCorrectTool = false;
    playerAnimation->playThenLoop("angry", "sad_idle");
    audioManager().playSfx("Wrong_item");
}

void CleanGame::launch(ToolWorkZone& zone, const ToolItem& tool) {
    zone.targetCollider = static_cast<const CleanGameItem&>(tool).target;
    if (game == Game::Acness) {
        zone.velocity = Vec2{0};
        zone.gravity = Vec2{0};
    } else if (game == Game::WashFace || game == Game::Bath) {
        // The first tool's zones start at rest; those of the second, the rinse, are thrown and
        // then pulled by gravity.
        zone.velocity = currentStep == 0 ? Vec2{0} : kRinseVelocity;
        if (currentStep > 0) zone.gravity = kRinseGravity;
    }
}

void CleanGame::onZoneHit(ToolWorkZone& zone) {
    if (zone.item && currentState == State::Playing) useTool(*zone.item);
}

void CleanGame::useTool(ToolItem& item) {
    // Set when the first step ends and cleared by onTake, so that late hits don't count towards
    // the second step.
    if (requestNextTool) return;
    hideProgress();
    if (currentUsingItem != &item || !isUsingCorrectTool) return;
    item.onUse();
    updateProgress(++useToolCount, kHitsPerStep);
    if (useToolCount < kHitsPerStep) return;
    // The second step needs its full 20 hits, whatever the first one took.
    useToolCount = 0;
    ++currentStep;
    updateView(false);
    freeZones();
    playerAnimation->playThenLoop("happy", currentStep < kSteps ? "sad_idle" : "happy");
    if (currentStep >= kSteps) {
        complete();
        dropTool();
        isUsingCorrectTool = false;
    } else {
        requestNextTool = true;
        hintNext();
    }
}

void CleanGame::hintNext() {
    // After the last tool, null is passed rather than reading past the end of tools.
    hintAt(currentStep < static_cast<int>(tools.size()) ? tools[currentStep].get() : nullptr);
}

void CleanGame::skipGame() {
    if (currentState != State::Playing) return;
    // Going straight to the end makes updateView show the finished state: no dirt or soap, a happy
    // face and the pose let go.
    currentStep = kSteps;
    updateView(true);
    complete();
    dropTool();
}

/// Another run in the same process starts with these as the first run did.
[[maybe_unused]] const bool kRestarts = RunState::keep(CleanGame::game);

}  // namespace ringlight::inline minigame_clean_game
