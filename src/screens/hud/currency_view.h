// The counters of the top bar. Each follows the main wallet, also while it is hidden.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "game/state/currency.h"

namespace ringlight {

void parseValue(std::string_view text, Currency::Type& type);

class CurrencyView : public Component {
public:
    Ref<Button> myButton;

    void fields(Fields& f) override;

protected:
    virtual void regGameEvent();
    virtual void updateView();

    Currency::Type type = Currency::Type::Money;
    Ref<Image> imgProgress;
    Ref<Label> textValue;

private:
    void awake() override { regGameEvent(); }
    void onEnable() override { updateView(); }
    void popText();

    /// The amount shown last; -1 before the first.
    std::int64_t lasValue = -1;
};

/// Points a hand at itself once the player has learnt what it opens.
class CurrencySubViewer : public CurrencyView {
    void regGameEvent() override;
    void updateView() override;
};

/// Shows the level, and how much of its stream day has gone.
class LevelProgressViewer : public CurrencyView {
public:
    void fields(Fields& f) override;

private:
    void regGameEvent() override;
    void updateView() override;

    Ref<Node> viewNormal;
    Ref<MyButton> btnLevelUp;
    Ref<Label> textTimer;
};

}  // namespace ringlight
