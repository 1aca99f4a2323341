// The player's own progress: level, chapter, boards, outfit, dailies, upgrades and the rotation of side quests.
#pragma once

#include "game/daily/daily_quests.h"
#include "game/daily/daily_reward.h"
#include "game/modes.h"
#include "game/state/furniture.h"
#include "game/state/merge_game_group.h"
#include "game/state/outfit.h"
#include "game/state/upgrades.h"

namespace ringlight {

class UserGroup : public FunData {
public:
    using FunData::FunData;

    void load() override;

    int level() const { return levelData.value(); }
    void setLevel(int newLevel);
    /// The stream day is over.
    bool isReachedMaxExp() const;

    // Neither of these commits.
    void levelUp();
    /// Moves house, and asks for the scene that tells of it.
    void nextChapter();

    void onNewDay();

    /// The game of the next side-quest invitation. It stays the same until an odd level is left.
    Game nextMiniGame();

    /// The first milestone reached and not yet claimed, or null.
    const SubReward* getClaimableSubReward() const;
    int subClaimLevelValue() const { return subClaimLevel.value(); }
    void setSubClaimLevelValue(int tier) { subClaimLevel.setValue(tier); }

    intF& levelData = add<intF>(0);
    RoomEntity& currentRoom = add<RoomEntity>(1);
    MergeGameGroup& mergeGameGroup = add<MergeGameGroup>(2);
    floatF& bonusFromMiniGamePassive = add<floatF>(3);
    floatF& bonusFromMergeGameClick = add<floatF>(4);
    MainCharData& mainCharData = add<MainCharData>(5);
    intF& chapter = add<intF>(6, 1);
    /// Earned since the last level-up.
    int64F& totalMoneyThisLevel = add<int64F>(7);
    /// The subscribers that she had at the last level-up.
    int64F& totalSubThisLevel = add<int64F>(8);
    DailyRewardGroup& dailyRewardGroup = add<DailyRewardGroup>(9);
    DailyQuestGroup& dailyQuestGroup = add<DailyQuestGroup>(10);
    UpgradeGroup& upgradeGroup = add<UpgradeGroup>(11);
    intArray& miniGameSequences = add<intArray>(12);
    /// Below 0 until the first rotation is built.
    intF& minigameIdx = add<intF>(13, -1);
    boolF& todayOfferClaimed = add<boolF>(15);
    intF& subcribleClaimedLevelData = add<intF>(16);
    intF& subClaimLevel = add<intF>(17);

private:
    void mendRotation();
};

}  // namespace ringlight
