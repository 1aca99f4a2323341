// The root of the player's state: all that is saved, and the clocks of the running stream.
#pragma once

#include "engine/core/object.h"
#include "framework/data/timer.h"
#include "game/economy/formulas.h"
#include "game/economy/stamina.h"
#include "game/state/currency.h"
#include "game/state/packs.h"
#include "game/state/progress_group.h"
#include "game/state/tut_group.h"
#include "game/state/user_group.h"

namespace ringlight {

class GameData {
public:
    /// The preference that holds the whole save.
    static constexpr std::string_view kSaveName = "g";

private:
    // First, because the groups below are built inside them.
    DataSaver saver_{std::string(kSaveName)};

public:
    static std::unique_ptr<GameData> instance;

    /// Builds the state and loads the save into it. The tables must be loaded first.
    static void create(bool force);

    void load();
    const DataSaver& saver() const { return saver_; }
    /// Stores everything that has changed.
    void save() { dataGroup.saveAndCommit(); }

    /// Starts the next 24 hours: the calendar moves on and the daily quests start again.
    void onNewDay();
    /// Allows the ads that the player's level and packs allow.
    void checkAdVisible();
    /// Counts an event towards the daily quests.
    void increase(int questType, int amount, int targetId = QuestF::kAnyTarget);

    // The stream; see economy/stream.cpp.

    /// Starts a stream day, and asks for the live screen.
    void startLiveStream();
    /// The economy's tick, for each frame in which the live screen shows with no popup.
    void update();
    /// All that one tap earns: stamina, and a roll for a diamond. True when the diamond was won, and has been paid.
    bool tap();
    void joinPk();
    /// Also leaves its passive part in `moneyIncomePerSecondNonTap`.
    int moneyIncomePerSecond();

    FunData dataGroup{0};
    UserGroup& userGroup = dataGroup.add<UserGroup>(0);
    Currency& currency = dataGroup.add<Currency>(1);
    ProgressGroup& progressGroup = dataGroup.add<ProgressGroup>(2);
    FurnitureGroup& furnitureGroup = dataGroup.add<FurnitureGroup>(3);
    TutGroup& tutGroup = dataGroup.add<TutGroup>(4);
    TimerF& newDayCD = dataGroup.add<TimerF>(5);
    IapGroup& iapGroup = dataGroup.add<IapGroup>(6);

    // Nothing from here on is saved. A boost or a versus battle is on while its clock is above 0.
    StaminaGroup staminaGroup;
    ViewEntity viewEntity;
    float autoTapSecondsRemaining = 0;
    float x2IncomeSecondsRemaining = 0;
    float pkSecondsRemaining = 0;
    /// The income of the current battle, until its reward is claimed.
    float tempPkMoneyReward = 0;
    ColabChar colabChar = ColabChar::Ferosk;
    /// How much of the current income second has gone.
    float secondsElapsed = 0;
    int moneyIncomePerSecondNonTap = 0;
    /// False from `startLiveStream` until the live screen has shown.
    bool liveStreamStarted = false;
    bool isPauseUpdate = false;

private:
    GameData();

    void listenForBoosts();
    void payIncomeSecond();

    Object listener_;
};

}  // namespace ringlight
