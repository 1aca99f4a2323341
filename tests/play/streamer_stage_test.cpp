// The streamer on her stage: how she dances, how she answers the live screen's cues, and her guest.
#include "framework/audio/audio_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_game.h"
#include "game/tables/json_data.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Runs the whole game frame by frame and checks the streamer, her room and her guest through the
// nodes that really show. A test calls enter() first, which launches the game once and finds the
// streamer. It then changes the game data or raises an event, lets frames pass and compares what
// is visible, playing or heard. Some effects of an event are there as soon as raise() returns,
// while stamina is given time to act, so the waits between a change and its check matter.
// Furniture is read from two sides: piece() gives the saved record, shownLevels() the views in the
// current room.
class StreamerStage : public PlayTest {
protected:
    // May be called several times in a test: the launch and splash run the first time, and later
    // calls only change the mode. The streamer is looked up again on each call, so the reference
    // belongs to the stage now in play.
    void enter(Game mode) {
        if (!launched) {
            launch();
            finishSplash();
            launched = true;
        }
        game().play(mode);
        game().untilMode(mode);
        streamer = game().node("StreamerGame/streamerCharacter").get<StreamerCharacter>();
    }
    // Writes the value straight into the game data. The tests let at least a frame pass before
    // they read her dance.
    void setStamina(float value) { GameData::instance->staminaGroup.staminaValue = value; }

    Figure& figure() const { return *streamer->playerAnimation; }
    std::string_view playing() const { return figure().currentAnimation(); }
    bool shows(const Ref<Node>& node) const { return node->isActive(); }
    std::vector<bool> danceEffects() const {
        return {shows(streamer->fxLevel00), shows(streamer->fxLevel01), shows(streamer->fxLevel02)};
    }
    /// The animations that begin within that time, in turn, after the one playing now.
    std::vector<std::string> watch(float seconds) {
        // The list starts with the animation playing at the call, and a name is added only when it
        // differs from the last one. An animation that repeats itself therefore counts once, and a
        // moment with no animation adds nothing.
        std::vector<std::string> seen{std::string(playing())};
        for (float time = 0; time < seconds; time += playtest::Driver::kFrameSeconds) {
            game().frame();
            if (!playing().empty() && seen.back() != playing()) seen.emplace_back(playing());
        }
        return seen;
    }
    std::vector<std::string> music() const { return audioManager().playing(AudioManager::MUSIC); }

    // Both the manager and the room are looked up on every call, because a change of chapter
    // replaces the room and a reference kept from before would point at the old one.
    RoomManager& rooms() { return *game().node("StreamerGame/roomManager").get<RoomManager>(); }
    Room& room() { return *rooms().currentRoom; }
    // Finds the saved piece by its code name, whichever room it belongs to. The name must exist,
    // as the result is dereferenced at once.
    static FurnitureEntity& piece(std::string_view codeName) {
        return *GameData::instance->furnitureGroup.getFurnitureByName(codeName);
    }
    // Finds the story step that sells this piece. Both conditions are needed, since the id is
    // compared only for rows of the furniture type. The piece must have such a row, and the
    // reference points into the loaded table.
    static const ProgressData& stepOf(const FurnitureEntity& piece) {
        return *std::ranges::find_if(JsonData::instance->progressStory, [&](const ProgressData& row) {
            return row.progressType == ProgressType::Furniture && row.FurnitureId == piece.data->Id;
        });
    }
    /// The levels whose views show.
    std::vector<int> shownLevels(std::string_view codeName) {
        // The index in viewsByLevel is the level itself, with 0 for a piece not yet bought. Levels
        // without a view hold null and are skipped. A correct room gives one level or none, and a
        // list also reveals two views showing at once.
        std::vector<int> levels;
        const RoomItem& item = *room().itemNamed(codeName);
        for (int level = 0; level < std::ssize(item.viewsByLevel); ++level) {
            if (item.viewsByLevel[level] && item.viewsByLevel[level]->isActive()) levels.push_back(level);
        }
        return levels;
    }

    bool launched = false;
    Ref<StreamerCharacter> streamer;
};

