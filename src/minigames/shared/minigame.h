// What every minigame shares: its way back to the stream, its skip, its pointing hand and its reward.
#pragma once

#include <optional>

#include "engine/figure/figure.h"
#include "screens/tutorial/soft_tutorial.h"

namespace ringlight {

/// The root component of a mode that has the screen to itself. Its template has a `BackButton` if it can be left
/// and a `SkipButton` if it can be skipped, inside a `Canvas`; both are wired here.
class Minigame : public Component {
public:
    /// The game switch calls it just after it has made the game, or when the running mode is asked for again.
    virtual void show() {}

    void fields(Fields& f) override { f.optional("btnBack", btnBack).optional("btnSkip", btnSkip); }
    void onLoaded() override;

protected:
    /// A rewarded ad has paid for a skip: finish as if played to the end. The game may have ended meanwhile.
    virtual void skipGame() {}
    void hideButtons();

    /// A hand that the next press hides. With `count = UITutorialHand::kStays` only `hideTutHand` does.
    UITutorialHand& showTutHand(Vec2 world);
    void hideTutHand();

    /// Plays an effect again from its start, moved first to a point of the world if one is given. None does nothing.
    static void replayFx(const Ref<Node>& fx, std::optional<Vec2> world = std::nullopt);

    /// Opens the reward popup, whose claim leads back to the stream.
    static void showReward(int score = 1);
    /// Dresses her in the saved outfit, barefoot for the washing games, with `over` worn on top.
    static void dressInSavedOutfit(Figure& streamer, bool cleanSkin, const std::vector<std::string>& over = {});

    void onDisable() override { hideTutHand(); }

    Ref<MyButton> btnBack;
    Ref<MyButton> btnSkip;

private:
    void askForSkip();

    Ref<UITutorialHand> tutorialHand;
};

}  // namespace ringlight
