/*
 * Runs the hub. `initView` wires the buttons, and each `show` then locks or opens them by level,
 * may open one popup and sets the dots. The locks must come before the dots, because `setDot`
 * passes over a button that is locked. Between showings, `EventRefreshMainNotif` sets the dots
 * again without touching the locks.
 */
#include "screens/hub/ui_scene_menu.h"

#include "game/game_events.h"
#include "game/state/game_data.h"
#include "screens/furniture/ui_scene_furniture.h"
#include "screens/rewards/ui_popup_sub_reward.h"
#include "screens/settings/ui_popup_rate_us.h"
#include "screens/shop/ui_scene_shop.h"
#include "screens/tasks/ui_popup_task.h"
#include "screens/tutorial/highlight_tutorial.h"
#include "screens/upgrades/ui_popup_upgrade.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight {
namespace {

constexpr int kShopLevel = 4;
constexpr int kUpgradeLevel = 4;
constexpr int kTaskLevel = 2;
constexpr int kFurnitureLevel = 2;
constexpr int kRateUsLevel = 2;
// Compared with `showCount`, which is raised at the start of `show`: the first showing has 1 and
// is passed over, the second has 2 and qualifies.
constexpr int kRateUsFromShowing = 2;

const ComponentType<UISceneMenu> menuType;

std::string levelText() {
    return std::to_string(GameData::instance->userGroup.level());
}

void setDot(UISceneMenuButton& button, bool shown) {
    // The dot of a locked button is left as it is, not switched off.
    if (button.isUnlocked() && button.myButton->viewNotif) button.myButton->viewNotif->setActive(shown);
}

bool canBuyFurniture() {
    const ProgressData* quest = GameData::instance->progressGroup.getNextFurnitureQuest();
    // With no quest left there is nothing to buy, and the answer is false.
    return quest && GameData::instance->currency.canPurchase({Currency::Type::Money, quest->SpendCash});
}

bool canBuyUpgrade() {
    const GameData& data = *GameData::instance;
    const std::int64_t diamonds = data.currency.get(Currency::Type::Diamond);
    const UpgradeGroup& upgrades = data.userGroup.upgradeGroup;
    for (int i = 0; i < upgrades.childCount(); ++i) {
        // One affordable upgrade is enough, and an exact match counts: with 50 diamonds and prices
        // of 80 and 50 the answer is true.
        if (upgrades.getByIndex<UpgradeGroupItem>(i).price() <= diamonds) return true;
    }
    return false;
}

}  // namespace

void UISceneMenu::fields(Fields& f) {
    f("btnMergeMakeup", btnMergeMakeup)("btnStartLiveStream", btnStartLiveStream)("btnWadrobe", btnWadrobe);
    f("btnFurniture", btnFurniture)("btnTask", btnTask)("btnUpgrade", btnUpgrade)("btnShop", btnShop);
}

void UISceneMenu::initView() {
    btnMergeMakeup->AddListener([] {
        raise(EventPlayGame{Game::MergeMakeup});
        FirebaseTracking::logEvent("play_dress_up_from_home", {{"level", levelText()}});
    });
    btnStartLiveStream->AddListener([] {
        // Closes an open tutorial before the stream starts.
        UIPopupTutorial::closeIfActive();
        FirebaseTracking::logEvent("play_live_from_home", {{"level", levelText()}});
        GameData::instance->startLiveStream();
    });
    btnWadrobe->AddListener([] { raise(EventPlayGame{Game::Equip}); });
    btnFurniture->myButton->AddListener([] {
        raise(EventStreamerVisible{false});
        // Passed even though false is the initial value, since a true from a visit during a stream
        // would remain if the same scene object is shown again.
        uiManager().setScene<UISceneFurniture>().setBackToLive(false);
    });
    btnTask->myButton->AddListener([] { uiManager().showPopup<UIPopupTask>().showView(UIPopupTask::Tab::DailyQuest); });
    btnUpgrade->myButton->AddListener([] { uiManager().showPopup<UIPopupUpgrade>(); });
    btnShop->myButton->AddListener([] {
        // Set before the event is raised, because `refreshNotif` reads this flag to decide on the
        // shop's dot.
        GameData::instance->tutGroup.tutShop.setValue(true);
        raise(EventRefreshMainNotif{});
        uiManager().showPopup<UISceneShop>();
    });
    subscribe<EventRefreshMainNotif>([this] { refreshNotif(); });
}

void UISceneMenu::show() {
    // Must come before `showPopupOnShow`, which reads the count.
    ++showCount;
    lockByLevel();
    // The shop stays out of reach.
    btnShop->setActive(false);
    showPopupOnShow();
    refreshNotif();
}

void UISceneMenu::lockByLevel() {
    // Everything is locked first and then opened where the level allows. The shop has no matching
    // line below, so it stays locked.
    btnShop->setLocked(kShopLevel);
    btnUpgrade->setLocked(kUpgradeLevel);
    btnTask->setLocked(kTaskLevel);
    btnFurniture->setLocked(kFurnitureLevel);

    const GameData& data = *GameData::instance;
    const int level = data.userGroup.level();
    // The tutorial flag opens this button ahead of its level: at level 1 with the flag set,
    // furniture is open while tasks are still locked.
    if (level >= kFurnitureLevel || data.tutGroup.tutFurniture.value()) btnFurniture->setUnlocked("FURNITURE");
    if (level >= kTaskLevel) btnTask->setUnlocked("TASK");
    if (level >= kUpgradeLevel) btnUpgrade->setUnlocked("UPGRADE");
}

void UISceneMenu::showPopupOnShow() {
    GameData& data = *GameData::instance;
    // The flag follows new subscribers, but a save that was just loaded has not set it yet.
    data.currency.checkClaimableSubReward();
    // At most one popup opens for each showing, and the reward goes first. If a reward is waiting
    // on the second showing, `showRateUs` stays false and the rating can still come on the third.
    if (data.currency.hasClaimableSubReward) {
        uiManager().showPopup<UIPopupSubReward>();
    } else if (data.userGroup.level() >= kRateUsLevel && !data.tutGroup.tutRate.value() && !showRateUs &&
               showCount >= kRateUsFromShowing) {
        // Set as the popup opens, so a player who closes it without rating is not asked again by
        // this object.
        showRateUs = true;
        uiManager().showPopup<UIPopupRateUs>();
    }
}

void UISceneMenu::refreshNotif() {
    const GameData& data = *GameData::instance;
    setDot(*btnFurniture, canBuyFurniture());
    setDot(*btnTask,
           data.userGroup.dailyRewardGroup.hasClaimableReward() || data.userGroup.dailyQuestGroup.hasClaimableQuest());
    setDot(*btnUpgrade, canBuyUpgrade());
    // Two reasons share this dot: today's offer is unclaimed, or the shop has not been opened yet.
    // Opening the shop removes the second one only.
    setDot(*btnShop, !data.userGroup.todayOfferClaimed.value() || !data.tutGroup.tutShop.value());
}

}  // namespace ringlight
