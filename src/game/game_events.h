// The messages that the parts of the game send one another over the bus.
#pragma once

#include "engine/core/geometry.h"
#include "game/modes.h"
#include "game/state/currency.h"
#include "game/tables/equip_item_type.h"

namespace ringlight {

struct Sprite;
class FurnitureEntity;
inline namespace Data {
struct MergeItemData;
}

/// The scene that the hub opens in place of its menu.
enum class PendingScene { None, UISceneFurniture };

inline namespace GameEvent {

/// Asks the game switch for another mode.
struct EventPlayGame {
    Game game = Game::None;
    PendingScene pendingScene = PendingScene::None;
    bool backToLive = false;
};

// Earning and spending. Positions are in the world, and say where an effect starts.

struct EventCurrencyChange {
    Currency::Type type;
};
struct EventCurrencyBlast {
    Currency::Type type;
    Vec2 position{0};
};
struct EventItemRewarded {
    const Sprite* itemSprite = nullptr;
    Vec2 position{0};
};
/// One second's income has been paid.
struct EventMoneyBonusReceived {
    int quantity = 0;
};
struct EventFurnitureUpgrade {
    FurnitureEntity* furniture = nullptr;
};
struct EventLevelUp {};

// The live stream. "Pk" is a versus battle; a "PlayerNotif" is the streamer's cue before a popup.

struct EventJoinPk {};
struct EventEndPk {};
struct EventPkInvitation {};
struct EventSideQuestOpen {
    Game game = Game::None;
};
struct EventSideQuestClose {};
struct EventPlayerNotifSideQuest {};
struct EventPlayerNotifAntSmasher {};
struct EventPlayerNotifEndDay {};
struct EventActiveAutoTap {};
struct EventActiveX2Income {};
struct EventStreamerVisible {
    bool visible = false;
};

// The hub and its popups.

struct EventRefreshMainNotif {};
struct EventDailyRewardClaimed {};
struct EventDailyTaskClaimed {};
struct EventSubRewardShow {};
struct EventSubRewardClaimed {};
struct EventShowTutSubTree {};

// The merge board, the wardrobe and the stage that they dress.

struct EventEquipMakeupItem {
    /// The worn skin ids, by slot.
    const intArray* data = nullptr;
    const MergeItemData* newItem = nullptr;
};
struct EventSelectMakeupItemCat {
    EquipItemType type = EquipItemType::Empty;
    bool fromMergeGame = false;
};
struct EventNewMakeupItemUnlock {
    EquipItemType type = EquipItemType::Empty;
};
struct EventShowFullSetPrepare {};
struct EventShowFullSetStart {
    int level = 0;
};
struct EventShowFullSetSkip {
    int level = 0;
};
struct EventShowFullSetCompleted {};
struct EventShowFullSetPopupShow {
    int level = 0;
};
struct EventShowFullSetPopupHide {};

}  // namespace GameEvent
}  // namespace ringlight
