// The showcase of a full set: the stage shows the set for a while, a double tap cuts it short, and a sliding panel
// hides the way back to the board.
#pragma once

#include "framework/util/pool.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

class UIPopupFullSet : public UIBasePopup {
public:
    /// The wardrobe button's position is for an effect that the showcase does not have.
    void setData(int setLevel, Vec2 wardrobeButton);
    /// The showcase moves the stage and hides the board; only its own ending may put them back.
    bool back() override { return false; }

    void fields(Fields& f) override;

private:
    void update() override;
    Routine showcase();
    Routine ending(float delay);
    void skip();

    Ref<Node> btnSkip, blackCover, transView;
    Pool<Image> poolItems;
    int level = 0;
    int clickCount = 0;
    double tClick = 0;
};

}  // namespace ringlight::inline vantora
