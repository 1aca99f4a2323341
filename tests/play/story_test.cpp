// The opening story of a first launch, the choice scenes and the chapters' moving days, played by the pointer.
#include <fstream>

#include <fmt/format.h>

#include "engine/figure/figure.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/camera.h"
#include "framework/audio/audio_manager.h"
#include "game/state/game_data.h"
#include "platform/stand_ins/stand_ins.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kOpening = "IntroOpeningGame";
constexpr int kFirstRoom = 50;

class Story : public PlayTest {
protected:
    /// A new player, from an empty folder to the first frame of the opening.
    void startOpening() {
        launch();
        finishSplash();
        ASSERT_EQ(currentGame, Game::Intro);
        game().until(kOpening);
        openedAt = Time::now();
    }

    /// Plays on until that long after the opening began.
    void untilStoryTime(double seconds) { game().wait(static_cast<float>(openedAt + seconds - Time::now())); }

    bool sees(const std::string& actor) { return game().sees(std::string(kOpening) + "/" + actor); }

    std::string analytics() {
        std::ifstream file(options.app.dataFolder / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Someone who has seen the opening and streams in chapter `chapter`.
    void startInHub(int chapter) {
        launch();
        GameData& data = *GameData::instance;
        data.tutGroup.tutPlayGame.setValue(true);
        data.userGroup.chapter.setValue(chapter);
        data.userGroup.currentRoom.setRoom(kFirstRoom + chapter - 1);
        finishSplash();
        game().untilMode(Game::Main);
    }

    double openedAt = 0;
};

TEST_F(Story, AFirstLaunchPlaysTheOpeningToItsEndScreenWhichWaitsForThePlayer) {
    startOpening();
    EXPECT_EQ(bgMusic, "101_cutscene1__01");
    EXPECT_FALSE(sees("btnSkip"));
    EXPECT_FALSE(sees("friend"));

    // The couple, the rival, the jilting.
    untilStoryTime(2.6);
    EXPECT_TRUE(sees("btnSkip"));
    untilStoryTime(5.4);
    EXPECT_LT(Camera::main().orthographicSize, 6) << "the close-up on her face";
    untilStoryTime(17);
    EXPECT_EQ(game().node(std::string(kOpening) + "/boy").position.x, 14) << "he has walked off with the rival";
    EXPECT_TRUE(sees("fxRain"));
    EXPECT_TRUE(sees("fxCry"));
    EXPECT_TRUE(sees("friend"));

    // Her friend's idea.
    game().until(std::string(kOpening) + "/popupTalk");
    game().untilGone(std::string(kOpening) + "/btnSkip");
    game().until(std::string(kOpening) + "/btnBecomeStar");
    EXPECT_FALSE(sees("btnMakeMoney"));
    EXPECT_TRUE(sees("popupGirlTalk"));
    EXPECT_TRUE(sees("girl"));
    EXPECT_FALSE(sees("girlCry"));
    EXPECT_FALSE(sees("friend"));
    EXPECT_EQ(bgMusic, "BM_Outfit");
    EXPECT_EQ(Camera::main().node().position, Vec2{0});
    EXPECT_EQ(Camera::main().orthographicSize, Camera::kDefaultSize);
    EXPECT_EQ(game().node(std::string(kOpening) + "/girl").position, (Vec2{-0.1f, -3.8f}));

    game().wait(20);
    EXPECT_EQ(currentGame, Game::Intro);
    EXPECT_TRUE(sees("btnBecomeStar"));
    EXPECT_THAT(analytics(), Not(HasSubstr(R"("level":"0")")));

    game().click(std::string(kOpening) + "/btnBecomeStar");
    game().untilMode(Game::MergeMakeup);
}

// On a first launch the consent question covers the street; the story must not play on unseen beneath it.
TEST_F(Story, TheOpeningBeginsOnlyOnceTheConsentQuestionIsAnswered) {
    launch();
    game().until(kOpening);
    ASSERT_TRUE(game().sees("PopupGDPR"));
    const Vec2 boyWaits = game().node(std::string(kOpening) + "/boy").position;
    game().wait(30);
    EXPECT_FALSE(sees("btnSkip"));
    EXPECT_FALSE(sees("btnBecomeStar"));
    EXPECT_EQ(game().node(std::string(kOpening) + "/boy").position, boyWaits);

    game().click("PopupGDPR/btnNoAgree");
    openedAt = Time::now();
    untilStoryTime(2.6);
    EXPECT_TRUE(sees("btnSkip")) << "the story has only just begun";
    EXPECT_GT(secondsUntil([this] { return sees("btnBecomeStar"); }), 20) << "and it plays whole";
}

TEST_F(Story, TheEndScreenLeadsToTheMergeGameAndTheOpeningIsNeverPlayedAgain) {
    inEarlierRun([this] {
        startOpening();
        untilStoryTime(3);
        game().click(std::string(kOpening) + "/btnSkip");
        game().click(std::string(kOpening) + "/btnBecomeStar");
        game().untilMode(Game::MergeMakeup);
        EXPECT_TRUE(game().sees("MergeMakeupGame"));
        EXPECT_FALSE(game().sees(kOpening));
        EXPECT_EQ(game().saved("k.4.21"), "1");
        EXPECT_THAT(analytics(), HasSubstr(R"({"event":"level_start","params":{"level":"0","level_str":"level_0"}})"));
    });
    launch();
    finishSplash();
    EXPECT_EQ(currentGame, Game::Main);
    EXPECT_FALSE(game().sees(kOpening));
}

// Wherever the skip comes, the stopped script moves nothing more, and the end screen puts everyone in place. Until
// a button of the end screen is pressed nothing is saved, so each run is a first launch again.
TEST_F(Story, ASkipDuringAnyStepEndsTheOpeningWithNothingLeftMoving) {
    const std::pair<const char*, double> skips[]{
        {"as he falls for the rival", 3},
        {"during the close-up", 5.3},
        {"as the couple walk off", 13},
        {"as she breaks down in tears", 16.5},
        {"as the camera turns to her friend", 17.3},
        {"as her friend comes up to her", 18.5},
        {"while her friend speaks", 20.1},
    };
    for (const auto& [moment, at] : skips) {
        inEarlierRun([&] {
            SCOPED_TRACE(moment);
            startOpening();
            untilStoryTime(at);
            game().click(std::string(kOpening) + "/btnSkip");
            game().until(std::string(kOpening) + "/btnBecomeStar");
            game().wait(4);
            EXPECT_EQ(Camera::main().node().position, Vec2{0});
            EXPECT_EQ(Camera::main().orthographicSize, Camera::kDefaultSize);
            EXPECT_EQ(game().node(std::string(kOpening) + "/girl").position, (Vec2{-0.1f, -3.8f}));
            for (const char* gone :
                 {"btnSkip", "boy", "baby3", "friend", "girlCry", "fxRain", "fxCry", "popupTalk", "btnMakeMoney"}) {
                EXPECT_FALSE(sees(gone)) << gone;
            }
            EXPECT_TRUE(sees("girl"));
            EXPECT_TRUE(sees("popupGirlTalk"));
            EXPECT_EQ(currentGame, Game::Intro);
        });
    }
    launch();
    finishSplash();
    EXPECT_EQ(currentGame, Game::Intro);
}

// What a milestone of the story does when it is bought: the chapter moves on, and its choice scene and its moving day
// follow one after the other.
TEST_F(Story, EachNewChapterPlaysItsChoiceSceneThenItsMovingDayThenTheHub) {
    struct Chapter {
        int number;
        Game choice;
        std::string_view choiceScene, movingDay;
    };
    const Chapter chapters[]{
        {2, Game::ChoiceGame01, "ChoiceGame01", "IntroChapter2"},
        {3, Game::ChoiceGame02, "ChoiceGame02", "IntroChapter3"},
    };
    startInHub(1);
    constexpr int kWornTop = 3;
    GameData::instance->userGroup.mainCharData.skinData.currentSkins.setValueAt(static_cast<int>(EquipItemType::Top),
                                                                                kWornTop);
    const auto wearsHerTop = [this](const std::string& figure) {
        const Sprite* top = game().node(figure).get<Figure>()->spriteIn("top");
        return top && top->name.find("top_03") != std::string::npos;
    };
    const Currency& wallet = GameData::instance->currency;
    const std::int64_t money = wallet.get(Currency::Type::Money);
    const std::int64_t subscribers = wallet.get(Currency::Type::Sub);

    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE(chapter.number);
        const std::string options = std::string(chapter.choiceScene) + "/optionGroup";
        GameData::instance->userGroup.nextChapter();
        game().untilMode(chapter.choice);
        EXPECT_EQ(bgMusic, "102_BGM_cutsecene2-3_loop");
        EXPECT_TRUE(wearsHerTop(std::string(chapter.choiceScene) + "/playerAnimation"));
        game().wait(0.1f);

        // The first pair, with a hand on its first option.
        const Node& first = game().node(options + "/myButton");
        EXPECT_TRUE(game().sees(options + "/myButton[2]"));
        EXPECT_FALSE(game().sees(options + "/myButton[3]"));
        EXPECT_EQ(game().node("UIViewSoftTutorial/poolHand").worldPosition(), first.worldPosition());

        // Either option of a pair moves on: the first here, the second next; each pick stays in the room.
        game().click(options + "/myButton");
        EXPECT_TRUE(game().sees(std::string(chapter.choiceScene) + "/room/myView"));
        EXPECT_TRUE(game().sees(std::string(chapter.choiceScene) + "/fxInstall"));
        EXPECT_FALSE(first.isActiveInTree());
        EXPECT_TRUE(game().sees(std::string(chapter.choiceScene) + "/btnSkip"));
        game().click(options + "/myButton[2]");
        EXPECT_FALSE(game().sees(options + "/myButton"));
        EXPECT_TRUE(game().sees(std::string(chapter.choiceScene) + "/room/myView[2]"));
        EXPECT_FALSE(game().sees(std::string(chapter.choiceScene) + "/btnSkip"));
        game().wait(1.4f);
        EXPECT_EQ(currentGame, chapter.choice) << "she admires her picks for a moment first";

        game().untilMode(Game::Intro);
        EXPECT_TRUE(game().sees(chapter.movingDay));
        EXPECT_TRUE(wearsHerTop(std::string(chapter.movingDay) + "/playerAnimation"));
        EXPECT_EQ(bgMusic, "102_BGM_cutsecene2-3_loop");
        game().untilMode(Game::Main);
        EXPECT_EQ(game().saved("k.0.6"), std::to_string(chapter.number));
    }
    EXPECT_EQ(wallet.get(Currency::Type::Money), money) << "the picks are only for show";
    EXPECT_EQ(wallet.get(Currency::Type::Sub), subscribers);
}

TEST_F(Story, AChoiceSceneIsSkippedAtOnceByAWatchedAdAndNotByOneClosedEarly) {
    startInHub(3);
    game().play(Game::ChoiceGame02);
    game().untilMode(Game::ChoiceGame02);

    StandIns::behaviour().ads = StandIns::Ads::CloseEarly;
    game().click("ChoiceGame02/btnSkip");
    game().until("HouseRewarded");
    game().untilGone("HouseRewarded");
    game().wait(2);
    EXPECT_EQ(currentGame, Game::ChoiceGame02);
    EXPECT_TRUE(game().sees("ChoiceGame02/btnSkip"));

    StandIns::behaviour().ads = StandIns::Ads::Fill;
    game().click("ChoiceGame02/btnSkip");
    game().until("HouseRewarded");
    game().untilGone("HouseRewarded");
    const double rewarded = Time::now();
    game().untilMode(Game::Intro);
    EXPECT_LT(Time::now() - rewarded, 1.5) << "no waiting for her to admire picks she never made";
    EXPECT_TRUE(game().sees("IntroChapter3"));
    EXPECT_THAT(analytics(), HasSubstr("rv_choice_game_2"));
}

// The chapters after the third play the third's scene, each moving to a home of its own where one is drawn.
TEST_F(Story, AMovingDayShowsItsBoxesOneByOneThenSlidesToTheNewHome) {
    startInHub(4);
    game().play(Game::Intro);
    game().untilMode(Game::Intro);
    EXPECT_EQ(game().text("IntroChapter3/textChapter"), "Chapter 4");
    EXPECT_EQ(game().text("IntroChapter3/textRoom"), "Neon loft");
    const Node& oldHome = game().node("IntroChapter3/bg01");
    const auto shownBoxes = [&] {
        int shown = 0;
        for (const auto& child : oldHome.children()) shown += child->name == "boxList" && child->isActive();
        return shown;
    };
    // The boxes come every 0.75 s, each after its puff of smoke.
    const int early = shownBoxes();
    game().wait(0.75f);
    EXPECT_EQ(shownBoxes(), early + 1);
    game().until("IntroChapter3/bg02");
    EXPECT_EQ(shownBoxes(), 4);
    EXPECT_TRUE(game().sees("IntroChapter3/bg02/home4"));
    EXPECT_FALSE(game().sees("IntroChapter3/bg02/home3")) << "the neon loft is not the pastel apartment";
    game().wait(0.5f);
    EXPECT_EQ(oldHome.position.x, -19);
    EXPECT_EQ(game().node("IntroChapter3/bg02").position.x, 0);
    game().untilMode(Game::Main);
}

class MovingDay : public Story, public testing::WithParamInterface<int> {
protected:
    /// The numbers of the homes shown in the scene's part `where`, of all those drawn.
    std::vector<int> shownHomes(std::string_view where) {
        constexpr int kDrawnHomes = 5;
        std::vector<int> shown;
        for (int home = 1; home <= kDrawnHomes; ++home) {
            if (game().sees(fmt::format("IntroChapter3/{}/home{}", where, home))) shown.push_back(home);
        }
        return shown;
    }
};

// Each chapter's boxes stand in front of the home the chapter before brought her to, and she moves to her own.
TEST_P(MovingDay, LeavesTheLastChaptersHomeForOneOfItsOwn) {
    const int chapter = GetParam();
    startInHub(chapter);
    game().play(Game::Intro);
    game().untilMode(Game::Intro);
    EXPECT_THAT(shownHomes("bg01"), testing::ElementsAre(chapter - 1));
    game().until("IntroChapter3/bg02");
    EXPECT_THAT(shownHomes("bg02"), testing::ElementsAre(chapter));
}

INSTANTIATE_TEST_SUITE_P(Chapters, MovingDay, testing::Values(3, 4, 5));

}  // namespace
}  // namespace ringlight
