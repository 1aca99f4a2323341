// Reading a merge board back from the save, whole or damaged.
#include <gmock/gmock.h>

#include "minigames/merge/board_save.h"
#include "support/game_state.h"

namespace ringlight {
namespace {

using testing::ElementsAreArray;
using BoardSave = GameStateTest;
using enum EquipItemType;

TEST_F(BoardSave, KeepsEveryCellThatMakesSenseOnItsBoardAndDropsTheRest) {
    // The saved numbers are plain ints, so the categories are cast once to build them.
    const int top = static_cast<int>(Top);
    const int bot = static_cast<int>(Bot);
    // Values come in threes: cell, category, level. So 6, top, 3 is a level 3 top in cell 6, and
    // an empty cell has 0 for both category and level.
    const struct {
        const char* what;
        std::vector<int> values;
        std::vector<SavedCell> kept;
    } cases[]{
        {"a whole board", {0, top, 1, 1, 0, 0, 6, top, 3}, {{0, Top, 1}, {1, Empty, 0}, {6, Top, 3}}},
        {"a triple cut off", {0, top, 1, 4, top}, {{0, Top, 1}}},
        {"one number left over", {2, top, 2, 5}, {{2, Top, 2}}},
        {"an item of another category", {0, bot, 1, 3, top, 2}, {{3, Top, 2}}},
        {"a level that no item has", {0, top, MAX_ITEM_LEVEL + 1, 1, top, 0, 2, top, 1}, {{2, Top, 1}}},
        {"a category that does not exist", {0, 42, 1, 1, top, 1}, {{1, Top, 1}}},
        {"an empty cell with a level", {0, 0, 3, 1, top, 1}, {{1, Top, 1}}},
        {"nothing", {}, {}},
    };
    // Reading goes on after a bad triple, so the good ones behind it are kept. An incomplete group
    // at the end is dropped, and levels count from 1 to MAX_ITEM_LEVEL.
    for (const auto& [what, values, kept] : cases) {
        EXPECT_THAT(readSavedBoard(values, Top), ElementsAreArray(kept)) << what;
    }
}

}  // namespace
}  // namespace ringlight