TEST_F(StreamerStage, DancesHarderInEachStaminaBandAndStaysIdleOffTheStream) {
    enter(Game::LiveStream);
    // The rows stand on both sides of each limit: 5 is still idle and 6 dances, 35 and 36 part the
    // first two levels, 75 and 76 the last two. The effects add up, so each level keeps those
    // below it.
    const std::array<std::tuple<float, DanceState, std::string_view, std::vector<bool>>, 7> bands{{
        {0, DanceState::Idle, "dancing_level0", {false, false, false}},
        {5, DanceState::Idle, "dancing_level0", {false, false, false}},
        {6, DanceState::DanceLevel01, "dancing_level1", {true, false, false}},
        {35, DanceState::DanceLevel01, "dancing_level1", {true, false, false}},
        {36, DanceState::DanceLevel02, "dancing_level2", {true, true, false}},
        {75, DanceState::DanceLevel02, "dancing_level2", {true, true, false}},
        {76, DanceState::DanceLevel03, "dancing_3_2", {true, true, true}},
    }};
    for (const auto& [stamina, state, animation, effects] : bands) {
        setStamina(stamina);
        game().wait(0.5f);
        EXPECT_EQ(streamer->danceState(), state) << stamina;
        EXPECT_EQ(playing(), animation) << stamina;
        EXPECT_EQ(danceEffects(), effects) << stamina;
    }

    const Node* stage = &game().node("StreamerGame");
    const Room* streamedIn = &room();
    // The stamina is still 76 from the last row, enough for the top dance, so an idle streamer in
    // the hub shows that the mode decides and not a low value.
    enter(Game::Main);
    EXPECT_EQ(&game().node("StreamerGame"), stage) << "the hub keeps the stage of the stream";
    EXPECT_EQ(&room(), streamedIn);
    EXPECT_EQ(streamer->danceState(), DanceState::Idle) << "the hub counts no stamina";
    EXPECT_EQ(danceEffects(), std::vector<bool>(3, false));
}

TEST_F(StreamerStage, TheTopDanceTurnsEveryFiveToNineSeconds) {
    enter(Game::LiveStream);
    setStamina(100);
    // Lets the new stamina choose the dance before watch() notes its first name; otherwise the
    // list could begin with the idle dance.
    game().frame();
    const std::vector<std::string> turns = watch(40);
    // The first of the six names is the dance already playing, so five turns have to fall within
    // the 40 seconds, 8 seconds each on average.
    EXPECT_THAT(std::vector(turns.begin(), turns.begin() + 6),
                ElementsAre("dancing_3_2", "dancing_3_3", "dancing_3_1", "dancing_3_2", "dancing_3_3", "dancing_3_1"));
}

TEST_F(StreamerStage, TheHubPlaysItsIdleRoundAndStartsItAgain) {
    enter(Game::Main);
    // Neighbours in the round differ, also from its end back to its start, so watch() loses none
    // of them. The name idle1 comes twice, but only the first is followed by idle2, which fixes
    // where the round begins.
    const std::vector<std::string> round{"idle1", "idle2",       "wave_hand_1", "angry",
                                         "idle1", "wave_hand_2", "laugh",       "streamer_confusing_idle"};
    std::vector<std::string> seen = watch(80);
    // Drops whatever played before the round's first idle1, so that the comparison starts at a
    // known place.
    seen.erase(seen.begin(), std::ranges::find(seen, "idle1"));
    std::vector<std::string> twice = round;
    // Eight names and the first two again make ten, which proves that the round starts over after
    // its last animation.
    twice.insert(twice.end(), round.begin(), round.begin() + 2);
    ASSERT_GE(seen.size(), twice.size());
    EXPECT_THAT(std::vector(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(twice.size())),
                ElementsAreArray(twice));
}

TEST_F(StreamerStage, EachCueHoldsHerInItsOwnReactionAndThenTheDanceResumes) {
    struct Cue {
        // Raises the cue. The reaction lists the animations expected in turn, and hold is how many
        // seconds she stays in it before dancing again.
        std::function<void()> raise;
        std::vector<std::string> reaction;
        float hold;
    };
    const Cue cues[]{
        {[] { raise(EventPlayerNotifSideQuest{}); }, {"phone_start", "phone_idle"}, 4.5f},
        {[] { raise(EventPlayerNotifAntSmasher{}); }, {"scary", "scary_idle"}, 4.5f},
        {[] { raise(EventPlayerNotifEndDay{}); }, {"stream_end2", "wave_hand_1"}, 12.5f},
    };
    enter(Game::LiveStream);
    // Lies inside the band from 36 to 75, so the dance to come back to is the second level.
    setStamina(50);
    for (const Cue& cue : cues) {
        game().wait(1);
        cue.raise();
        EXPECT_EQ(streamer->danceState(), DanceState::Notif);
        // Watching stops a tenth of a second before the hold ends, and the list must match
        // exactly, so a dance that came back early would fail. For the phone that is 4.4 of 4.5
        // seconds; the 0.6 after it lead to 5.0, half a second past the end.
        EXPECT_THAT(watch(cue.hold - 0.1f), ElementsAreArray(cue.reaction)) << cue.reaction[0];
        game().wait(0.6f);
        EXPECT_EQ(streamer->danceState(), DanceState::DanceLevel02) << cue.reaction[0];
        EXPECT_EQ(playing(), "dancing_level2") << cue.reaction[0];
    }
}

