// The merge makeup board: six categories of fourteen cells, a store, and the drag that merges two equal items into
// the next level, which the streamer then wears.
#pragma once

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "framework/util/pool.h"
#include "minigames/merge/merge_cell.h"
#include "minigames/merge/merge_store.h"
#include "screens/tutorial/soft_tutorial.h"
#include "screens/wardrobe/category_button.h"

namespace ringlight::inline minigame_merge_makeup {

class MergeMakeupGame : public Component {
public:
    /// The cells' pitch, in design pixels.
    static constexpr float CELL_SIZE = 210;
    /// How far above the pointer a dragged item is held, in world units.
    static constexpr float ITEM_DEV_Y = 0.7f;

    enum class State { Wait, Playing, Merge };

    EquipItemType currentSelectCategoryType = EquipItemType::Empty;

    void selectCategory(EquipItemType cat);
    /// Stores the board as it is, if it has changed.
    void executeSave();
    void saveGameBoard() { pendingSave = true; }
    /// Puts a new item on a free cell: at once for a free one, by flight from the store for one bought.
    MergeMakeupCell* spawnNewItem(bool spawnOnBoard);
    void onClickBtnSpawn();
    void updateStoreBtnPrice();
    int calcItemPrice();
    MergeMakeupStore& btnSpawn() const { return *poolStore.front(); }

    // Play: pressing, dragging and dropping, tapping, merging.
    void onPointerDown();
    void onPointerUp() { mouseDown = false; }
    MergeMakeupCell* getHoverCell(Vec2 point) const;
    void onClickCell(MergeMakeupCell* cell);
    void selectCell(MergeMakeupCell* cell);
    MergeMakeupCell* currenSelectedCell() const { return selectedCell.get(); }
    void setCurrenSelectedCell(MergeMakeupCell* cell);
    void showCellInfo(MergeMakeupCell* cell);
    void equipItem(MergeMakeupCell& cell);
    void levelUpCell(MergeMakeupCell& cell);
    void executeAutoMerge();

    void fields(Fields& f) override;

private:
    /// An item on its way to a cell, which waits for it.
    struct Flight {
        Ref<MergeMakeupBaseCell> item;
        Ref<MergeMakeupCell> target;
        bool isMerge = false;
    };
    /// A new best level, to be announced.
    struct Unlock {
        EquipItemType type;
        int level;
    };

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;

    void wireButtons();
    void createBoard();
    Routine startGame();
    void loadCategory(EquipItemType cat);
    void placeRewardItems(EquipItemType cat);
    MergeMakeupCell* spawnNewItem(bool spawnOnBoard, int level);
    void spawnItem(MergeMakeupCell& desCell, Vec2 start, EquipItemType itemType, int level, bool isAd, bool isMerge);
    void land(Flight flight);
    /// Every flight arrives now: before the board is stored, left or shows another category.
    void landAllFlights();
    std::vector<MergeMakeupCell*> freeCells() const;
    void updateStoreBtnState(bool enable);
    void exitTo(Game game, std::string_view interstitial, std::string_view event);

    void readPointer();
    void startDrag();
    void updateDragItemPosition(Vec2 point);
    bool nearTrash() const;
    void drop(MergeMakeupCell& dragged);
    void swapInto(MergeMakeupCell& target, MergeMakeupCell& dragged);
    void spawnBonusAdItem(const MergeMakeupCell& merged);
    Image& obtainFlyItem(const MergeMakeupCell& cell);
    /// Takes an ad item off its cell and asks for the ad that gives it for good. `partner` is the item that was
    /// dropped on it, if any.
    void offerAdItem(MergeMakeupCell& cell, MergeMakeupCell* partner);
    void claimAdItem(Ref<MergeMakeupCell> cell, EquipItemType cat, int level, Ref<MergeMakeupCell> partner,
                     int partnerLevel);
    void sellSelected();
    void onClickAutoMerge();
    void serveUnlockQueue();
    int sellPrice(int level) const;

    // Hints.
    void showFirstMergeHint(const MergeMakeupCell& spawned, EquipItemType type, int level);
    void showSwitchCategoryHint();
    void showStoreHint();
    void showGoLiveHint();
    void hideHand(Ref<UITutorialHand>& hand);

    Pool<MergeMakeupCell> poolCell;
    Pool<MergeMakeupStore> poolStore;
    Pool<MergeMakeupCategoryButton> poolCategory;
    Pool<Node> poolFxMerged;
    Pool<Image> poolOverlayItems;
    Pool<MergeMakeupBaseCell> poolFlyItems;

    Ref<CanvasGroup> myCanvasGroup;
    /// Lies under the cells and takes the presses on the board.
    Ref<PointerArea> boardInput;
    Ref<Node> rtTrash, fxMatched, fxMakeUpGameFinish, rtCurrentSelector, viewCatSelector, tutorialHandBack;
    Ref<Node> groupSell;
    Ref<Label> textItemCost, textItemTapIncome, textItemPassIncome;
    Ref<MyButton> btnSell, btnback, btnStartLivestream, btnWadrobe, btnInfo, btnAutoMerge;
    Ref<Node> btnAutoMergeAdIcon;
    Ref<UITutorialHand> tutSwitchCat, tutStartLiveStream;

    State currentState = State::Wait;
    float tInState = 0;
    float tFreeMergeFx = 0;
    float tDelayAutoMerge = 0;
    float tDelaySpawnByAd = 0;
    bool pendingSave = false;
    int gameSessionLevelUpCount = 0;
    std::vector<Unlock> quequeUnlockItems;
    std::vector<Flight> flights;
    Ref<MergeMakeupCell> selectedCell;

    bool mouseDown = false;
    bool dragging = false;
    Vec2 lastMouseDown{0};
    Ref<MergeMakeupCell> currentDraggingCell;
    Ref<Image> imgCurrentDragItem;
};

}  // namespace ringlight::inline minigame_merge_makeup
