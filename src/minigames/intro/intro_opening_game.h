// The opening story of a first launch: a street, a jilting, rain, a friend's idea; it ends in the merge game.
#pragma once

#include "engine/effects/particles.h"
#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "framework/controls/my_button.h"

namespace ringlight::inline vantora_intro {

/// Plays itself as soon as it is made. The skip, or the end of the script, leads to the end screen, whose buttons
/// lead on to the merge game.
class IntroOpeningGame : public Component {
public:
    static constexpr std::string_view kMusic = "101_cutscene1__01";
    /// The opening's music waits with its story for the answer to the consent question.
    static bool holdsItsMusic();

    void fields(Fields& f) override;

    /// Ends the opening behind the wipe, on the end screen.
    void complete();
    /// Leaves the opening for good.
    void gotoGame();

private:
    void start() override;
    Routine script();
    /// Stops the script wherever it is: its waits, its moves and its zooms.
    void stopScript();
    /// At her friend's, with the camera back in its place: she makes up her mind.
    void showEndScreen();

    static void loop(Figure& actor, std::string_view animation);
    static void turnRound(Figure& actor);
    static Tween& walkTo(Figure& actor, float x, float seconds);
    /// The listener of whatever the script asks to happen at the end of a move or an animation.
    Object& cues();

    std::unique_ptr<Object> cues_;

    Ref<Image> bg;
    Ref<Figure> boy, girl, girlCry, baby3, friend_, popupTalk;
    Ref<Particles> fxCry, fxRain;
    Ref<Node> fxBaby3Bling;
    Ref<Node> viewBubbleBoy, viewBubbleGirl, viewBubbleBaby3;
    /// The friend's place, where she makes up her mind.
    Ref<Node> bgFriendRoom;
    Ref<Node> popupGirlTalk;
    Ref<MyButton> btnMakeMoney, btnBecomeStar, btnSkip;
};

}  // namespace ringlight::inline vantora_intro
