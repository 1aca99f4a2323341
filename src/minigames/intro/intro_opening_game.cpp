#include "minigames/intro/intro_opening_game.h"

#include "engine/scene/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_outfit_utils.h"
#include "screens/transitions/wipe.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_manager.h"

namespace ringlight::inline vantora_intro {
namespace {

const ComponentType<IntroOpeningGame> introOpeningGameType;

constexpr Color kRainyGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kCloseUpSize = 5;
constexpr Vec2 kStreetStart{-11, 0};
/// Where she stands on the end screen, with the camera back at the origin.
constexpr Vec2 kDecisionPlace{-0.1f, -3.8f};

Node& cameraNode() {
    return Camera::main().node();
}

bool isAskingConsent() {
    return AdsController::instance && AdsController::instance->isAskingConsent();
}

}  // namespace

bool IntroOpeningGame::holdsItsMusic() {
    return isAskingConsent();
}

void IntroOpeningGame::fields(Fields& f) {
    f("bg", bg)("boy", boy)("girl", girl)("girlCry", girlCry)("baby3", baby3)("friend", friend_);
    f("popupTalk", popupTalk)("fxCry", fxCry)("fxRain", fxRain)("fxBaby3Bling", fxBaby3Bling);
    f("viewBubbleBoy", viewBubbleBoy)("viewBubbleGirl", viewBubbleGirl)("viewBubbleBaby3", viewBubbleBaby3);
    f("bgFriendRoom", bgFriendRoom)("popupGirlTalk", popupGirlTalk);
    f("btnMakeMoney", btnMakeMoney)("btnBecomeStar", btnBecomeStar)("btnSkip", btnSkip);
}

void IntroOpeningGame::start() {
    btnSkip->AddListener([this] {
        stopScript();
        complete();
    });
    btnSkip->setActive(false);
    btnMakeMoney->AddListener([this] { gotoGame(); });
    btnBecomeStar->AddListener([this] { gotoGame(); });
    for (Node* hidden : {&fxRain->node(), &popupTalk->node(), popupGirlTalk.get(), &btnMakeMoney->node(),
                         &btnBecomeStar->node(), viewBubbleBoy.get(), viewBubbleGirl.get(), viewBubbleBaby3.get(),
                         &friend_->node(), &fxCry->node(), bgFriendRoom.get()}) {
        hidden->setActive(false);
    }
    // She wears what the wardrobe says, which for a new player is her first outfit.
    const intArray& outfit = GameData::instance->userGroup.mainCharData.skinData.currentSkins;
    StreamerOutfitUtils::loadSkin(*girl, outfit, false);
    StreamerOutfitUtils::loadSkin(*girlCry, outfit, false);
    startRoutine(script());
}

void IntroOpeningGame::stopScript() {
    stopRoutines();
    // Whatever the script set moving would otherwise go on after the end screen has put things in their places.
    Camera::main().killTweens();
    cameraNode().killTweens();
    for (Figure* actor : {boy.get(), girl.get(), girlCry.get(), baby3.get(), friend_.get()}) actor->node().killTweens();
    // And what an animation or a move was to do at its end.
    cues_.reset();
    fxCry->setActive(false);
    popupTalk->setActive(false);
}

// Each step ends with the wait before the next one.
Routine IntroOpeningGame::script() {
    // On a first launch the consent question stands over the street: the story waits for its answer, so that none
    // of it plays unseen.
    do {
        co_await nextFrame();
    } while (isAskingConsent());
    // The music waited too, unless nothing was asked; a track that is playing carries on as it was.
    playBgMusic(kMusic);

    // A couple walks down the street; the rival comes the other way, her eyes on her phone.
    boy->node().position = Vec2{-10, -3.6f};
    girl->node().position = Vec2{-12, -3.8f};
    cameraNode().position = kStreetStart;
    loop(*boy, "walk");
    loop(*girl, "walk");
    walkTo(*boy, -2, 2.5f);
    walkTo(*girl, -4, 2.5f);
    cameraNode().moveToX(-1, 2.5f);
    loop(*baby3, "walk");
    walkTo(*baby3, 2, 2.25f).onComplete(cues(), [this] { baby3->playThenLoop("phone_start", "phone_idle"); });
    co_await seconds(2.5f);

    // He only has eyes for her.
    btnSkip->setActive(true);
    loop(*boy, "love");
    loop(*girl, "sad_idle");
    co_await seconds(2.75f);

    cameraNode().moveTo(Vec2{-4, 2}, 0.05f);
    Camera::main().zoomTo(kCloseUpSize, 0.15f);
    girl->playThenLoop("angry", "sad_idle");
    fxBaby3Bling->setActive(false);
    co_await seconds(2);

    cameraNode().moveTo(Vec2{-1, 0}, 0.25f);
    Camera::main().zoomTo(Camera::kDefaultSize, 0.25f);
    co_await seconds(0.25f);

    // He goes over to the rival, who comes to push her out of the way.
    loop(*boy, "walk");
    walkTo(*boy, 2.5f, 0.67f).ease(Ease::Linear).onComplete(cues(), [this] {
        turnRound(*boy);
        loop(*boy, "idle");
    });
    loop(*baby3, "walk");
    walkTo(*baby3, -1, 0.25f);
    co_await seconds(0.25f);

    baby3->setAnimation(0, "pushing", false);
    co_await seconds(0.67f);

    girl->playThenLoop("pushed", "sad_idle");
    girl->node().moveToX(girl->node().position.x - 0.5f, 0.35f).ease(Ease::Linear);
    co_await seconds(1.5f);

    loop(*boy, "laugh");
    loop(*baby3, "laugh");
    co_await seconds(2.2f);

    // They walk off together.
    loop(*boy, "walk");
    turnRound(*boy);
    turnRound(*baby3);
    loop(*baby3, "walk");
    walkTo(*boy, 14, 2);
    walkTo(*baby3, 14, 2);
    co_await seconds(2);

    // The street goes grey, and she breaks down.
    bg->color = kRainyGrey;
    loop(*girl, "walk_sad");
    walkTo(*girl, -2, 0.45f).ease(Ease::Linear).onComplete(cues(), [this] {
        girl->setAnimation(0, "cry_start", false).onComplete(cues(), [this] { fxCry->setActive(true); });
        girl->addAnimation(0, "cry_idle", true);
    });
    co_await seconds(1.5f);

    friend_->setActive(true);
    fxRain->setActive(true);
    co_await seconds(1.5f);

    // Someone is coming.
    cameraNode().moveToWorld(Vec2{-8, cameraNode().worldPosition().y}, 0.5f).ease(Ease::Linear);
    co_await seconds(0.5f);

    girl->setActive(false);
    girlCry->node().position = girl->node().position;
    girlCry->node().scale = girl->node().scale;
    girlCry->setActive(true);
    fxRain->stop();
    cameraNode().moveToWorld(Vec2{-2, cameraNode().worldPosition().y}, 1.75f).ease(Ease::Linear);
    walkTo(*friend_, -3.5f, 1.75f);
    co_await seconds(1.75f);

    loop(*friend_, "friend_idle");
    co_await seconds(0.5f);

    // Her friend has an idea.
    popupTalk->setActive(true);
    popupTalk->playThenLoop("start", "idle");
    co_await seconds(0.5f);

    fxCry->stop();
    girlCry->setAnimation(0, "cry_end", false);
    btnSkip->setActive(false);
    co_await seconds(3);

    complete();
}

void IntroOpeningGame::complete() {
    btnSkip->setActive(false);
    baby3->setActive(false);
    boy->setActive(false);
    uiManager().showPopup<UIViewTransistion>(PopupLayer::Transition).setLoading([self = Ref(*this)] {
        if (self) self->showEndScreen();
    });
}

void IntroOpeningGame::showEndScreen() {
    Camera::main().orthographicSize = Camera::kDefaultSize;
    cameraNode().position = Vec2{0};
    girl->setActive(true);
    girlCry->setActive(false);
    popupGirlTalk->setActive(true);
    fxRain->setActive(false);
    friend_->setActive(false);
    bgFriendRoom->setActive(true);
    girl->node().position = kDecisionPlace;
    loop(*girl, "streamer_confusing_idle");
    btnMakeMoney->setActive(false);
    btnBecomeStar->setActive(true);
    playBgMusic("BM_Outfit");
}

void IntroOpeningGame::gotoGame() {
    GameData& data = *GameData::instance;
    data.tutGroup.tutPlayGame.setValue(true);
    // Stored at once: she has seen the story, and should not have to sit through it again after a crash.
    data.save();
    FirebaseManager::instance->LogLevelStart(0);
    raise(EventPlayGame{Game::MergeMakeup});
}

void IntroOpeningGame::loop(Figure& actor, std::string_view animation) {
    actor.setAnimation(0, animation, true);
}

void IntroOpeningGame::turnRound(Figure& actor) {
    actor.node().scale.x = -actor.node().scale.x;
}

Tween& IntroOpeningGame::walkTo(Figure& actor, float x, float seconds) {
    return actor.node().moveToX(x, seconds);
}

Object& IntroOpeningGame::cues() {
    if (!cues_) cues_ = std::make_unique<Object>();
    return *cues_;
}

}  // namespace ringlight::inline vantora_intro
