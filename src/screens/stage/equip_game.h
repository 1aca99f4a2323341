// The stage on which the streamer wears what the player is choosing, beside the merge board and behind the wardrobe.
// Messages alone drive it: it poses at each new garment, closes in on the category, points at the next full set, and
// plays the full set's showcase on a scenery of its own with a camera that follows the dance.
#pragma once

#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"

namespace ringlight::inline minigame_equip {

/// Its template is "EquipGame". A host shows it with `show` once it stands in the game container. Where she stands
/// in each view, and where the next-target bubble goes in the close-up, are the places and scales of the template's
/// marks `besideBoard`, `behindWardrobe`, `wholeFigure`, `closeUp` and `bubbleBesideFace`; elsewhere the bubble
/// keeps its own place in the template.
class EquipGame : public Component {
public:
    /// A place and scale in the stage.
    struct Mark {
        Vec2 position{0};
        Vec2 scale{1};
    };

    /// Back to the saved outfit, the ordinary scenery and the idle cycle.
    void show();

    /// Dresses a figure in the whole set of that level, as the merge items of the level make it.
    static void loadFullSet(Figure& figure, int level);
    /// The level of the set that the bubble points at next.
    static int nextTargetLevel();

    void fields(Fields& f) override;

private:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    void idleCycle(bool force);
    void pose(std::string_view animation);
    /// Puts the figure at a mark's place and scale at once, and the bubble back in its own place.
    void place(Mark mark);
    /// Moves a node to a mark's place and scale over the zoom's time.
    static void zoomTo(Node& node, Mark mark);
    void zoomBubble(bool onHead);
    void showScenery(bool showcase);
    void dressInSavedOutfit();

    void onEquip(const EventEquipMakeupItem& e);
    void restartEffectAt(int anchor);
    void onSelectCategory(const EventSelectMakeupItemCat& e);
    void updateBubble(EquipItemType type);

    void prepareShowcase();
    void startShowcase(int level);
    void skipShowcase(int level);
    void completeShowcase();
    void followCameraBone();

    Ref<Figure> playerAnimation, playerAnimationFullSet;
    Ref<Node> bgNormal, fullSet, fxEquip, fxGroupPos, bubbleNotif, groupFullSet, mergeCover;
    Ref<Node> besideBoard, behindWardrobe, wholeFigure, closeUp, bubbleBesideFace;
    Mark bubbleHome;
    /// What she stands on, which goes where she goes: one for each scenery.
    Ref<Node> standNormal, standFullSet;
    std::vector<Ref<Node>> bgFullset;
    Ref<Image> imgIconNext;
    std::string cameraControlBone = "camera";
    /// Outlives the stage only when the game ends.
    Ref<UIManager> screens;

    int fullSetIdx = 0;
    bool cameraTracked = false;
    bool fullSetSkipped = false;
};

}  // namespace ringlight::inline minigame_equip
