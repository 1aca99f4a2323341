/*
 * Repairs the player's progress on loading and moves it on through levels, chapters and days.
 * Loading brings values into range before anything is derived from them, such as the room from the
 * chapter. The side-quest rotation is a list plus a position: levelUp() advances the position, and
 * nextMiniGame() builds a new list once the position lies outside the old one.
 */
#include "game/state/user_group.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/bus.h"
#include "framework/util/amounts.h"
#include "game/economy/formulas.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/state/side_quests.h"
#include "game/tables/json_data.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/firebase_tracking.h"
#include "services/settings/config.h"

namespace ringlight {
namespace {

// Any chapter other than 2 or 3 opens with the intro.
Game openingOf(int chapter) {
    switch (chapter) {
        case 2: return Game::ChoiceGame01;
        case 3: return Game::ChoiceGame02;
        default: return Game::Intro;
    }
}

}  // namespace

void UserGroup::load() {
    FunData::load();
    if (level() < 1) setLevel(1);
    chapter.keepWithin(1, kLastChapter);
    // Nothing earns these; a negative one would turn the income of a stream negative.
    for (floatF* bonus : {&bonusFromMiniGamePassive, &bonusFromMergeGameClick}) {
        bonus->keepWithin(0, std::numeric_limits<float>::max());
    }
    // Claims count up from here, so fewer than none would pay the first milestone more than once.
    subClaimLevel.keepWithin(0, std::numeric_limits<int>::max());
    // Derived from the chapter, so it has to follow the clamp above; a stored room that disagrees
    // is overwritten.
    currentRoom.setRoom(roomOfChapter(chapter.value()));
    mendRotation();
}

// A number that belongs to a side quest is its own nearest and stays. Others are replaced in
// place, so the list keeps its length and minigameIdx still points at the same entry.
void UserGroup::mendRotation() {
    for (int i = 0; i < miniGameSequences.valueCount(); ++i) {
        const int stored = miniGameSequences.getValueAt(i);
        const int nearest = static_cast<int>(SideQuests::nearestTo(stored));
        if (nearest == stored) continue;
        miniGameSequences.reportDamage();
        miniGameSequences.setValueAt(i, nearest);
    }
}

// Level changes go through here because a direct write to levelData would leave Config::currLevel
// behind.
void UserGroup::setLevel(int newLevel) {
    levelData.setValue(newLevel);
    Config::currLevel = newLevel;
}

bool UserGroup::isReachedMaxExp() const {
    return GameData::instance->currency.get(Currency::Type::Exp) >= LevelInfo::totalExp(level());
}

void UserGroup::levelUp() {
    // Tests the level being left, so it must run before setLevel(). Leaving 3, 5 or 7 advances the
    // rotation; leaving 1, 2 or 4 does not.
    const bool hadSideQuest = level() > 1 && level() % 2 == 1;
    if (hadSideQuest) minigameIdx.setValue(Amount::sum(minigameIdx.value(), 1));
    setLevel(Amount::sum(level(), 1));
    totalMoneyThisLevel.setValue(0);
    totalSubThisLevel.setValue(GameData::instance->currency.get(Currency::Type::Sub));
    GameData::instance->staminaGroup.reset();
    if (FirebaseManager::instance) FirebaseManager::instance->LogLevelStart(level());
}

void UserGroup::nextChapter() {
    // Kept because the event names the chapter being left: going from 1 to 2 logs users_location_1
    // and opens ChoiceGame01. In the last chapter the number stays put, yet the event and the
    // scene still follow.
    const int left = chapter.value();
    chapter.setValue(std::min(left + 1, kLastChapter));
    FirebaseTracking::logEvent(fmt::format("users_location_{}", left));
    save();
    currentRoom.setRoom(roomOfChapter(chapter.value()));
    raise(EventPlayGame{openingOf(chapter.value())});
}

void UserGroup::onNewDay() {
    dailyRewardGroup.onNewDay();
    dailyQuestGroup.resetQuest();
    todayOfferClaimed.setValue(false);
}

Game UserGroup::nextMiniGame() {
    const int position = minigameIdx.value();
    // Below 0 selects the fixed list, past the end a random one. The first list has nine entries,
    // so position 9 triggers a draw. The old entries are cleared first because addValue() appends.
    if (position < 0 || position >= miniGameSequences.valueCount()) {
        miniGameSequences.clearValue();
        for (const Game game : position < 0 ? SideQuests::firstRotation() : SideQuests::drawRotation()) {
            miniGameSequences.addValue(static_cast<int>(game));
        }
        minigameIdx.setValue(0);
    }
    return static_cast<Game>(miniGameSequences.getValueAt(minigameIdx.value()));
}

const SubReward* UserGroup::getClaimableSubReward() const {
    const auto& rewards = JsonData::instance->subRw;
    // Table order decides which milestone comes first. The result points into the table itself.
    const auto found = std::ranges::find_if(rewards, &SubReward::isClaimeable);
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace ringlight
