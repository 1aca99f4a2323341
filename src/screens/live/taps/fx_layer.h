// The stream's tap layer: presses on the stream become taps that lift the streamer's stamina, auto-tap taps by
// itself, and each second's income rises as a number.
#pragma once

#include "engine/effects/particles.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/util/pool.h"

namespace ringlight::inline vantora {

/// The ripple where a tap landed.
class FxClick : public Component {
public:
    void play(Vec2 point);

    void fields(Fields& f) override { f.optional("fx", fx); }

private:
    void update() override;

    Ref<Particles> fx;
    float lifeTime = 0;
};

/// A number that rises with its icon and a trail, and fades.
class FxMoney : public Component {
public:
    /// Rises that far from the point. Starts over cleanly if it is still rising.
    void play(Vec2 point, int quantity, float rise);
    /// Fades out now, if it still shows: the next number rises close under it.
    void giveWay();

    void fields(Fields& f) override { f("imgIcon", imgIcon)("textQuantity", textQuantity)("fx", fx); }

private:
    Ref<Image> imgIcon;
    Ref<Label> textQuantity;
    Ref<Particles> fx;
};

class UISceneHomeFxLayer : public Component {
public:
    /// One tap at a point of the layer.
    void tap(Vec2 point);

    void fields(Fields& f) override {
        f("poolFxClicks", poolFxClicks)("poolMoney", poolMoney)("poolDiamond", poolDiamond);
        f("incomeTop", incomeTop)("battleIncome", battleIncome)("battleIncomeTop", battleIncomeTop);
    }

private:
    void start() override;
    void update() override;
    void tapWherePressed();
    void autoTap();
    /// Each second's income rises from the first pooled number's place to `incomeTop`, and during a battle from
    /// `battleIncome` to `battleIncomeTop`: marks of the template, placed as the number is.
    void playIncome(int quantity);

    Pool<FxClick> poolFxClicks;
    Pool<FxMoney> poolMoney, poolDiamond;
    Ref<Node> incomeTop, battleIncome, battleIncomeTop;
    Vec2 incomeOrigin{0};
    /// Since the last automatic tap.
    float autoTapSE = 0;
};

}  // namespace ringlight::inline vantora
