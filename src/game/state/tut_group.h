// The saved flags for what happens only once: hints, first visits and free first tries.
#pragma once

#include "framework/data/values.h"
#include "game/tables/records.h"

namespace ringlight {

class TutGroup : public FunData {
public:
    using FunData::FunData;

    /// The first tap on the live screen, before which a stream earns nothing.
    boolF& tutTap = add<boolF>(0);
    boolF& sideQuestUnlocked = add<boolF>(1);
    boolF& playDressUp = add<boolF>(2);
    boolF& doneAcness = add<boolF>(3);
    boolF& doneWashHair = add<boolF>(4);
    boolF& doneBath = add<boolF>(5);
    boolF& tutMerge = add<boolF>(6);
    boolF& tutPk = add<boolF>(8);
    boolF& tutLiveStream = add<boolF>(9);
    boolF& tutSpawn = add<boolF>(10);
    boolF& tutBackToMerge = add<boolF>(11);
    boolF& tutFurniture = add<boolF>(13);
    boolF& tutFirstBonus = add<boolF>(14);
    boolF& tutAutoTapClaimed = add<boolF>(15);
    boolF& tutX2IncomeClaimed = add<boolF>(16);
    boolF& tutUpgrade = add<boolF>(17);
    boolF& tutBubbleGift = add<boolF>(18);
    boolF& tutShop = add<boolF>(19);
    boolF& tutRate = add<boolF>(20);
    /// The opening story has been played to its end.
    boolF& tutPlayGame = add<boolF>(21);
    boolF& tutMergeSwitchCat = add<boolF>(22);
    boolF& tutFirstMerge = add<boolF>(23);
    boolF& tutOpenSubTree = add<boolF>(24);

    /// The theme of the current dress-up invitation. Not saved.
    const DressUpQuestData* currentDressUpQuest = nullptr;
};

}  // namespace ringlight
