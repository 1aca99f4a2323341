/*
 * Checks the streamer figure: how outfits become a skin, how animations chain, and whether the
 * figure's own data is complete. A figure is built from a template into the scene for each test,
 * time is moved by hand in frames, and the result is read back as skins, animation names, sprites
 * and bone positions. Expected skins are composed from the same figure data, so whole looks are
 * compared instead of names.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/camera.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "game/state/outfit.h"
#include "game/streamer/animation_chain.h"
#include "game/streamer/streamer_outfit_utils.h"
#include "game/tables/json_data.h"
#include "support/bundles.h"

namespace ringlight {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kFrame = 1.0f / 60;

class StreamerFigure : public testing::Test {
protected:
    // Bundles are mounted once for the suite and must be there before a fixture is built, because
    // its figure member loads from them.
    static void SetUpTestSuite() {
        for (const char* name : {"atlas", "ui", "text"}) mountBundle(name);
    }
    /// The tables are the run's, and each test's shut-down ends its run.
    StreamerFigure() { JsonData::load(true); }
    ~StreamerFigure() override { Stage::shutDown(); }

    // The pointer from get is used unchecked, so the template's root must carry a Figure.
    static Figure& stage(std::string_view xml) { return *Stage::scene().addChild(Templates::build(xml)).get<Figure>(); }
    Skin wearing(const std::vector<std::string>& names) const { return figure.data().composeSkin(names); }

    /// The animations that play within that time, in turn.
    std::vector<std::string> watch(float seconds) {
        // The name is sampled before each step. One that stays is noted once, and an empty name
        // means that nothing was playing in that frame.
        std::vector<std::string> seen;
        for (float time = 0; time < seconds; time += kFrame) {
            if (seen.empty() || seen.back() != figure.currentAnimation()) seen.emplace_back(figure.currentAnimation());
            figure.advance(kFrame);
        }
        return seen;
    }

    // Members are built before the constructor's body, so this figure exists before the tables are
    // loaded. The reference leads into the scene and ends with the shut-down.
    Figure& figure = stage(R"(<Figure figure="streamer" skins="white_skin" pos="0 0.5" scale="0.18"/>)");
};

TEST_F(StreamerFigure, EmptySlotsWearTheirDefaultsAndTheCleanOnesDifferInTheShoes) {
    const MergeItemData& top = *getMergeItemData(EquipItemType::Top, 3);
    MainCharSkinData outfit;
    outfit.addSkin(EquipItemType::Top, top.skin->Id);
    // No skin has this id, so the bottom must fall back to its default just as an empty slot does.
    outfit.addSkin(EquipItemType::Bot, 99999);

    for (const auto& [clean, shoes] : {std::pair{false, "Shoe/Starter_shoe"}, {true, "Shoe/Origin_shoe"}}) {
        StreamerOutfitUtils::loadSkin(figure, outfit.currentSkins, clean);
        EXPECT_EQ(figure.skin(), wearing({"Bottom/starter_bottom", "Face/Origin_face", "Hair/Origin_hair", shoes,
                                          top.skin->Name, "white_skin"}));
    }
    EXPECT_EQ(StreamerOutfitUtils::getIdx(top), 5);
    EXPECT_EQ(StreamerOutfitUtils::getIdx(MergeItemData{}), -1);
}

TEST_F(StreamerFigure, BareNamesGetTheirFolderAndFurtherNamesGoOnTop) {
    // "accessory_05" has no folder and is found under Accessories. Empty entries for face, shoe
    // and top get their defaults, but the expected look has no hair: an unknown name is dropped,
    // not replaced.
    StreamerOutfitUtils::buildSkin(
        figure, {"accessory_05", "Bottom/bottom_02", "", "unknown", "", "", "Makeup/Dirty_makeup", ""}, false);
    EXPECT_EQ(figure.skin(), wearing({"Accessories/accessory_05", "Bottom/bottom_02", "Face/Origin_face",
                                      "Shoe/Starter_shoe", "Top/Starter_top", "Makeup/Dirty_makeup", "white_skin"}));
}

TEST_F(StreamerFigure, AChainCallsBackOnceAtItsEndAndASingleNameLoops) {
    std::vector<bool> calls;
    // Passes on the force it is given. The inner callback fails the test if called, because a
    // single name loops and so never reaches an end.
    const auto thenDance = [&](bool force) {
        calls.push_back(force);
        addAnim(figure, figure, [](bool) { ADD_FAILURE(); }, force, {"dancing_level1"});
    };
    EXPECT_EQ(addAnim(figure, figure, thenDance, true, {"new_top", "idle1"})->name(), "new_top");
    // The empty name is the moment between the end of the chain and the dance that the callback
    // starts.
    EXPECT_THAT(watch(20), ElementsAre("new_top", "idle1", "", "dancing_level1"));
    // The chain was started with force true, yet its callback is handed false.
    EXPECT_THAT(calls, ElementsAre(false));
    EXPECT_TRUE(figure.current()->loops());
}

TEST_F(StreamerFigure, MixSkinDressesAndAnimatesWhenItStarts) {
    Figure& guest = stage(R"(<Figure figure="streamer" with="MixSkinSkeletonAnimation" skeletonAnimation="."
                                     skins="Cast/model Top/top_03" anim="talking"/>)");
    // Clears what the template put on, so the skin seen after the step must come from the
    // component's start.
    guest.setSkin({});
    Stage::step(kFrame);
    EXPECT_EQ(guest.skin(), wearing({"Cast/model", "Top/top_03"}));
    EXPECT_EQ(guest.currentAnimation(), "talking");
}

TEST_F(StreamerFigure, ATemplateThatNamesWhatIsNotThereFailsToLoad) {
    for (const char* fields :
         {R"(figure="typo")", R"(figure="streamer" skins="typo")", R"(figure="streamer" animation="typo")"}) {
        EXPECT_THAT([&] { stage(fmt::format("<Figure {}/>", fields)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("typo")));
    }
}

TEST_F(StreamerFigure, EverySkinHasItsSprites) {
    for (const auto& [name, skin] : figure.data().skins) {
        for (const auto& [place, sprite] : skin.sprites)
            EXPECT_TRUE(Assets::findSprite(sprite)) << name << ": " << sprite;
    }
}

TEST_F(StreamerFigure, NoAnimationLosesAFeatureSinksThroughTheFloorOrRepeatsAnother) {
    // The lowest height allowed is a little under the right foot at rest, measured before any
    // animation is set.
    const float floor = figure.boneWorldPosition("footR").y - 0.08f;
    std::set<std::vector<float>> paths;
    for (const auto& [name, animation] : figure.data().animations) {
        // Data, skin and animation are set again in this order for each animation, so that none is
        // measured from the pose the last one left.
        figure.setData(FigureData::load("streamer"));
        figure.setSkins({"white_skin"});
        figure.setAnimation(0, name, false);
        std::vector<float> path;
        for (float time = 0; time < animation.length; time += kFrame) {
            figure.advance(kFrame);
            for (const char* slot : {"eyes", "mouth", "brows", "handR", "handL"}) {
                ASSERT_TRUE(figure.spriteIn(slot)) << name << ": " << slot;
            }
            for (const char* foot : {"footR", "footL"}) ASSERT_GT(figure.boneWorldPosition(foot).y, floor) << name;
            // The right hand's sideways place in each frame serves as the animation's fingerprint.
            // Two animations of equal length and equal movement give equal lists, and the second
            // insert fails.
            path.push_back(figure.boneWorldPosition("handR").x);
        }
        EXPECT_TRUE(paths.insert(path).second) << name;
    }
}

TEST_F(StreamerFigure, SheBlinksBriefly) {
    const Sprite* open = figure.spriteIn("eyes");
    int shut = 0;
    // 600 frames are ten seconds. The eyes must differ from the open sprite in 11 to 39 of them,
    // so roughly 0.2 to 0.65 seconds shut in all.
    for (int frame = 0; frame < 600; ++frame) {
        figure.advance(kFrame);
        shut += figure.spriteIn("eyes") != open;
    }
    EXPECT_THAT(shut, testing::AllOf(testing::Gt(10), testing::Lt(40)));
}

TEST_F(StreamerFigure, TheShowcaseCameraLeavesTheOrdinaryViewAndEndsOnTheWholeFigure) {
    // The 0.5 taken off is the height at which the fixture places the figure. At rest this gives a
    // centre of 0 and the camera's default size.
    const auto centre = [&] { return figure.boneWorldPosition("camera").y - 0.5f; };
    const auto size = [&] { return figure.boneLocalScale("camera").x * 4.45f; };
    EXPECT_NEAR(centre(), 0, 0.01f);
    EXPECT_NEAR(size(), Camera::kDefaultSize, 0.01f);

    figure.setAnimation(0, "new_showcase", false);
    figure.addAnimation(0, "new_fullskin", false);
    figure.addAnimation(0, "new_fullskin_idle", true);
    watch(1);
    // One second in, the view is a close-up; the next watch carries on from there.
    EXPECT_LT(size(), 3);
    EXPECT_EQ(watch(8).back(), "new_fullskin_idle");
    // Centre minus size is the lower edge of the view and centre plus size the upper, so the last
    // view must span at least 0.5 to 8.5.
    EXPECT_LT(centre() - size(), 0.5f);
    EXPECT_GT(centre() + size(), 8.5f);
}

}  // namespace
}  // namespace ringlight
