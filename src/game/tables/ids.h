// The game's fixed numbers, and the ids by which the code knows rows of the tables.
#pragma once

#include <array>

namespace ringlight {

namespace Constants {

inline constexpr int START_GAME_MONEY = 3000;
inline constexpr float BASE_MONEY = 5;
inline constexpr float TAP_INCOME = 3;
inline constexpr float ENERGY_DOWN_SPEED_ACCELERATION = -3;
/// The stars for a dress-up score of 0 to 10.
inline constexpr std::array QUEST_DRESS_UP_STAR_BY_SCORE{0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3};

// Values for rules that the game does not play, and that nothing reads: a fixed stamina per tap, a base experience,
// the free votes and the score of a challenge, and reward factors by a dress-up score.
inline constexpr float ENERGY_INCREASE_PER_TAP = 1.5f;
inline constexpr int BASE_EXP = 1;
inline constexpr int CHALLENGE_FREE_VOTE_PERDAY = 3;
inline constexpr int CHALLENGE_PART_SCORE = 121;
inline constexpr std::array QUEST_DRESS_UP_REWARD_FACTOR{0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 12.f, 12.f, 12.f, 15.f, 15.f};

}  // namespace Constants

namespace IDs {

inline constexpr int FURNITURE_CAM_1 = 1, FURNITURE_CARPET_1 = 2;
inline constexpr int FURNITURE_CAM_2 = 3, FURNITURE_CARPET_2 = 4, FURNITURE_HANGER_2 = 5, FURNITURE_CHAIR_2 = 6;
inline constexpr int WALLPAPER_2 = 13, FLOOR_2 = 14;
inline constexpr int FURNITURE_PET = 7, FURNITURE_CAM_3 = 8, FURNITURE_CARPET_3 = 9, FURNITURE_HANGER_3 = 10;
inline constexpr int FURNITURE_SOFA_3 = 11, FURNITURE_LIGHT_3 = 12;

inline constexpr int ROOM_1 = 50, ROOM_2 = 51, ROOM_3 = 52, ROOM_4 = 53, ROOM_5 = 54;

// Runs of consecutive ids, by their first and last.
inline constexpr int OUTFIT_1 = 20, OUTFIT_10 = 29;
inline constexpr int HAIR_1 = 100, HAIR_5 = 104;
inline constexpr int TOP_1 = 105, TOP_5 = 109;
inline constexpr int BOT_1 = 110, BOT_5 = 114;
inline constexpr int SHOES_1 = 115, SHOES_5 = 119;
inline constexpr int ACCESSORIES_1 = 120, ACCESSORIES_5 = 124;
inline constexpr int MAKEUP_1 = 125, MAKEUP_5 = 129;
inline constexpr int NAME_1 = 1001, NAME_85 = 1085;
inline constexpr int AVATAR_1 = 1100, AVATAR_16 = 1115;
inline constexpr int COMMENT_LOVE_1 = 1200, COMMENT_LOVE_26 = 1225;
inline constexpr int COMMENT_BAD_1 = 1226, COMMENT_BAD_11 = 1236;
inline constexpr int ITEM_SKIN_1 = 1400, ITEM_SKIN_5 = 1404;
inline constexpr int ITEM_MAKE_1 = 1405, ITEM_MAKE_5 = 1409;
inline constexpr int ITEM_CLOTH_1 = 1410, ITEM_CLOTH_4 = 1413;
inline constexpr int ITEM_ACC_1 = 1414, ITEM_ACC_4 = 1417;

// The types of daily quest.
inline constexpr int QUEST_UPGRADE_FURNITURE_X_TIME = 1;
inline constexpr int QUEST_LIVE_X_MINUTES = 2;
inline constexpr int QUEST_CLAIM_X_DONATION = 3;
inline constexpr int QUEST_COLLECT_X_MONEY = 4;
inline constexpr int QUEST_ACCEPT_X_INVITATION = 5;
inline constexpr int QUEST_WATCH_X_VIDEO = 6;

enum class UpgradeItem { UpgradeDonate = 1, UpgradeCashPerTap, UpgradeCashPerSeconds, UpgradeDiamondPerTap };

enum class IAP_ID {
    il_none,
    il_remove_ad,
    il_first_purchase,
    il_small_diamond,
    il_deluxe_diamond,
    il_huge_diamond,
    il_small_money,
    il_deluxe_money,
    il_huge_money,
    il_vip,
    il_starter,
};

enum class IapProductType { IapProductConsumable = 1, IapProductNonConsumable, IapProductSub };

}  // namespace IDs

using IDs::IAP_ID;
using IDs::IapProductType;
using IDs::UpgradeItem;

inline constexpr int kLastChapter = IDs::ROOM_5 - IDs::ROOM_1 + 1;

constexpr int roomOfChapter(int chapter) {
    return IDs::ROOM_1 + chapter - 1;
}

}  // namespace ringlight
