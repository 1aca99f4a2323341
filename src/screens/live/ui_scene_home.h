// The live stream: it runs the stream's economy while nothing covers it, times the interruptions (versus battles,
// side quests, boost offers, the end of the day) and lets gifts float up.
#pragma once

#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "framework/views/ui_view.h"
#include "screens/live/stream_clocks.h"

namespace ringlight {
class GameData;
class UISceneMenuButton;
}  // namespace ringlight

namespace ringlight::inline vantora {

class UISceneHomeBtnBubbleGift;
class UIButtonAutoTap;
class UIButtonX2Income;
class UISceneHomePkHub;
class UIProgressStoryQuestCard;

class UISceneHome : public UIScene {
public:
    /// Each entry to the stream, fresh or back from a side quest.
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void onViewEnable() override;
    void onViewDisable() override { unsubscribeAll(); }
    void update() override;

    void buildTimers();
    void buildSlots();
    void openLevelGates(int level);
    void showStoryCard();
    void pointAtFirstTap();

    /// The scheduler: a finished battle's reward first, then the slots in order of priority.
    void checkPopUp();
    void countLiveMinutes(float dt);
    /// Where a gift of its place floats now, as its anchored position.
    Vec2 giftPlace(const UISceneHomeBtnBubbleGift& gift) const;
    void moveBubbleGifts();
    void spawnGiftOnHighStamina();
    UISceneHomeBtnBubbleGift& spawnBubbleGift();
    int lowestFreeGiftPlace() const;
    TimeCount& addTimeCount(float interval, TimeCount::UpdateCondition condition,
                            std::function<void(TimeCount&)> onCountDown);
    /// Counts only while its boost is off.
    TimeCount& addBoostOffer(float first, float every, float GameData::*clock, PendingPopup& slot);
    template <class Offer>
    void offerBoost(PendingPopup& slot, Node& button);
    void updateNotification();

    Pool<UISceneHomeBtnBubbleGift> poolBubbleGift;
    Ref<MyButton> btnHome;
    Ref<UISceneMenuButton> btnFurniture;
    Ref<UIButtonAutoTap> btnAutoTap;
    Ref<UIButtonX2Income> btnX2Income;
    Ref<UISceneHomePkHub> uISceneHomePkHub;
    Pool<UIProgressStoryQuestCard> poolQuestCard;
    /// Where gifts float during a battle, lowest first, out of both streamers' reach; any more stack up from the
    /// last.
    std::vector<Ref<Node>> battleGiftPlaces;

    TimeCount* pkCountDown = nullptr;
    TimeCount* giftCountDown = nullptr;
    TimeCount* sideQuestCountDown = nullptr;
    TimeCount* autoTapCountDown = nullptr;
    TimeCount* x2IncomeCountDown = nullptr;
    PendingPopup pendingPopupSideQuest, pendingPopupLevelUp, pendingAutoTap, pendingX2Income, pendingPopupPk;

    /// Popup-free time not yet counted as a live minute.
    float livestreamDurationQuestCounting = 0;
    /// Since the screen was built; every third is an ad bubble once the player has claimed a plain one.
    int bubleGiftShowCount = 0;
    Vec2 bubbleGiftStartPos{0};
    /// In the order in which they step.
    std::vector<std::unique_ptr<TimeCount>> timeCounts;
    /// Game time of the last spawn.
    double tSpawnGift = TimeCount::kParked;
};

}  // namespace ringlight::inline vantora
