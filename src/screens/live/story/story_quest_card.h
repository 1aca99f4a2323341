// The card of the chapter's next story step, which the player buys with the stream's money.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "game/tables/records.h"

namespace ringlight::inline vantora {

class UIProgressStoryQuestCard : public Component {
public:
    /// With `reloadIcon` the row's icon takes the place of the one shown.
    void setData(const ProgressData& row, bool reloadIcon);
    void refreshView() { setData(*data, false); }

    void fields(Fields& f) override;

private:
    void start() override;
    void onClick();

    Ref<Label> textName, textPrice;
    Ref<MyButton> myButton;
    Ref<Node> iconHub, priceHub, fxHighlight, viewLock, viewCurrency, viewTut;
    const ProgressData* data = nullptr;
    bool isLocked = false;
};

}  // namespace ringlight::inline vantora
