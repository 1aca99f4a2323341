// Buys the room's next piece of furniture. The room stays in view behind it and shows the piece before it is bought.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "framework/views/ui_view.h"
#include "game/tables/records.h"

namespace ringlight {

class UISceneFurniture : public UIScene {
public:
    /// Where the back button leads; callers chain it after `setScene`.
    UISceneFurniture& setBackToLive(bool toLive) {
        backToLive = toLive;
        return *this;
    }
    void show() override;

    void fields(Fields& f) override;

private:
    void initView() override;
    void setData(bool justUpgrade);
    void fillPanel(const ProgressData* quest, Vec2 point);
    void purchase();
    void goBack();

    Ref<MyButton> btnBack, btnUpgrade;
    Ref<Node> viewUpgrade;
    Ref<Label> textName, textCost;
    Ref<Node> fxFullUpgrade, noteFull;
    std::vector<Ref<Node>> backDrops;
    const ProgressData* data = nullptr;
    bool backToLive = false;
};

}  // namespace ringlight
