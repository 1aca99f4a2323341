/*
 * Runs the live screen: timers count toward popups and gifts, a popup timer that runs out starts
 * its slot, and the slots take turns to open. initView builds timers and slots once, show() sets
 * them for the player's level at each entry, and update() drives them frame by frame. Timers, the
 * live-minute count and the game data advance only while no popup is up. Gifts come from a timer
 * and from high stamina, and both sources share the time of the last spawn. Where a gift floats
 * depends on the battle clock in the game data.
 */
#include "screens/live/ui_scene_home.h"

#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/hub/ui_scene_menu_button.h"
#include "screens/live/boosts/boosts.h"
#include "screens/live/end_of_day/stream_prompts.h"
#include "screens/live/gifts/bubble_gift.h"
#include "screens/live/invitation/invitation.h"
#include "screens/live/story/story_quest_card.h"
#include "screens/live/versus/versus_panel.h"
#include "screens/live/versus/versus_popups.h"
#include "screens/transitions/curtain.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight::inline vantora {
namespace {

// Shared by the versus and side quest timers, of which openLevelGates unlocks at most one per
// level.
constexpr float kInvitationSeconds = 100;
/// A fresh stream has its first versus battle or side quest this soon.
constexpr float kFirstInvitationSeconds = 6;
// A boost's first offer comes after the shorter wait; addBoostOffer's callback then swaps in the
// longer one.
constexpr float kFirstAutoTapSeconds = 30;
constexpr float kAutoTapSeconds = 120;
constexpr float kFirstX2IncomeSeconds = 45;
constexpr float kX2IncomeSeconds = 90;
constexpr float kGiftSecondsWithNoUpgrade = 60;
constexpr float kFirstGiftSeconds = 6;

/// Gifts come no closer together than this.
constexpr float kGiftSpacingSeconds = 5;
constexpr float kHighStamina = 0.9f;
constexpr float kHighStaminaGiftChance = 0.2f;
// More bubbles than this hold back the stamina gifts: with one up a second can still come, with
// two it cannot.
constexpr int kMostBubblesForHighStamina = 1;
constexpr int kAdBubbleEvery = 3;
constexpr float kBubbleStackStep = 250;
/// The bubbles glide out of the battle panel's way rather than jump.
constexpr float kBattleBubbleGlideSeconds = 0.35f;

constexpr float kLiveMinute = 60;
constexpr int kFirstBoostLevel = 3;

const ComponentType<UISceneHome> homeType;

GameData& data() {
    return *GameData::instance;
}

bool noPopup() {
    return !uiManager().hasPopup();
}

void cueSideQuest() {
    raise(EventPlayerNotifSideQuest{});
}

}  // namespace

void UISceneHome::fields(Fields& f) {
    f("poolBubbleGift", poolBubbleGift)("btnHome", btnHome)("btnFurniture", btnFurniture);
    f("btnAutoTap", btnAutoTap)("btnX2Income", btnX2Income)("uISceneHomePkHub", uISceneHomePkHub);
    f("poolQuestCard", poolQuestCard)("battleGiftPlaces", battleGiftPlaces);
}

void UISceneHome::initView() {
    Extends::freeAll(poolQuestCard);
    btnHome->AddListener([] { uiManager().showPopup<UIPopupPromptEndLive>(); });
    btnFurniture->myButton->AddListener([] { raise(EventPlayGame{Game::Main, PendingScene::UISceneFurniture, true}); });
    // The first bubble's laid-out position is the base of the stack outside battles, so the pool
    // must hold at least one bubble here.
    bubbleGiftStartPos = poolBubbleGift.front()->node().position;
    Extends::freeAll(poolBubbleGift);
    buildTimers();
    buildSlots();
}

TimeCount& UISceneHome::addTimeCount(float interval, TimeCount::UpdateCondition condition,
                                     std::function<void(TimeCount&)> onCountDown) {
    // Each timer has its own allocation, so the returned reference and the raw pointers kept by
    // buildTimers stay valid when the vector grows.
    TimeCount& timer = *timeCounts.emplace_back(std::make_unique<TimeCount>());
    timer.interval = interval;
    timer.updateCondition = std::move(condition);
    timer.onCoundDown = std::move(onCountDown);
    return timer;
}

