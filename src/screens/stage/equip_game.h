// The stage on which the streamer wears what the player is choosing, beside the merge board and behind the wardrobe.
// Messages alone drive it: it poses at each new garment, closes in on the category, points at the next full set, and
// plays the full set's showcase on a scenery of its own with a camera that follows the dance.
#pragma once

#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"

namespace ringlight::inline minigame_equip {

/// Its template is "EquipGame". A host shows it with `show` once it stands in the game container.
class EquipGame : public Component {
public:
    /// Where the figure stands at rest in each kind of view.
    struct Placing {
        Vec2 position;
        float scale;
    };
    static constexpr Placing kBesideBoard{{0, 1}, 0.16f};
    static constexpr Placing kBehindWardrobe{{0, -1}, 0.2f};
    static constexpr Placing kWholeFigure{{0, 0.5f}, 0.18f};
    /// Her head and shoulders, a little to the left, between the top bar, the board's buttons and the next-target
    /// bubble, with room for a mood's mark beside her head.
    static constexpr Placing kCloseUp{{-0.7f, -5.4f}, 0.3f};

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
    void place(Placing placing);
    void zoomBubble(bool closeUp);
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
