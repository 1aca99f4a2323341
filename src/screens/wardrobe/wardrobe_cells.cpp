/*
 * Fills the wardrobe's cells from the item tables and the unlock state. The wardrobe takes a cell
 * from a pool and calls setData, which switches between the locked and unlocked look and sets the
 * icon through the shared setIcon. As cells are reused, setData has to set each part both ways.
 */
#include "screens/wardrobe/wardrobe_cells.h"

#include "framework/assets/asset_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"

namespace ringlight {
namespace {

/// Together they bring a garment icon to nine tenths of its cell.
constexpr float kItemIconSize = 0.6f;
constexpr float kItemIconScale = 1.5f;
constexpr float kSetIconScale = 0.75f;

const ComponentType<UISceneWadrobeItem> itemCellType;
const ComponentType<UISceneWadrobeItemSet> setCellType;

}  // namespace

void WardrobeCell::fields(Fields& f) {
    f("imgFrame", imgFrame)("imgIcon", imgIcon)("myButton", myButton)("transformSpring", transformSpring);
}

void WardrobeCell::setIcon(std::string_view sprite, float scale) {
    imgIcon->setSprite(assetManager().getSprite(sprite));
    // Needs the new sprite in place, and replaces whatever size an earlier use of the cell left
    // behind.
    imgIcon->setNativeSize();
    imgIcon->node().setScale(scale);
}

void UISceneWadrobeItem::fields(Fields& f) {
    WardrobeCell::fields(f);
    f("starHub", starHub)("viewLocked", viewLocked)("btnUnlock", btnUnlock);
}

void UISceneWadrobeItem::setData(const MergeItemData& item) {
    data = &item;
    const bool unlocked = item.isUnlocked();
    viewLocked->setActive(!unlocked);
    starHub->setActive(unlocked);
    const auto& stars = starHub->children();
    // With three star children and a Star of 2, the first two are lit and the third is hidden.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->setActive(i < item.Star);
    if (unlocked) {
        // A reused cell may still carry the listener of the locked garment it showed before.
        btnUnlock->RemoveAllListeners();
    } else {
        btnUnlock->AddListener([] { raise(EventPlayGame{Game::MergeMakeup}); });
    }

    setIcon(item.Icon, kItemIconScale);
    // Has to follow setIcon, which resets the size. A sprite 100 wide becomes 60 here and appears
    // 90 wide at scale 1.5.
    imgIcon->node().setSize(imgIcon->node().size() * kItemIconSize);
}

void UISceneWadrobeItemSet::fields(Fields& f) {
    WardrobeCell::fields(f);
    f("textProgress", textProgress);
}

void UISceneWadrobeItemSet::setData(const MergeItemData& item) {
    // Kept for the wardrobe, which compares it with the level just put on to choose the frame.
    setLevel = item.Level;
    const MergeGameGroup& boards = GameData::instance->userGroup.mergeGameGroup;
    const bool complete = boards.isFullUnlocked(setLevel);
    textProgress->node().setActive(!complete);
    if (!complete) textProgress->setText(boards.unlockProgress(setLevel));
    setIcon(item.IconSet, kSetIconScale);
}

}  // namespace ringlight