TEST_F(StreamerStage, TheCockroachStaysUntilTheLastHoldEndsAndTheDayEndsInConfetti) {
    enter(Game::LiveStream);
    game().frame();
    raise(EventPlayerNotifAntSmasher{});
    EXPECT_TRUE(shows(streamer->antGroup));
    EXPECT_EQ(streamer->antAnimator->currentState(), "AntMoveIn");
    game().wait(3);
    // The cockroach's own hold of 4.5 seconds has 1.5 left here. The phone's hold starts anew at 3
    // seconds and ends at 7.5, so the cockroach is still there at 7.4 and gone at 7.6.
    raise(EventPlayerNotifSideQuest{});
    game().wait(4.4f);
    EXPECT_TRUE(shows(streamer->antGroup)) << "a new hold keeps it, however short";
    game().wait(0.2f);
    EXPECT_FALSE(shows(streamer->antGroup));

    raise(EventPlayerNotifSideQuest{});
    game().wait(1);
    raise(EventPlayerNotifEndDay{});
    // Read before any frame passes, so the value is the full hold. The phone still had 3.5
    // seconds, and adding them would give 16.
    EXPECT_FLOAT_EQ(streamer->holdRemaining(), 12.5f) << "the end of the day replaces the phone's hold";
    EXPECT_FALSE(shows(streamer->endGameFx));
    // The confetti waits for the second animation of the reaction, not for the cue itself.
    game().waitFor([&] { return playing() == "wave_hand_1"; });
    EXPECT_TRUE(shows(streamer->endGameFx));
    EXPECT_EQ(streamer->danceState(), DanceState::Notif);

    // Entered while the end of the day still holds her, so the hold and the confetti have to be
    // cleared by the entry and not by time.
    enter(Game::Main);
    EXPECT_FALSE(shows(streamer->endGameFx)) << "a new entry clears the stage";
    EXPECT_FLOAT_EQ(streamer->holdRemaining(), 0);
    EXPECT_EQ(streamer->danceState(), DanceState::Idle);
}

TEST_F(StreamerStage, AGuestJoinsWithHerCardAndTuneAndTheStreamerMakesRoom) {
    enter(Game::LiveStream);
    EXPECT_THAT(music(), ElementsAre("BM_Livestream"));
    // Taken before the first guest arrives, as the place she has to return to after each one.
    const float alone = figure().node().position.x;
    EXPECT_GT(streamer->besideGuestX, alone) << "she makes room to her right";
    const std::array<std::pair<ColabChar, const char*>, 3> guests{{
        {ColabChar::Ferosk, "Dance_1_My_Hump_music"},
        {ColabChar::Tavrinex, "Dance_2_Untouchable_music"},
        {ColabChar::Halvorn, "Dance_Rose"},
    }};
    for (const auto& [guest, tune] : guests) {
        // The event is raised with no arguments, so the guest and the seconds left are put into
        // the game data before it.
        GameData::instance->colabChar = guest;
        GameData::instance->pkSecondsRemaining = 30;
        raise(EventJoinPk{});
        game().frame();
        EXPECT_TRUE(shows(streamer->collabGroup));
        for (std::size_t card = 0; card < streamer->celebCards.size(); ++card) {
            // The cards are indexed by the guest's enum value, so exactly one of them may show.
            EXPECT_EQ(shows(streamer->celebCards[card]), card == static_cast<std::size_t>(guest)) << tune;
        }
        // The match is exact: the guest's tune replaces the stream's music and does not play over
        // it.
        EXPECT_THAT(music(), ElementsAre(tune));
        EXPECT_FLOAT_EQ(figure().node().position.x, streamer->besideGuestX);

        GameData::instance->pkSecondsRemaining = 0;
        raise(EventEndPk{});
        game().frame();
        EXPECT_FALSE(shows(streamer->collabGroup));
        EXPECT_THAT(music(), ElementsAre("BM_Livestream"));
        EXPECT_FLOAT_EQ(figure().node().position.x, alone);
    }
}

TEST_F(StreamerStage, SheCanBeHiddenForTheFurnitureAndComesBackDressedAsSaved) {
    enter(Game::LiveStream);
    // In the top band, where all three effects show, so their absence after hiding her is due to
    // the event.
    setStamina(90);
    game().wait(0.5f);
    raise(EventStreamerVisible{false});
    EXPECT_FALSE(figure().node().isActive());
    EXPECT_EQ(danceEffects(), std::vector<bool>(3, false));
    raise(EventStreamerVisible{true});
    EXPECT_TRUE(figure().node().isActive());

    const MergeItemData& top = *getMergeItemData(EquipItemType::Top, 4);
    // The skin is only added to the saved data here. The entry into the hub below is what dresses
    // her in it.
    GameData::instance->userGroup.mainCharData.skinData.addSkin(EquipItemType::Top, top.skin->Id);
    enter(Game::Main);
    EXPECT_EQ(figure().skin(),
              figure().data().composeSkin({"Bottom/starter_bottom", "Face/Origin_face", "Hair/Origin_hair",
                                           "Shoe/Starter_shoe", top.skin->Name, "white_skin"}));
}

