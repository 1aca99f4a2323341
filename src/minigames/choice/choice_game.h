// The scene that opens chapters 2 and 3: she furnishes her new place in two picks of two, then the chapter's story.
#pragma once

#include "engine/figure/figure.h"
#include "framework/controls/my_button.h"
#include "minigames/shared/minigame.h"

namespace ringlight::inline minigame_choice {

class ChoiceGame;

/// One option. A template gives its view below it, placed in the room; it is moved into the room before the scene
/// starts, so that the pick stays there once the option has gone.
class ChoiceGameSelector : public Component {
public:
    /// Hides the view, in the room.
    void show(Node& room);

    void fields(Fields& f) override { f("myButton", myButton)("myView", myView); }
    void onLoaded() override;

    Ref<ChoiceGame> game;
    Ref<MyButton> myButton;
    Ref<Node> myView;
};

/// The picks are only for show: nothing is paid and nothing is kept.
class ChoiceGame : public Component {
public:
    /// Names the ad that skips it: 1 or 2.
    int gameIdx = 1;

    void show();
    /// Moves on to the next pair, praising the view that was just put in place, if any.
    void nextOption(Node* installed);
    /// On to the chapter's story.
    void nextGame();

    int step() const { return currentStep; }

    void fields(Fields& f) override;

private:
    Routine pointAtOption(Ref<ChoiceGameSelector> selector);
    Routine finish();

    Ref<MyButton> btnSkip;
    Ref<Node> optionGroup;
    /// Where the views of the picks go.
    Ref<Node> room;
    int currentStep = -1;
    std::vector<Ref<ChoiceGameSelector>> selectors;
    Ref<Figure> playerAnimation;
    Ref<Node> fxInstall;
};

/// The game objects of the two modes: each runs the scene under its own ad.
class ChoiceGame01 : public Minigame {
public:
    void show() override;
    /// The scene has a skip of its own, and no way back.
    void fields(Fields& f) override { f("game", game); }

protected:
    virtual int gameIdx() const { return 1; }

private:
    Ref<ChoiceGame> game;
};

class ChoiceGame02 : public ChoiceGame01 {
protected:
    int gameIdx() const override { return 2; }
};

}  // namespace ringlight::inline minigame_choice