void UISceneHome::buildTimers() {
    // No invitation is timed while one already shows on the panel or a battle runs. When the time
    // is up the timer parks, and the slot's popup callback later sets it back to zero to begin a
    // new round.
    pkCountDown = &addTimeCount(
        kInvitationSeconds,
        [this] { return !uISceneHomePkHub->hubInvitation->isActive() && data().pkSecondsRemaining <= 0; },
        [this](TimeCount& timer) {
            timer.park();
            pendingPopupPk.start();
        });
    // A round that ends within 5 seconds of another spawn, such as one from high stamina, gives no
    // gift. openLevelGates replaces the interval at each entry.
    giftCountDown = &addTimeCount(kGiftSecondsWithNoUpgrade, nullptr, [this](TimeCount&) {
        if (Time::now() - tSpawnGift >= kGiftSpacingSeconds) spawnBubbleGift();
    });
    // Parks like the versus timer, but it is EventSideQuestClose, not the opening popup, that sets
    // it back to zero.
    sideQuestCountDown = &addTimeCount(kInvitationSeconds, nullptr, [this](TimeCount& timer) {
        timer.park();
        pendingPopupSideQuest.start();
    });
    autoTapCountDown =
        &addBoostOffer(kFirstAutoTapSeconds, kAutoTapSeconds, &GameData::autoTapSecondsRemaining, pendingAutoTap);
    x2IncomeCountDown =
        &addBoostOffer(kFirstX2IncomeSeconds, kX2IncomeSeconds, &GameData::x2IncomeSecondsRemaining, pendingX2Income);
}

// The clock is a pointer to the GameData member with the boost's remaining seconds, so one
// function serves both boosts. The interval changes from `first` to `every` when the first round
// ends: auto tap waits 30 seconds, then 120 for each later round. The callback keeps a reference
// to the slot, so the slot must live as long as the timer; both belong to the scene.
TimeCount& UISceneHome::addBoostOffer(float first, float every, float GameData::*clock, PendingPopup& slot) {
    return addTimeCount(
        first, [clock] { return data().*clock <= 0; },
        [every, &slot](TimeCount& timer) {
            timer.interval = every;
            slot.start();
        });
}

// The slot's own condition is constantly false, so it is the boost timer's call to start() that
// sets it going. The button is turned on along with the popup, so it is there once the popup is
// dismissed.
template <class Offer>
void UISceneHome::offerBoost(PendingPopup& slot, Node& button) {
    slot.updateCondition = [] { return false; };
    slot.callbackSendEvent = cueSideQuest;
    slot.callbackShowPopup = [&button] {
        uiManager().showPopup<Offer>();
        button.setActive(true);
    };
}

void UISceneHome::buildSlots() {
    const auto never = [] { return false; };

    // This slot has a real condition and no timer behind it: full experience sets it going. Both
    // callbacks test again, because the experience may have changed by the time they run.
    pendingPopupLevelUp.updateCondition = [] { return data().userGroup.isReachedMaxExp(); };
    pendingPopupLevelUp.callbackSendEvent = [] {
        if (data().userGroup.isReachedMaxExp()) raise(EventPlayerNotifEndDay{});
    };
    pendingPopupLevelUp.callbackShowPopup = [this] {
        if (!data().userGroup.isReachedMaxExp()) return;
        // Puts back parked timers too, so that none carries its waiting time past the end of the
        // day.
        for (const auto& timer : timeCounts) timer->secondsElapsed = 0;
        uiManager().showPopup<UIViewCurtainTransistion>().showEndDay();
    };

    pendingPopupSideQuest.updateCondition = never;
    pendingPopupSideQuest.callbackSendEvent = [] {
        // The next mini game decides which cue plays; the popup callback asks for it again when it
        // opens.
        if (data().userGroup.nextMiniGame() == Game::AntSmasher) {
            raise(EventPlayerNotifAntSmasher{});
        } else {
            cueSideQuest();
        }
    };
    pendingPopupSideQuest.callbackShowPopup = [] {
        uiManager().showPopup<UIPopupComment>().setData(data().userGroup.nextMiniGame(), false);
    };

    offerBoost<UIPopupAutoTap>(pendingAutoTap, btnAutoTap->node());
    offerBoost<UIPopupX2Income>(pendingX2Income, btnX2Income->node());

    pendingPopupPk.updateCondition = never;
    pendingPopupPk.callbackSendEvent = cueSideQuest;
    pendingPopupPk.callbackShowPopup = [this] {
        pkCountDown->secondsElapsed = 0;
        uiManager().showPopup<UIPopupPk>();
    };
}

void UISceneHome::show() {
    UIScene::show();
    btnX2Income->setActive(false);
    Extends::freeAll(poolBubbleGift);
    // Drops whatever was pending from before, so that no stale popup opens on entry. The two boost
    // slots are not in this list and keep their state.
    for (PendingPopup* slot : {&pendingPopupSideQuest, &pendingPopupLevelUp, &pendingPopupPk}) slot->reset();
    showStoryCard();
    btnFurniture->setActive(false);
    if (!data().tutGroup.tutTap.value()) pointAtFirstTap();
    // Must run before liveStreamStarted is set below: the flag tells a fresh stream from a return,
    // and only a fresh one gets its first invitation early.
    openLevelGates(data().userGroup.level());
    data().liveStreamStarted = true;
}

