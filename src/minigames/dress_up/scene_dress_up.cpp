/*
 * Shows the controls of the dress-up quest: the request as it is typed, the row of turn markers
 * and the two choices that float above the model's hands. RoomDressUp drives it with startGame,
 * then nextTurn for each turn, then hideBack and endGame. A press goes through pick, which may ask
 * for an ad first, to select, which answers the room at once with selectPart and later with
 * nextDress. canSelect opens in nextTurn and closes at the first choice, so a turn yields one
 * pick.
 */
#include "minigames/dress_up/scene_dress_up.h"

#include <array>
#include <regex>

#include "framework/ads/ad_func.h"
#include "framework/assets/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/text/localization.h"
#include "minigames/dress_up/room_dress_up.h"

namespace ringlight::inline minigame_dress_up {
namespace {

constexpr std::array kMarkerIcons{"icon_makeup", "icon_hair", "icon_top", "icon_bot", "icon_accessories", "icon_shoes"};
constexpr std::array kPraise{"001_itbeautyful", "002_Ilikeit", "003_Amazing", "004_awesome"};
constexpr float kGrowSeconds = 0.65f;
constexpr float kLeftDelay = 0.25f;
constexpr float kRightDelay = 0.35f;
constexpr float kHideDelay = 0.5f;
constexpr float kDressDelay = 0.95f;
constexpr Vec2 kSelectorTarget{0, 100};
constexpr float kSelectorDelay = 0.25f;
constexpr float kSelectorSeconds = 0.45f;
constexpr float kFadeDelay = 0.45f;
constexpr float kFadeSeconds = 0.25f;
/// A choice floats this far above the model's hand.
constexpr Vec2 kAboveHand{0, 1};

const ComponentType<SceneDressUp> type;

/// The length of the first `count` characters of UTF-8 text.
std::size_t prefixOf(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < count; ++seen) {
        // Steps over a character's first byte, then over its continuation bytes, whose top two
        // bits are 10, so that a cut never splits a character. For an "a" followed by a two-byte
        // letter, a count of 1 gives 1 and a count of 2 gives 3.
        do ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return at;
}

std::size_t characters(std::string_view text) {
    // Counts the bytes that are not continuation bytes, one for each character, to agree with
    // prefixOf on well-formed text.
    return std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

}  // namespace

std::string plainText(std::string_view text) {
    // The lazy match ends a tag at its first closing bracket; a greedy one would also swallow the
    // words between two tags. Static, so that the pattern is built only once.
    static const std::regex tag("<.*?>");
    return std::regex_replace(std::string(text), tag, "");
}

void SceneDressUp::fields(Fields& f) {
    f("btnBack", btnBack)("btnLeft", btnLeft)("btnRight", btnRight)("imgLeft", imgLeft)("imgRight", imgRight);
    f("imgSelector", imgSelector)("imgSelectorAvatar", imgSelectorAvatar)("hubOrder", hubOrder);
    f("textRequest", textRequest)("hubPartHighlight", hubPartHighlight)("poolHighlights", poolHighlights);
    f("iconAdLeft", iconAdLeft)("iconAdRight", iconAdRight);
    f("spriteBubbleNormal", spriteBubbleNormal)("spriteBubbleAd", spriteBubbleAd);
}

void SceneDressUp::initView() {
    btnBack->AddListener([] { raise(EventPlayGame{Game::LiveStream}); });
    btnLeft->setOnClick([this] { pick(true); });
    btnRight->setOnClick([this] { pick(false); });
}

void SceneDressUp::startGame(const DressUpQuestData& quest) {
    btnBack->setActive(true);
    btnBack->setInteractable(true);
    for (Node* hidden : {&btnLeft->node(), &btnRight->node(), &imgSelector->node()}) hidden->setActive(false);
    hubOrder->setActive(true);
    hubPartHighlight->setActive(true);
    textRequest->setText("");
    // Stops a request that is still being typed, so that two routines don't write to textRequest
    // by turns.
    stopRoutines();
    startRoutine(typeText(Localization::Get(quest.KeyDesc)));
    Extends::freeAll(poolHighlights);
    // The icons are in turn order, because nextTurn takes the marker at index i for turn i.
    for (const char* icon : kMarkerIcons) {
        DressUpPartHighlight& marker = Extends::obtain(poolHighlights);
        marker.setIcon(assetManager().getSprite(icon));
        marker.setState(DressUpPartHighlight::Next);
    }
}

Routine SceneDressUp::typeText(std::string text) {
    // Typed without its tags, so that no half-written tag shows; the text with its tags goes in at
    // the end.
    const std::string plain = plainText(text);
    const std::size_t length = characters(plain);
    if (length > 0) {
        const float interval = kTypingSeconds / static_cast<float>(length);
        // Shows two more characters at each step but waits the interval of one, so typing takes
        // about half of kTypingSeconds: 40 characters make 20 steps of a fortieth each. Empty text
        // skips the loop and the division by its length.
        for (std::size_t count = 1; count < length; count += 2) {
            textRequest->setText(plain.substr(0, prefixOf(plain, count)));
            co_await seconds(interval);
        }
    }
    textRequest->setText(text);
}

void SceneDressUp::nextTurn(int turn, const Sprite* left, const Sprite* right, bool requestedLeft) {
    turnIdx = turn;
    // Turns count from 0, so the second, fourth and sixth carry an ad. It is put on the theme's
    // side alone, and the other side stays free.
    const bool marked = turn % 2 == 1;
    iconAdLeft->setActive(marked && requestedLeft);
    iconAdRight->setActive(marked && !requestedLeft);
    const auto showChoice = [&](Button& button, Image& picture, const Sprite* sprite, bool ad, float delay) {
        button.node().get<Image>()->setSprite(ad ? spriteBubbleAd : spriteBubbleNormal);
        button.setActive(true);
        picture.setSprite(sprite);
        picture.setNativeSize();
        // A growth left over from the last turn would compete with the new one for the scale.
        button.node().killTweens();
        button.node().scaleTo(1, kGrowSeconds).from(0.0f).delay(delay).ease(Ease::OutBack).onComplete(*this, [] {
            audioManager().playSfx("Zoom_option");
        });
    };
    showChoice(*btnLeft, *imgLeft, left, iconAdLeft->isActive(), kLeftDelay);
    showChoice(*btnRight, *imgRight, right, iconAdRight->isActive(), kRightDelay);
    canSelect = true;
    imgSelector->setActive(false);
    for (int i = 0; i < std::ssize(poolHighlights); ++i) {
        const auto state = i < turn    ? DressUpPartHighlight::Passed
                           : i == turn ? DressUpPartHighlight::Current
                                       : DressUpPartHighlight::Next;
        // Markers resting in the pool are passed over.
        if (poolHighlights[i]->isActive()) poolHighlights[i]->setState(state);
    }
    audioManager().playSfx("Show_position");
}

void SceneDressUp::lateUpdate() {
    // Until the room has set itself here, there are no hands to follow.
    if (!roomDressUp) return;
    btnLeft->node().setWorldPosition(roomDressUp->handAnchor(true) + kAboveHand);
    btnRight->node().setWorldPosition(roomDressUp->handAnchor(false) + kAboveHand);
    btnLeft->node().angle = 0;
    btnRight->node().angle = 0;
}

void SceneDressUp::pick(bool isLeft) {
    // Once a side has been taken, the other side's ad is no longer offered.
    if (!canSelect) return;
    if ((isLeft ? iconAdLeft : iconAdRight)->isActive()) {
        AdFunc::showRewarded(*this, "rv_new_job_outfit", [this, isLeft] { select(isLeft); });
        return;
    }
    select(isLeft);
}

void SceneDressUp::select(bool isLeft) {
    // Checked here as well as in pick, since an ad's callback may come after the other side has
    // been taken.
    if (!canSelect) return;
    canSelect = false;
    roomDressUp->selectPart(isLeft);
    Button& picked = isLeft ? *btnLeft : *btnRight;
    const Sprite* picture = (isLeft ? imgLeft : imgRight)->sprite();
    callAfter(kHideDelay, [this, &picked, picture] {
        // Read before the buttons are hidden, so that the selector sets out from the choice just
        // taken.
        const Vec2 from = picked.node().worldPosition();
        btnLeft->setActive(false);
        btnRight->setActive(false);
        Node& selector = imgSelector->node();
        selector.setActive(true);
        selector.setWorldPosition(from);
        selector.killTweens();
        // Moves from 0.25 to 0.70 seconds while the fade below runs from 0.45 to 0.70, so the
        // picture vanishes just as it arrives.
        selector.moveTo(kSelectorTarget, kSelectorSeconds).delay(kSelectorDelay);
        for (Image* image : {imgSelector.get(), imgSelectorAvatar.get()}) {
            image->killTweens();
            // The last turn's fade left both images at 0, so they are made opaque before fading
            // again.
            image->color.a = 1;
            image->fadeTo(0, kFadeSeconds).delay(kFadeDelay);
        }
        imgSelectorAvatar->setSprite(picture);
        imgSelectorAvatar->setNativeSize();
    });
    // At 1.45 seconds, after the selector's flight has ended at 0.5 + 0.7 = 1.2. nextDress also
    // starts the next turn, which hides the selector and brings the buttons back.
    callAfter(kHideDelay + kDressDelay, [this, isLeft] {
        if (roomDressUp) roomDressUp->nextDress(isLeft);
        audioManager().playSfx(Extends::random(kPraise));
    });
}

// Leaves out the back button, which the room hides earlier through hideBack, as soon as the last
// pick is recorded.
void SceneDressUp::endGame() {
    for (Node* hidden :
         {&btnLeft->node(), &btnRight->node(), &imgSelector->node(), hubOrder.get(), hubPartHighlight.get()}) {
        hidden->setActive(false);
    }
}

void SceneDressUp::hideBack() {
    btnBack->setActive(false);
}

}  // namespace ringlight::inline minigame_dress_up