TEST_F(StreamerStage, EachChapterHasItsOwnRoomWithAViewOfEveryPieceAtEveryLevel) {
    enter(Game::Main);
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        // The chapter is set between two entries: the first has launched the game, and the second
        // builds the room that belongs to the new chapter.
        GameData::instance->userGroup.chapter.setValue(chapter);
        enter(Game::Main);
        EXPECT_EQ(room().node().name, fmt::format("Room{}", chapter));
        EXPECT_EQ(rooms().node().children().size(), 2u) << "the room before has gone, and the effect stays";
        for (const FurnitureData& record : JsonData::instance->allFurniture) {
            if (record.RoomId != roomOfChapter(chapter)) continue;
            RoomItem* item = room().itemNamed(record.CodeName);
            ASSERT_TRUE(item) << record.CodeName;
            // Level 0 is left out, and each icon stands for one level. A piece with three icons
            // must show view 1, 2 or 3 alone, and nothing at level 4.
            for (int level = 1; level <= std::ssize(record.Icon); ++level) {
                item->setLevel(level, false);
                EXPECT_THAT(shownLevels(record.CodeName), ElementsAre(level)) << record.CodeName;
            }
            item->setLevel(std::ssize(record.Icon) + 1, false);
            EXPECT_THAT(shownLevels(record.CodeName), testing::IsEmpty()) << "beyond the last view shows nothing";
        }
    }
}

TEST_F(StreamerStage, AnUpgradeShowsTheNewLevelWithTheInstallEffectWhereThePieceStands) {
    enter(Game::Main);
    Node& effect = *rooms().fxInstall;
    EXPECT_THAT(shownLevels("cam_1"), ElementsAre(0));

    // The foreign piece goes first, while the effect is still off. After cam_1 has started it, a
    // wrong start could not be told apart.
    piece("cam_2").setLevel(1);
    raise(EventFurnitureUpgrade{&piece("cam_2")});
    EXPECT_FALSE(effect.isActive()) << "a piece of another room plays nothing";

    // The level is set before the event, which hands the room the piece with its new level already
    // in it.
    piece("cam_1").setLevel(1);
    raise(EventFurnitureUpgrade{&piece("cam_1")});
    EXPECT_THAT(shownLevels("cam_1"), ElementsAre(1));
    EXPECT_TRUE(effect.isActive());
    EXPECT_EQ(effect.worldPosition(), room().itemNamed("cam_1")->fxPoint->worldPosition());
}

TEST_F(StreamerStage, APreviewBreathesUntilTheRoomIsRestored) {
    enter(Game::Main);
    RoomItem& carpet = *room().itemNamed("carpet_1");
    // The carpet is at level 0, so the preview shows level 1, and the saved level stays as it was.
    // The returned point is where the upgrade is to be viewed.
    const Vec2 point = room().showView(&stepOf(piece("carpet_1")));
    EXPECT_EQ(point, carpet.upgradeViewPoint->worldPosition());
    EXPECT_THAT(shownLevels("carpet_1"), ElementsAre(1));
    // Both start outside the expected range of 1 to 1.25, so the first frame replaces them.
    float least = 2, most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game().frame();
        least = std::min(least, carpet.focusView()->scale.x);
        most = std::max(most, carpet.focusView()->scale.x);
    }
    EXPECT_NEAR(least, 1, 0.01f);
    EXPECT_NEAR(most, 1.25f, 0.01f);

    // Kept before the restore, because focusView() is null afterwards and the scale of this very
    // view has to be checked.
    Node& view = *carpet.focusView();
    EXPECT_EQ(room().showView(nullptr), Vec2{0});
    EXPECT_THAT(shownLevels("carpet_1"), ElementsAre(0));
    // Without this reset the view would keep whatever size the breathing had reached when it
    // stopped.
    EXPECT_EQ(view.scale, Vec2{1});
    EXPECT_FALSE(carpet.focusView());

    piece("carpet_1").setLevel(3);
    room().showView(&stepOf(piece("carpet_1")));
    EXPECT_THAT(shownLevels("carpet_1"), testing::IsEmpty()) << "the last level has nothing to preview";
}

}  // namespace
}  // namespace ringlight
