// The wardrobe and its stage: trying garments and full sets on, keeping the outfit, and the full set's showcase.
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/graphics/atlas.h"
#include "engine/scene/camera.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/streamer/streamer_outfit_utils.h"
#include "game/tables/json_data.h"
#include "screens/live/versus/versus_popups.h"
#include "screens/stage/equip_game.h"
#include "support/play_test.h"

namespace ringlight {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr std::string_view kWardrobe = "UISceneWadrobe";

class Wardrobe : public PlayTest {
protected:
    /// A new player who has merged each listed board this far.
    void startWithBoards(std::initializer_list<std::pair<EquipItemType, int>> reached) {
        launch();
        finishSplash();
        for (const auto& [category, level] : reached) boards().maxItemLevel(category).setValue(level);
        GameData::instance->save();
    }

    void openWardrobe() {
        game().play(Game::Equip);
        game().untilMode(Game::Equip);
        // The first category comes a frame later, and the stage takes half a second to close in on it.
        game().wait(0.6f);
    }

    void tapTab(int tab) { game().click(fmt::format("{}/poolCategory[{}]", kWardrobe, tab)); }
    /// Garments are listed by level.
    void tapItem(int level) { game().click(fmt::format("{}/poolItems[{}]", kWardrobe, level)); }
    void tapSet(int level) { game().click(fmt::format("{}/poolItemSet[{}]", kWardrobe, level)); }

    static MergeGameGroup& boards() { return GameData::instance->userGroup.mergeGameGroup; }
    static MainCharSkinData& outfit() { return GameData::instance->userGroup.mainCharData.skinData; }
    static int skinOf(EquipItemType type, int level) { return getMergeItemData(type, level)->skin->Id; }
    static std::string percent(float bonus) { return fmt::format("{}%", std::lround(bonus * 100)); }

    Node& stage() { return game().node("EquipGame"); }
    /// Where the stage puts her in a view.
    const Node& mark(std::string_view name) { return game().node(fmt::format("EquipGame/{}", name)); }
    Figure& figure() { return *game().node("EquipGame/playerAnimation").get<Figure>(); }
    Figure& popupFigure() { return *game().node("groupFullSet/playerAnimationFullSet").get<Figure>(); }
    const Sprite* frameOf(std::string_view cell) {
        return game().node(fmt::format("{}/{}/imgFrame", kWardrobe, cell)).get<Image>()->sprite();
    }

