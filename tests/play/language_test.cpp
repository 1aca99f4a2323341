// The player's language reaches the captions that templates write, and follows a change at once.
#include "engine/storage/preferences.h"
#include "game/text/localization.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using Language = PlayTest;

TEST_F(Language, WrittenCaptionsReadInTheChosenLanguageAndFollowAChangeAtOnce) {
    launch();
    EXPECT_EQ(game().text("PopupGDPR/btnAgree"), "Agree");
    // The caption is already on screen in English, so the next check shows that a change rewrites
    // written text and not just text made later.
    Localization::setCurrentLanguage("vie");
    EXPECT_EQ(game().text("PopupGDPR/btnAgree"), "Đồng ý");

    finishSplash();
    game().play(Game::Main);
    game().untilMode(Game::Main);
    EXPECT_EQ(game().text("UISceneMenu/btnStartLiveStream"), "LÊN SÓNG") << "from the table of captions";
    // The same again in the hub, in the other direction.
    Localization::setCurrentLanguage("eng");
    EXPECT_EQ(game().text("UISceneMenu/btnStartLiveStream"), "GO LIVE");
}

TEST_F(Language, TheFlagChoosesItBeforeTheFirstTextAndItStaysWithoutHarmToTheSave) {
    // The flag is set in this run alone. The launch after it sets no language and must still find
    // the Vietnamese one stored.
    inEarlierRun([this] {
        options.app.language = "vie";
        launch();
        EXPECT_EQ(game().text("PopupGDPR/btnAgree"), "Đồng ý");
    });
    launch();
    // Choosing a language so early in the launch must not leave the stored preferences looking
    // damaged.
    EXPECT_FALSE(Preferences::instance().damageFound());
    finishSplash();
    game().play(Game::Main);
    game().untilMode(Game::Main);
    EXPECT_EQ(game().text("UISceneMenu/btnStartLiveStream"), "LÊN SÓNG") << "at the next launch, without the flag";
}

}  // namespace
}  // namespace ringlight
