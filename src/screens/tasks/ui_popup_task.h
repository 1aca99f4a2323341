// The hub's task popup: a calendar with a reward for each day of the week, and the day's quests.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "game/daily/daily_quests.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupTaskButtonTab : public Component {
public:
    Ref<MyButton> myButton;
    Ref<Node> notif;

    void setSelected(bool selected);

    void fields(Fields& f) override;

private:
    Ref<Image> imgFrame;
    const Sprite* sTabSelected = nullptr;
    const Sprite* sTabNormal = nullptr;
};

/// One day of the calendar. Only today's can be tapped.
class DailyRewardItem : public Component {
public:
    void setData(int dayIdx);

    void fields(Fields& f) override;

private:
    void awake() override;
    void claim();

    Ref<Label> textTitle, textValue;
    Ref<Image> imgFrame;
    Ref<Node> viewReward, viewClaimed, viewCurrent, viewRewardMoney, viewRewardDiamond;
    Ref<MyButton> myButton;
    const Sprite* spriteFrameNormal = nullptr;
    const Sprite* spriteFrameCurrent = nullptr;
    const Sprite* spriteFrameClaimed = nullptr;
    int myDayIdx = 0;
};

/// Refills on every showing, and again when a new day has begun while it is open.
class UIPopupTaskViewDailyReward : public Component {
public:
    void fields(Fields& f) override { f("poolItemNormal", poolItemNormal)("itemSpecial", itemSpecial); }

private:
    void onEnable() override { refill(); }
    void update() override;
    void refill();

    Pool<DailyRewardItem> poolItemNormal;
    Ref<DailyRewardItem> itemSpecial;
    /// The calendar as it was filled: today's index, and whether it was taken.
    std::pair<int, bool> shownDay{-1, false};
};

/// One quest slot: what to do, how far along, its reward, and Go, Claim or a tick.
class DailyTaskItem : public Component {
public:
    void setData(MyQuest& quest);
    bool isClaimable() const { return myQuest && myQuest->isClaimable(); }
    bool isClaimed() const { return myQuest && myQuest->handler.isComplete() && myQuest->isClaimed(); }
    const MyQuest* quest() const { return myQuest; }

    void fields(Fields& f) override;

private:
    void claim();

    Ref<Label> textReward, textQuestName, textProgress;
    Ref<Node> transRewardMoney, transRewardDiamond;
    Ref<Image> rtProgress;
    Ref<MyButton> btnGo, btnClaim, btnClaimed;
    MyQuest* myQuest = nullptr;
};

class UIPopupTaskViewDailyTask : public Component {
public:
    void fields(Fields& f) override { f("poolItems", poolItems); }

private:
    void onEnable() override { refill(); }
    /// A new day replaces the quests; the rows then follow the new ones.
    void update() override;
    void refill();

    Pool<DailyTaskItem> poolItems;
};

class UIPopupTask : public UISlideInPopup {
public:
    enum class Tab { DailyReward, DailyQuest };

    void showView(Tab tab);

    void fields(Fields& f) override;

private:
    void initView() override;
    void refreshDots();

    Ref<MyButton> btnBack;
    Ref<UIPopupTaskButtonTab> btnTabDailyReward, btnTabDailyTask;
    Ref<UIPopupTaskViewDailyReward> dailyRewardView;
    Ref<UIPopupTaskViewDailyTask> dailyTaskView;
};

}  // namespace ringlight::inline vantora