    static Skin dressedIn(const Figure& figure, const std::vector<int>& skinIds) {
        return StreamerOutfitUtils::makeSkin(figure.data(), StreamerOutfitUtils::toSkins(skinIds), false);
    }
    /// Whether two skins draw her alike: the same pictures, pixel for pixel, in the same slots and the same tints.
    static bool looksAlike(const Skin& one, const Skin& other) {
        constexpr int kHalfSize = 1;
        const auto drawing = [](const std::string& name) {
            const Sprite& sprite = *Assets::findSprite(name);
            return std::pair{sprite.inked.min - sprite.origin, readPixels(sprite, kHalfSize).pixels};
        };
        if (one.tints != other.tints || one.sprites.size() != other.sprites.size()) return false;
        return std::ranges::all_of(one.sprites, [&](const auto& entry) {
            const auto match = other.sprites.find(entry.first);
            return match != other.sprites.end() && drawing(entry.second) == drawing(match->second);
        });
    }
    static std::vector<int> fullSet(int level) {
        MainCharSkinData set;
        for (const MergeItemData& item : JsonData::instance->mergeItems) {
            if (item.Level == level) set.addSkin(&item, false);
        }
        return set.currentSkins.listValues();
    }
};

TEST_F(Wardrobe, AStoredOutfitKeepsWhatTheBoardsUnlockedAndIsWornAfterARestart) {
    inEarlierRun([&] {
        startWithBoards({{EquipItemType::Top, 3}});
        // Worn from elsewhere, beyond what its board has reached: it goes when the outfit is stored.
        outfit().addSkin(EquipItemType::Bot, skinOf(EquipItemType::Bot, 4));
        openWardrobe();
        tapItem(3);
        tapTab(3);
        // A first garment on a board that has never merged is kept too.
        tapItem(1);
        tapTab(4);
        // An accessory goes on at the first tap, comes off at the second, and goes on again at the third.
        for (const char* frame : {"wardrobe_frame_equipped", "wardrobe_frame_normal", "wardrobe_frame_equipped"}) {
            tapItem(1);
            EXPECT_EQ(frameOf("poolItems[1]")->name, frame);
        }
        game().click(fmt::format("{}/btnConfirm", kWardrobe));
        game().untilMode(Game::Main);
    });

    launch();
    finishSplash();
    const std::vector<int>& kept = outfit().currentSkins.listValues();
    EXPECT_THAT(kept, ElementsAre(0, 0, skinOf(EquipItemType::Top, 3), 0, skinOf(EquipItemType::Shoes, 1),
                                  skinOf(EquipItemType::Accessories, 1)));
    const float bonusTap = getMergeItemData(EquipItemType::Top, 3)->BonusClickIncome +
                           getMergeItemData(EquipItemType::Shoes, 1)->BonusClickIncome +
                           getMergeItemData(EquipItemType::Accessories, 1)->BonusClickIncome;
    EXPECT_FLOAT_EQ(outfit().bonusTap, bonusTap);

    openWardrobe();
    EXPECT_EQ(figure().skin(), dressedIn(figure(), kept));
    EXPECT_EQ(game().text(fmt::format("{}/textTapIncome", kWardrobe)), percent(bonusTap));
}

// A tick is what she wears and what pays her: her own clothes, in a slot never chosen or stored empty, are no
// item of the wardrobe, and earn nothing, before the outfit is stored and after.
TEST_F(Wardrobe, WhatIsTickedIsWhatSheWearsAndWhatPays) {
    inEarlierRun([&] {
        startWithBoards({{EquipItemType::Hair, 2}});
        openWardrobe();
        EXPECT_EQ(frameOf("poolItems[1]")->name, "wardrobe_frame_normal") << "the first top, on a new save";
        EXPECT_EQ(game().text(fmt::format("{}/textTapIncome", kWardrobe)), "0%");
        // Only a later slot is chosen, so the top's is stored empty.
        tapTab(5);
        tapItem(2);
        game().click(fmt::format("{}/btnConfirm", kWardrobe));
        game().untilMode(Game::Main);
    });
    launch();
    finishSplash();
    ASSERT_EQ(outfit().currentSkins.getValueAt(static_cast<int>(EquipItemType::Top)), MainCharSkinData::kTakenOff);
    const float hairBonus = getMergeItemData(EquipItemType::Hair, 2)->BonusClickIncome;
    EXPECT_FLOAT_EQ(outfit().bonusTap, hairBonus);
    openWardrobe();
    EXPECT_EQ(frameOf("poolItems[1]")->name, "wardrobe_frame_normal") << "no tick on what pays nothing";
    EXPECT_EQ(game().text(fmt::format("{}/textTapIncome", kWardrobe)), percent(hairBonus));

    // Once chosen, the first top is ticked, and pays.
    tapItem(1);
    EXPECT_EQ(frameOf("poolItems[1]")->name, "wardrobe_frame_equipped");
    game().wait(0.4f);
    EXPECT_EQ(game().text(fmt::format("{}/textTapIncome", kWardrobe)),
              percent(hairBonus + getMergeItemData(EquipItemType::Top, 1)->BonusClickIncome));
}

// From the first launch, what she is seen to wear is what is ticked: her own clothes look like no item of the
// wardrobe, so no garment shows on her unticked.
TEST_F(Wardrobe, OnANewSaveNoItemLeftUntickedIsWhatSheIsSeenToWear) {
    startWithBoards({});
    openWardrobe();
    const std::vector<int> worn = outfit().currentSkins.listValues();
    const Skin seen = figure().skin();
    for (std::size_t tab = 0; tab < kMergeCategories.size(); ++tab) {
        tapTab(static_cast<int>(tab) + 1);
        // Listed by level, as the wardrobe lists them.
        std::vector<const MergeItemData*> items;
        for (const MergeItemData& item : JsonData::instance->mergeItems) {
            if (item.equipType() == kMergeCategories[tab]) items.push_back(&item);
        }
        std::ranges::stable_sort(items, {}, &MergeItemData::Level);
        int level = 0;
        for (const MergeItemData* item : items) {
            const std::string cell = fmt::format("poolItems[{}]", ++level);
            if (!item->skin || frameOf(cell)->name == "wardrobe_frame_equipped") continue;
            std::vector<int> tried = worn;
            const auto slot = static_cast<std::size_t>(item->equipType());
            tried.resize(std::max(tried.size(), slot + 1), MainCharSkinData::kNeverChosen);
            tried[slot] = item->skin->Id;
            EXPECT_FALSE(looksAlike(dressedIn(figure(), tried), seen)) << item->Name << " shows on her unticked";
        }
        EXPECT_GT(level, 0);
    }
}

TEST_F(Wardrobe, TryingOnDressesTheStageAndLeavingForTheBoardKeepsNothing) {
    startWithBoards({{EquipItemType::Top, 2}});
    openWardrobe();
    EXPECT_EQ(figure().node().scale, mark("wholeFigure").scale);
    EXPECT_EQ(game().text(fmt::format("{}/textTapIncome", kWardrobe)), "0%");

    tapItem(2);
    std::vector<int> tried(3, MainCharSkinData::kNeverChosen);
    tried[2] = skinOf(EquipItemType::Top, 2);
    EXPECT_EQ(figure().skin(), dressedIn(figure(), tried));
    EXPECT_EQ(figure().currentAnimation(), "new_top");
    EXPECT_TRUE(game().node("EquipGame/fxEquip").isActive());
    EXPECT_EQ(frameOf("poolItems[2]")->name, "wardrobe_frame_equipped");
    EXPECT_EQ(frameOf("poolItems[1]")->name, "wardrobe_frame_normal");
    game().wait(0.4f);
    EXPECT_EQ(game().text(fmt::format("{}/textTapIncome", kWardrobe)),
              percent(getMergeItemData(EquipItemType::Top, 2)->BonusClickIncome));

    // Hair is seen close up.
    tapTab(5);
    game().wait(0.6f);
    EXPECT_EQ(figure().node().scale, mark("closeUp").scale);
    EXPECT_EQ(figure().node().position, mark("closeUp").position);

    // A locked garment leads to the board, and what was tried on is forgotten.
    tapTab(1);
    tapItem(4);
    game().untilMode(Game::MergeMakeup);
    EXPECT_THAT(outfit().currentSkins.listValues(), Each(MainCharSkinData::kNeverChosen));
}

TEST_F(Wardrobe, AFullSetIsWornWholeOnlyOnceEveryBoardHasReachedIt) {
    startWithBoards({{EquipItemType::Top, 3},
                     {EquipItemType::Bot, 3},
                     {EquipItemType::Shoes, 3},
                     {EquipItemType::Accessories, 3},
                     {EquipItemType::Hair, 3},
                     {EquipItemType::Makeup, 2}});
    openWardrobe();
    tapTab(7);
    EXPECT_FALSE(game().sees(fmt::format("{}/poolItemSet[2]/textProgress", kWardrobe)));
    EXPECT_EQ(game().text(fmt::format("{}/poolItemSet[3]/textProgress", kWardrobe)), "5/ 6");

    tapSet(2);
    EXPECT_EQ(figure().skin(), dressedIn(figure(), fullSet(2)));
    EXPECT_EQ(figure().currentAnimation(), "new_top");
    EXPECT_EQ(frameOf("poolItemSet[2]")->name, "wardrobe_frame_equipped");
    EXPECT_EQ(frameOf("poolItemSet[1]")->name, "wardrobe_frame_normal");

    tapSet(3);
    EXPECT_EQ(figure().skin(), dressedIn(figure(), fullSet(2)));
    EXPECT_EQ(frameOf("poolItemSet[3]")->name, "wardrobe_frame_normal");
}

TEST_F(Wardrobe, TheShowcaseIsWatchedInTheDarkThenInFullAndASkipShowsTheSetAtOnce) {
    startWithBoards({});
    openWardrobe();
    Camera& camera = Camera::main();
    const Node& bgNormal = game().node("EquipGame/bgNormal");
    const auto backdrops = [this] {
        std::vector<bool> shown;
        for (const auto& backdrop : game().node("EquipGame/fullSet").children()) {
            if (backdrop->name == "bgFullset") shown.push_back(backdrop->isActive());
        }
        return shown;
    };

    raise(EventShowFullSetPopupShow{2});
    game().frame();
    EXPECT_TRUE(game().sees("groupFullSet/playerAnimationFullSet"));
    EXPECT_EQ(popupFigure().skin(), dressedIn(popupFigure(), fullSet(2)));
    raise(EventShowFullSetPopupHide{});
    game().frame();
    EXPECT_FALSE(game().sees("groupFullSet"));

    raise(EventShowFullSetPrepare{});
    EXPECT_FALSE(bgNormal.isActive());
    EXPECT_THAT(backdrops(), ElementsAre(true, false, false));
    EXPECT_EQ(figure().color, colors::kBlack);
    EXPECT_EQ(bgMusic, "BM_Pose");
    raise(EventShowFullSetStart{2});
    EXPECT_EQ(figure().color, colors::kWhite);
    EXPECT_EQ(figure().currentAnimation(), "new_showcase");
    EXPECT_EQ(figure().skin(), dressedIn(figure(), fullSet(2)));
    game().wait(1.5f);
    // The camera has closed in on her.
    EXPECT_LT(camera.orthographicSize, Camera::kDefaultSize / 2);
    EXPECT_GT(camera.node().position.y, 0);
    game().wait(7);
    EXPECT_EQ(figure().currentAnimation(), "new_fullskin_idle");

    raise(EventShowFullSetCompleted{});
    game().frame();
    EXPECT_EQ(camera.node().position, Vec2{0});
    EXPECT_EQ(camera.orthographicSize, Camera::kDefaultSize);
    EXPECT_TRUE(bgNormal.isActive());
    EXPECT_EQ(figure().node().position, mark("wholeFigure").position);
    EXPECT_EQ(figure().skin(), dressedIn(figure(), outfit().currentSkins.listValues()));
    EXPECT_EQ(bgMusic, "BM_Outfit");

    // The next showcase has the next scenery; a skip shows the set at once, and a late start changes nothing.
    raise(EventShowFullSetPrepare{});
    EXPECT_THAT(backdrops(), ElementsAre(false, true, false));
    raise(EventShowFullSetSkip{3});
    raise(EventShowFullSetStart{4});
    EXPECT_EQ(figure().color, colors::kWhite);
    EXPECT_EQ(figure().currentAnimation(), "new_fullskin_idle");
    EXPECT_EQ(figure().skin(), dressedIn(figure(), fullSet(3)));
    raise(EventShowFullSetCompleted{});
    raise(EventShowFullSetPrepare{});
    EXPECT_EQ(figure().color, colors::kBlack);
}

TEST_F(Wardrobe, TheBubbleShowsTheSetThatTheBoardsAreCatchingUpOnAndThenTheOneAfter) {
    struct Case {
        /// Top, bottom, shoes, accessories, hair and make-up.
        std::array<int, 6> reached;
        std::optional<int> shown;
    };
    startWithBoards({});
    const Case cases[]{
        {{0, 0, 0, 0, 0, 0}, 2},
        {{2, 2, 2, 2, 2, 2}, 3},
        {{5, 5, 5, 4, 5, 5}, 5},
        {{3, 5, 5, 5, 5, 5}, 4},
        {{5, 1, 1, 1, 1, 1}, 5},
        // Past the last set there is nothing to show.
        {{MAX_ITEM_LEVEL, MAX_ITEM_LEVEL, MAX_ITEM_LEVEL, MAX_ITEM_LEVEL, MAX_ITEM_LEVEL, MAX_ITEM_LEVEL},
         std::nullopt},
    };
    openWardrobe();
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < kMergeCategories.size(); ++i) {
            boards().maxItemLevel(kMergeCategories[i]).setValue(c.reached[i]);
        }
        raise(EventNewMakeupItemUnlock{EquipItemType::Shoes});
        game().frame();
        ASSERT_EQ(game().sees("EquipGame/bubbleNotif"), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(game().node("EquipGame/imgIconNext").get<Image>()->sprite()->name,
                      getMergeItemData(EquipItemType::Shoes, *c.shown)->IconSet);
        }
    }

    boards().maxItemLevel(EquipItemType::Top).setValue(1);
    raise(EventSelectMakeupItemCat{EquipItemType::Bot, true});
    game().frame();
    EXPECT_TRUE(game().sees("EquipGame/bubbleNotif"));
    // The wardrobe has no use for it.
    raise(EventSelectMakeupItemCat{EquipItemType::Bot, false});
    game().frame();
    EXPECT_FALSE(game().sees("EquipGame/bubbleNotif"));
}

TEST_F(Wardrobe, TheBackKeyWaitsUntilTheShowcaseHasEnded) {
    startWithBoards({});
    openWardrobe();
    uiManager().showPopup<UIPopupPk>();
    game().wait(0.5f);
    raise(EventShowFullSetPrepare{});
    raise(EventShowFullSetStart{2});
    game().back();
    game().wait(0.5f);
    EXPECT_TRUE(game().sees("UIPopupPk"));

    raise(EventShowFullSetCompleted{});
    game().back();
    game().untilGone("UIPopupPk", 1);
}

}  // namespace
}  // namespace ringlight
