// The overlay that never blocks the game: pointing hands, and the effects of a reward being paid.
#pragma once

#include <limits>

#include "engine/graphics/image.h"
#include "framework/controls/my_button.h"
#include "framework/util/pool.h"
#include "framework/views/ui_view.h"
#include "game/game_events.h"

namespace ringlight {

using ActionCheck = std::function<bool()>;

/// A pointing hand. Its fingertip is at its node.
class UITutorialHand : public Component {
public:
    /// The `count` of a hand that only its owner hides.
    static constexpr int kStays = std::numeric_limits<int>::max();

    /// Polled each frame; the hand hides once it has held `count` times, or at once for a count below 1.
    ActionCheck actionCheckHide;
    int count = 1;
    Ref<MyButton> linkButton;

private:
    void update() override;
    void onDisable() override { unlink(); }
    void unlink();
};

/// A burst of coins, diamonds or hearts, which goes back to its pool by itself.
class FxCurrencyBlast : public Component {
public:
    /// From a point of the world; the origin stands for the middle of the screen, wherever the camera is.
    void play(Vec2 position);

private:
    void update() override;

    float lifeTime = 0;
};

class UIViewSoftTutorial : public UIView {
public:
    /// A hand at a point of the world, until the next press anywhere.
    UITutorialHand& showTutAt(Vec2 p);
    UITutorialHand& showTutAt(const Node& view, Vec2 deviation = {});
    /// A hand on a button, until that button is clicked or hidden.
    UITutorialHand& showTutAt(MyButton& btn, Vec2 deviation = {});

    /// Hides every hand, if the overlay is up.
    static void freeHands();

    void fields(Fields& f) override;

private:
    void initView() override;
    void burst(EventCurrencyBlast blast);
    void flyToMergeButton(EventItemRewarded item);

    Pool<UITutorialHand> poolHand;
    Pool<Image> poolItem;
    Pool<FxCurrencyBlast> poolBlastMoney, poolBlastDiamond, poolBlastSub;
};

/// Shows the overlay on the tutorial layer and returns it.
UIViewSoftTutorial& softTutorial();

}  // namespace ringlight