void UISceneHome::showStoryCard() {
    Extends::freeAll(poolQuestCard);
    // With no next story quest the pool stays freed and no card shows.
    if (const ProgressData* row = data().progressGroup.getNextStoryQuest()) {
        Extends::obtain(poolQuestCard).setData(*row, true);
    }
}

// The hand is given a check on the tutorial flag, so recording the first tap is enough to dismiss
// it.
void UISceneHome::pointAtFirstTap() {
    UITutorialHand& hand = softTutorial().showTutAt(Vec2{0});
    hand.count = 0;
    hand.actionCheckHide = [] { return data().tutGroup.tutTap.value(); };
}

// Level 1 has no invitations. From then on even levels time versus battles and odd ones side
// quests: level 2 gets battles, level 3 side quests and, for the first time, the boosts.
void UISceneHome::openLevelGates(int level) {
    const bool invitations = level > 1;
    pkCountDown->isUnlocked = invitations && level % 2 == 0;
    sideQuestCountDown->isUnlocked = invitations && level % 2 == 1;
    if (invitations && !data().liveStreamStarted) {
        // Starting at 94 of 100 seconds leaves 6 to wait. On a return to a running stream both
        // timers keep the time they had.
        pkCountDown->secondsElapsed = kInvitationSeconds - kFirstInvitationSeconds;
        sideQuestCountDown->secondsElapsed = kInvitationSeconds - kFirstInvitationSeconds;
    }

    // Worked out at each entry, so that a donation upgrade bought since counts at once.
    const float donation = data().userGroup.upgradeGroup.getValue(UpgradeItem::UpgradeDonate);
    // A donation value of 0.25 gives 45 seconds between gifts, and starting at 39 leaves 6 to the
    // first one. This head start is given at every entry, not just on a fresh stream.
    giftCountDown->interval = (1 - donation) * kGiftSecondsWithNoUpgrade;
    giftCountDown->isUnlocked = true;
    giftCountDown->secondsElapsed = giftCountDown->interval - kFirstGiftSeconds;

    const bool boosts = level >= kFirstBoostLevel;
    autoTapCountDown->isUnlocked = boosts;
    x2IncomeCountDown->isUnlocked = boosts;
    btnAutoTap->setActive(boosts);
    btnX2Income->setActive(boosts);
}

void UISceneHome::onViewEnable() {
    subscribe<EventSideQuestClose>([this] { sideQuestCountDown->secondsElapsed = 0; });
    subscribe<EventCurrencyChange>([this](EventCurrencyChange change) {
        if (change.type == Currency::Type::Diamond) audioManager().playSfx("Diamond_receive");
        // Furniture is priced in money, so a change in another currency cannot alter its
        // notification.
        if (change.type != Currency::Type::Money) return;
        audioManager().playSfx("Money_receive");
        updateNotification();
    });
    subscribe<EventActiveAutoTap>([this] { btnAutoTap->setActive(true); });
    subscribe<EventActiveX2Income>([this] { btnX2Income->setActive(true); });
    // A guest comes on stage and goes: the bubbles already up move to the places of the stage as it is now.
    subscribe<EventJoinPk>([this] { moveBubbleGifts(); });
    subscribe<EventEndPk>([this] { moveBubbleGifts(); });
}

// Outside a battle place 0 is the start position and place 2 lies 500 above it. In a battle,
// places past the last node stack up from that node: with three nodes, place 4 uses node 2 and
// adds 2 × 250 = 500. Without battle nodes the ordinary stack serves in battles too.
Vec2 UISceneHome::giftPlace(const UISceneHomeBtnBubbleGift& gift) const {
    const Vec2 stackStep{0, kBubbleStackStep};
    if (data().pkSecondsRemaining <= 0 || battleGiftPlaces.empty()) {
        return bubbleGiftStartPos + stackStep * static_cast<float>(gift.place);
    }
    const int last = static_cast<int>(battleGiftPlaces.size()) - 1;
    const Node& place = *battleGiftPlaces[std::min(gift.place, last)];
    // The places have anchors of their own, so that each keeps to its side of the stage on any screen.
    const Node& node = gift.node();
    const Node& parent = *node.parent();
    // Takes both world positions into the parent's space and adds their difference to the bubble's
    // own position, which gives an anchored position even though the two nodes have different
    // anchors.
    const Vec2 over = node.position + parent.toLocal(place.worldPosition()) - parent.toLocal(node.worldPosition());
    return over + stackStep * static_cast<float>(std::max(gift.place - last, 0));
}

