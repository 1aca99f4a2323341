/*
 * Draws the daily calendar and the daily quests in two tabs, with a dot on each tab that has
 * something to claim. The items draw themselves from GameData's daily groups, claim through those
 * groups, redraw, and then raise events on which the popup refreshes the dots. Each view also
 * compares what it shows with its group in update, and refills its pool when it finds a
 * difference.
 */
#include "screens/tasks/ui_popup_task.h"

#include "framework/audio/audio_manager.h"
#include "framework/util/extends.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight::inline vantora {
namespace {

constexpr Vec2 kTabSelectedSize{210, 165};
constexpr Vec2 kTabNormalSize{175, 165};
// The last day has a fixed item of its own, so the pool covers one day fewer.
constexpr int kNormalDays = DailyRewardGroup::kDays - 1;
constexpr std::string_view kClaimSound = "Star_score";

const ComponentType<UIPopupTaskButtonTab, DailyRewardItem, UIPopupTaskViewDailyReward, DailyTaskItem,
                    UIPopupTaskViewDailyTask, UIPopupTask>
    taskTypes;

DailyRewardGroup& calendar() {
    return GameData::instance->userGroup.dailyRewardGroup;
}

DailyQuestGroup& quests() {
    return GameData::instance->userGroup.dailyQuestGroup;
}

std::string format(const std::string& pattern, int value) {
    std::string text = pattern;
    // Only the first {0} is filled in, and a pattern without it comes back unchanged: "Win {0}
    // games" with 3 gives "Win 3 games".
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

int atTier(const std::vector<int>& byTier, int tier) {
    if (byTier.empty()) return 0;
    // Tiers outside the list use its nearest end: of 10, 20 and 30, tier 5 gives 30 and tier -1
    // gives 10.
    return byTier[static_cast<std::size_t>(std::clamp(tier, 0, static_cast<int>(byTier.size()) - 1))];
}

}  // namespace

void UIPopupTaskButtonTab::fields(Fields& f) {
    f("myButton", myButton)("notif", notif)("imgFrame", imgFrame);
    f("sTabSelected", sTabSelected)("sTabNormal", sTabNormal);
}

void UIPopupTaskButtonTab::setSelected(bool selected) {
    imgFrame->setSprite(selected ? sTabSelected : sTabNormal);
    node().setSize(selected ? kTabSelectedSize : kTabNormalSize);
}

void DailyRewardItem::fields(Fields& f) {
    f("textTitle", textTitle)("textValue", textValue)("imgFrame", imgFrame);
    f("viewReward", viewReward)("viewClaimed", viewClaimed)("viewCurrent", viewCurrent);
    f("viewRewardMoney", viewRewardMoney)("viewRewardDiamond", viewRewardDiamond)("myButton", myButton);
    f("spriteFrameNormal", spriteFrameNormal)("spriteFrameCurrent", spriteFrameCurrent);
    f("spriteFrameClaimed", spriteFrameClaimed);
}

void DailyRewardItem::awake() {
    myButton->AddListener([this] { claim(); });
}

void DailyRewardItem::setData(int dayIdx) {
    const int today = calendar().currentRewardIdx.value();
    const bool todayClaimed = calendar().isRewardClaimed.value();
    const Currency reward = DailyRewardGroup::getReward(dayIdx);

    myDayIdx = dayIdx;
    textTitle->setWrittenText("Day " + std::to_string(dayIdx + 1));
    imgFrame->color = colors::kWhite;
    imgFrame->setSprite(spriteFrameNormal);

    // With today at index 3, days 0 to 2 count as claimed, day 3 does so once todayClaimed is set,
    // and day 4 goes on to show its reward.
    if (dayIdx < today || (dayIdx == today && todayClaimed)) {
        viewClaimed->setActive(true);
        viewReward->setActive(false);
        imgFrame->setSprite(spriteFrameClaimed);
        return;
    }
    viewCurrent->setActive(dayIdx == today);
    viewClaimed->setActive(false);
    viewReward->setActive(true);
    if (dayIdx == today) imgFrame->setSprite(spriteFrameCurrent);
    const std::int64_t money = reward.get(Currency::Type::Money);
    viewRewardMoney->setActive(money > 0);
    // One icon is shown, and money wins if a reward holds both; the text below follows the same
    // test.
    viewRewardDiamond->setActive(money <= 0);
    textValue->setText("x " + Extends::toKMB(money > 0 ? money : reward.get(Currency::Type::Diamond)));
}

void DailyRewardItem::claim() {
    // The button is connected on items of past and future days too, so the press is checked
    // against the current day here.
    if (myDayIdx != calendar().currentRewardIdx.value()) return;
    audioManager().playSfx(kClaimSound);
    // Nothing else commits a calendar claim soon enough to outlast a crash.
    if (calendar().claim()) GameData::instance->save();
    // Redrawn and announced only after the claim, because this item and the popup's dot read the
    // calendar anew.
    setData(myDayIdx);
    raise(EventDailyRewardClaimed{});
    raise(EventRefreshMainNotif{});
}

void UIPopupTaskViewDailyReward::refill() {
    Extends::freeAll(poolItemNormal);
    for (int day = 0; day < kNormalDays; ++day) Extends::obtain(poolItemNormal).setData(day);
    itemSpecial->setData(kNormalDays);
    // Remembers what was drawn. update compares the same pair, so a new day or a claim made
    // elsewhere redraws the calendar.
    shownDay = {calendar().currentRewardIdx.value(), calendar().isRewardClaimed.value()};
}

void UIPopupTaskViewDailyReward::update() {
    if (shownDay != std::pair{calendar().currentRewardIdx.value(), calendar().isRewardClaimed.value()}) refill();
}

void DailyTaskItem::fields(Fields& f) {
    f("textReward", textReward)("textQuestName", textQuestName)("textProgress", textProgress);
    f("transRewardMoney", transRewardMoney)("transRewardDiamond", transRewardDiamond)("rtProgress", rtProgress);
    f("btnGo", btnGo)("btnClaim", btnClaim)("btnClaimed", btnClaimed);
}

void DailyTaskItem::setData(MyQuest& quest) {
    // Keeps the address for claim to use later, so the quest must not move while the row shows it.
    myQuest = &quest;
    btnClaim->AddListener([this] { claim(); });
    btnGo->AddListener([] { uiManager().back(); });

    const QuestData& data = *quest.data;
    textQuestName->setWrittenText(data.Des.empty() ? "" : format(data.Des.front(), quest.handler.targetValue));
    // The filled list decides the currency: any money tier means money, and diamonds are used only
    // without one. questIdx then picks the tier.
    const bool paysMoney = !data.MoneyReward.empty();
    transRewardMoney->setActive(paysMoney);
    transRewardDiamond->setActive(!paysMoney);
    textReward->setText(std::to_string(atTier(paysMoney ? data.MoneyReward : data.DiamondReward, quest.questIdx)));

    textProgress->setText(quest.handler.progressText());
    rtProgress->setFill(quest.handler.progress());

    const bool complete = quest.handler.isComplete();
    // The three conditions exclude each other, so exactly one button shows: go until the quest is
    // complete, then claim, then claimed.
    btnGo->setActive(!complete);
    btnClaimed->setActive(complete && quest.isClaimed());
    btnClaim->setActive(complete && !quest.isClaimed());
}

void DailyTaskItem::claim() {
    if (!isClaimable()) return;
    audioManager().playSfx(kClaimSound);
    quests().claim(*myQuest);
    setData(*myQuest);
    raise(EventDailyTaskClaimed{});
    raise(EventRefreshMainNotif{});
}

void UIPopupTaskViewDailyTask::refill() {
    Extends::freeAll(poolItems);
    std::vector<DailyTaskItem*> rows;
    for (int slot = 0; slot < quests().totalQuest(); ++slot) {
        DailyTaskItem& row = Extends::obtain(poolItems);
        row.setData(quests().getQuestByIndex(slot));
        // Rows come back from the pool in whatever order the last filling left them.
        row.node().bringToFront();
        rows.push_back(&row);
    }
    // Each claimable row goes first in turn, so the last of them leads; claimed ones go last, in slot order.
    for (DailyTaskItem* row : rows) {
        // With slots A, B, C, D, where B and D are claimable and A is claimed, this pass gives D,
        // B, A, C and the next one D, B, C, A.
        if (row->isClaimable()) row->node().setSiblingIndex(0);
    }
    for (DailyTaskItem* row : rows) {
        if (row->isClaimed()) row->node().bringToFront();
    }
}

void UIPopupTaskViewDailyTask::update() {
    int slot = 0;
    for (const Ref<DailyTaskItem>& row : poolItems) {
        // Inactive rows of the pool are passed over without using up a slot, so the active ones
        // are matched to the quests in pool order.
        if (!Extends::isActive(row)) continue;
        if (slot >= quests().totalQuest() || row->quest() != &quests().getQuestByIndex(slot)) {
            refill();
            // refill frees and reuses the very rows being walked here, so the loop must end at
            // once.
            return;
        }
        ++slot;
    }
}

void UIPopupTask::fields(Fields& f) {
    UISlideInPopup::fields(f);
    f("btnBack", btnBack)("btnTabDailyReward", btnTabDailyReward)("btnTabDailyTask", btnTabDailyTask);
    f("dailyRewardView", dailyRewardView)("dailyTaskView", dailyTaskView);
}

void UIPopupTask::initView() {
    btnBack->AddListener([this] { back(); });
    btnTabDailyReward->myButton->AddListener([this] { showView(Tab::DailyReward); });
    btnTabDailyTask->myButton->AddListener([this] { showView(Tab::DailyQuest); });
    // A claim event updates only its own tab's dot, while showView refreshes both.
    subscribe<EventDailyRewardClaimed>(
        [this] { btnTabDailyReward->notif->setActive(calendar().hasClaimableReward()); });
    subscribe<EventDailyTaskClaimed>([this] { btnTabDailyTask->notif->setActive(quests().hasClaimableQuest()); });
}

void UIPopupTask::refreshDots() {
    btnTabDailyReward->notif->setActive(calendar().hasClaimableReward());
    btnTabDailyTask->notif->setActive(quests().hasClaimableQuest());
}

void UIPopupTask::showView(Tab tab) {
    // Both views and both tabs go off first, so the change does not depend on which one was shown
    // before.
    dailyRewardView->setActive(false);
    dailyTaskView->setActive(false);
    btnTabDailyReward->setSelected(false);
    btnTabDailyTask->setSelected(false);
    refreshDots();
    if (tab == Tab::DailyQuest) {
        dailyTaskView->setActive(true);
        btnTabDailyTask->setSelected(true);
    } else if (tab == Tab::DailyReward) {
        dailyRewardView->setActive(true);
        btnTabDailyReward->setSelected(true);
    }
}

}  // namespace ringlight::inline vantora
