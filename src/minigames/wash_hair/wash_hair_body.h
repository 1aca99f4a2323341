// The streamer's washed head: the looks of her hair from muddy to shining, and the count of each step's hits.
#pragma once

#include <array>

#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/physics/physics_2d.h"
#include "minigames/wash_hair/wash_hair_item.h"

namespace ringlight::inline minigame_wash_hair {

class WashHairGame;

/// One look of the hair. Field: `views`, the pictures that make it up.
class WashHairStep : public Component {
public:
    /// Fades in, over whatever look is fading out.
    void show();
    void hide();
    /// At once, with no fade.
    void setShown(bool shown);

    void fields(Fields& f) override { f("views", views); }

private:
    void fadeAll(float from, float to, float delay, float seconds);

    std::vector<Ref<Image>> views;
};

/// Fields: `hairSteps` (five looks, the last once all is done), `myCollider` (named "hairCollider"), `figure`.
class WashHairBody : public Component {
public:
    static constexpr int kSteps = 4;
    static constexpr int kHitsPerStep = 10;

    int currentStep = 0;
    int useToolCount = 0;
    Ref<WashHairGame> game;
    const std::array<WashHairItem::Type, kSteps> requestTools{WashHairItem::Type::Shower, WashHairItem::Type::Shampoo,
                                                              WashHairItem::Type::Shower, WashHairItem::Type::Dry};

    /// Counts a hit of that tool, and tells whether it finished a step.
    bool useTool(const WashHairItem& tool);
    bool checkTool(const WashHairItem& tool) const;
    void refreshView();
    void markComplete();
    bool isComplete() const { return currentStep >= kSteps; }
    /// She frowns and shakes her head.
    void sulk();

    Collider2D& collider() const { return *myCollider; }
    Figure& streamer() const { return *figure; }
    void fields(Fields& f) override;

private:
    void start() override { refreshView(); }

    std::vector<Ref<WashHairStep>> hairSteps;
    Ref<BoxCollider2D> myCollider;
    Ref<Figure> figure;
};

}  // namespace ringlight::inline minigame_wash_hair