// giftPlace reads the battle clock, so the events that lead here must be raised after that clock
// has changed. The old tween is stopped first, or two would pull the bubble to different places.
void UISceneHome::moveBubbleGifts() {
    for (const auto& bubble : poolBubbleGift) {
        if (!bubble->isActive()) continue;
        Node& node = bubble->node();
        node.killTweens();
        node.moveTo(giftPlace(*bubble), kBattleBubbleGlideSeconds).ease(Ease::InOutSine);
    }
}

void UISceneHome::update() {
    const float dt = Time::delta();
    // Comes first, so that a popup opened here already holds back the timers and the game data in
    // this same frame.
    checkPopUp();
    if (noPopup()) {
        for (const auto& timer : timeCounts) timer->update(dt);
        countLiveMinutes(dt);
        data().update();
    }
    // Stands outside the popup test, so stamina gifts can also float up while a popup is open.
    spawnGiftOnHighStamina();
}

void UISceneHome::checkPopUp() {
    if (!noPopup()) return;
    // Returning here keeps the slots from advancing until the pot is claimed, since the claim is
    // what sets it to zero.
    if (data().pkSecondsRemaining <= 0 && data().tempPkMoneyReward > 0) {
        uiManager().showPopup<UIPopupPkReward>();
        return;
    }
    const float dt = Time::delta();
    for (PendingPopup* slot :
         {&pendingPopupLevelUp, &pendingPopupSideQuest, &pendingAutoTap, &pendingX2Income, &pendingPopupPk}) {
        // The first slot to return true ends the round; those after it do not advance in this
        // frame, which keeps two popups from opening at once.
        if (slot->update(dt)) return;
    }
}

void UISceneHome::countLiveMinutes(float dt) {
    livestreamDurationQuestCounting += dt;
    if (livestreamDurationQuestCounting < kLiveMinute) return;
    // Takes off one minute instead of clearing, so the excess is kept: 60.02 leaves 0.02 for the
    // next minute.
    livestreamDurationQuestCounting -= kLiveMinute;
    data().increase(IDs::QUEST_LIVE_X_MINUTES, 1);
}

void UISceneHome::spawnGiftOnHighStamina() {
    if (data().staminaGroup.progress() < kHighStamina || Time::now() - tSpawnGift < kGiftSpacingSeconds) return;
    const auto shown = std::ranges::count_if(poolBubbleGift, [](const auto& bubble) { return bubble->isActive(); });
    // The chance is drawn anew each frame, so once the other conditions hold a gift follows within
    // a few frames. It is the 5-second spacing that really paces these gifts.
    if (shown > kMostBubblesForHighStamina || Random::number() > kHighStaminaGiftChance) return;
    spawnBubbleGift().setAdItem(data().tutGroup.tutBubbleGift.value());
}

UISceneHomeBtnBubbleGift& UISceneHome::spawnBubbleGift() {
    tSpawnGift = Time::now();
    // Worked out before a bubble is taken from the pool, so that the place it had in an earlier
    // use cannot count as occupied. giftPlace below needs the new place already stored.
    const int place = lowestFreeGiftPlace();
    UISceneHomeBtnBubbleGift& bubble = Extends::obtain(poolBubbleGift);
    bubble.place = place;
    bubble.spawn();
    if (++bubleGiftShowCount % kAdBubbleEvery == 0) bubble.setAdItem(data().tutGroup.tutBubbleGift.value());
    // A bubble back from the pool may still be gliding from its last stream.
    bubble.node().killTweens();
    bubble.node().position = giftPlace(bubble);
    return bubble;
}

// With places 0 and 2 taken this returns 1, and with no bubble up it returns 0.
int UISceneHome::lowestFreeGiftPlace() const {
    // A gift claimed or gone from below leaves a gap, which the next one fills.
    int place = 0;
    while (std::ranges::any_of(poolBubbleGift,
                               [place](const auto& bubble) { return bubble->isActive() && bubble->place == place; })) {
        ++place;
    }
    return place;
}

void UISceneHome::updateNotification() {
    if (!btnFurniture->isUnlocked() || !btnFurniture->myButton->viewNotif) return;
    const ProgressData* row = data().progressGroup.getNextFurnitureQuest();
    // A null row, when no furniture quest is next, turns the notification off.
    btnFurniture->myButton->viewNotif->setActive(
        row && data().currency.canPurchase(Currency(Currency::Type::Money, row->SpendCash)));
}

}  // namespace ringlight::inline vantora
