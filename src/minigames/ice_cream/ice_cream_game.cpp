#include "minigames/ice_cream/ice_cream_game.h"

#include <fmt/format.h>

#include <limits>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"

namespace ringlight {
namespace {

const ComponentType<IceCreamGame, IceCreamGamePiece> types;

constexpr float kSlideSpeed = 7.5f;
/// Between the picture of a new scoop and the lowest of the buttons and the score above it.
constexpr float kClearance = 0.15f;
/// The camera follows once the tower's top comes this near the top of the view.
constexpr float kRiseWithin = 8;
constexpr float kRiseSeconds = 0.75f;
/// Each scoop is drawn in front of the one below it.
constexpr float kDepthStep = 0.01f;
constexpr float kEndDelay = 1.5f;
/// The scoop that misses the tower ends the game, and the player should hear that it has.
constexpr std::string_view kFallSound = "Wrong_item";

bool isNamed(const Node& node, std::string_view name) {
    return node.name == name;
}

}  // namespace

void IceCreamGamePiece::refreshView() {
    view->setSprite(Extends::random(spriteViews));
}

void IceCreamGamePiece::onEnable() {
    rb->onContact = [this](Node& other) {
        if (collisionCallback) collisionCallback(*this, other);
    };
}

void IceCreamGame::fields(Fields& f) {
    Minigame::fields(f);
    f("pool", pool)("textScore", textScore)("streamer", streamer).optional("fxLand", fxLand);
}

void IceCreamGame::show() {
    Extends::freeAll(pool);
    currentPiece = nullptr;
    state = State::Playing;
    direction = 1;
    stackCount = 0;
    rewarded = false;
    updateScore();
    showTutHand({0, 0}).count = UITutorialHand::kStays;
    dressInSavedOutfit(*streamer, false);
    streamer->setAnimation(0, "idle", true);
}

void IceCreamGame::update() {
    if (state == State::Over) {
        if (tEndState > 0) tEndState -= Time::delta();
        if (tEndState <= 0 && !std::exchange(rewarded, true)) showReward(stackCount);
        return;
    }
    if (state != State::Playing) return;
    if (!currentPiece) {
        nextPiece();
        return;
    }
    if (Input::pointerPressed()) {
        currentPiece->rb->gravityScale = 1;
        currentPiece->collisionCallback = [this](IceCreamGamePiece& piece, Node& other) {
            checkCollision(piece, other);
        };
        hideTutHand();
    }
}

void IceCreamGame::fixedUpdate() {
    if (state != State::Playing || !currentPiece || currentPiece->rb->gravityScale > 0) return;
    Node& scoop = currentPiece->node();
    scoop.position.x += Time::kFixedStep * static_cast<float>(direction) * kSlideSpeed;
    if (scoop.position.x >= kSlideLimit) direction = -1;
    if (scoop.position.x <= -kSlideLimit) direction = 1;
}

void IceCreamGame::nextPiece() {
    Camera& camera = *uiManager().myCamera;
    Node& eye = camera.node();
    float top = eye.position.y + camera.orthographicSize;
    // Worked out at the first scoop, while the camera and the canvas that follows it stand still.
    if (!currentPiece) spawnBelowTop = clearOfTopRow(top);
    if (currentPiece) {
        const float rise = top - currentPiece->node().worldPosition().y;
        if (rise <= kRiseWithin) {
            eye.killTweens();
            eye.moveToY(eye.position.y + rise, kRiseSeconds).ease(Ease::OutSine);
            top += rise;
        }
    }
    ++stackCount;
    IceCreamGamePiece& piece = Extends::obtain(pool);
    currentPiece = piece;
    piece.refreshView();
    Body2D& body = *piece.rb;
    body.gravityScale = 0;
    body.velocity = {0, 0};
    body.angularVelocity = 0;
    piece.node().angle = 0;
    piece.node().setLocalPosition({0, top - spawnBelowTop});
    piece.view->node().depth = -static_cast<float>(stackCount) * kDepthStep;
    piece.collisionCallback = nullptr;
    if (stackCount > 1) hideTutHand();
    updateScore();
}

float IceCreamGame::clearOfTopRow(float top) const {
    const auto box = [](const Node& node) { return node.toWorld().bounds(node.rect()); };
    // The score's pill, not only its words, and the back button, wherever the screen's edges put them.
    float lowest = std::numeric_limits<float>::max();
    for (const Node* above : {&btnBack->node(), textScore->node().parent()}) {
        lowest = std::min(lowest, box(*above).min.y);
    }
    const IceCreamGamePiece& scoop = *pool.front();
    const float pictureAbove = box(scoop.view->node()).max.y - scoop.node().worldPosition().y;
    return top - lowest + pictureAbove + kClearance;
}

void IceCreamGame::updateScore() {
    // Once over, the label shows what the reward pays for.
    const int score = state == State::Over ? stackCount : stackCount - 1;
    textScore->setWrittenText(fmt::format("SCORE: {0}", score));
}

void IceCreamGame::checkCollision(IceCreamGamePiece& piece, Node& other) {
    if (&piece != currentPiece.get()) return;
    if (isNamed(other, "IcecreamWall")) {
        lose(piece);
        return;
    }
    const auto* below = other.get<IceCreamGamePiece>();
    if (isNamed(other, "IcecreamBase") || (below && below->isActive())) land(piece);
}

void IceCreamGame::land(IceCreamGamePiece& piece) {
    piece.collisionCallback = [this](IceCreamGamePiece& landed, Node& other) { checkCollisionOver(landed, other); };
    audioManager().playSfx("Cream_drop");
    streamer->playThenLoop("happy", "idle");
    replayFx(fxLand, piece.node().worldPosition());
    nextPiece();
}

void IceCreamGame::checkCollisionOver(IceCreamGamePiece& piece, Node& other) {
    if (isNamed(other, "IcecreamWall")) lose(piece);
}

void IceCreamGame::lose(IceCreamGamePiece& piece) {
    --stackCount;
    piece.setActive(false);
    if (state != State::Over) {
        state = State::Over;
        tEndState = kEndDelay;
        audioManager().playSfx(kFallSound);
        hideTutHand();
        streamer->playThenLoop("scary", "sad_idle");
    }
    updateScore();
}

}  // namespace ringlight
