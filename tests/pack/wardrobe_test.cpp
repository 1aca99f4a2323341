/*
 * Checks the wardrobe in two ways. One fixture loads the built figure and asks whether it holds
 * the skins and sprites whose names are put together from numbers, and whether tops and bottoms
 * cover the same band of the body at the waist. The other writes a tiny catalogue and shape sheet
 * into a scratch folder, runs the pack step over them, and looks at the drawn pixels or at the
 * words of the failure. In both, the fixture's constructor prepares the content and each test then
 * reads from it.
 */
#include <fmt/format.h>

#include "engine/graphics/atlas.h"
#include "pack/scratch_content.h"
#include "pack/wardrobe/catalogue.h"
#include "support/bundles.h"

namespace ringlight {
namespace {

// Sets are numbered from 1 to 29 in skin and garment icon names, but from 0 to 28 in the icons of
// whole sets.
constexpr int kSets = 29;
constexpr int kThemes = 10;
constexpr int kAvatars = 36;

class RealWardrobe : public testing::Test {
protected:
    RealWardrobe() {
        mountBundle("atlas");
        mountBundle("ui");
        figure_.load_string(Assets::read("streamer.figure").value().c_str());
    }

    pugi::xml_node figure() const { return figure_.document_element(); }
    // pugixml gives an empty node when no Skin has the name, and an empty node converts to false.
    bool hasSkin(const std::string& name) const {
        return figure().find_child_by_attribute("Skin", "name", name.c_str());
    }

private:
    pugi::xml_document figure_;
};

/// Whether the skin's pieces that hang from the hips hide a point of the body, given as in its drawing.
bool covers(pugi::xml_node skin, Vec2 point) {
    return std::ranges::any_of(skin.children("Part"), [&](pugi::xml_node part) {
        const std::string_view slot = part.attribute("slot").value();
        // Hair, shoes and other slots are passed over, so a point that only they hide counts as
        // bare.
        if (slot != "top" && slot != "topOver" && slot != "bottom") return false;
        const Sprite& sprite = *Assets::findSprite(part.attribute("sprite").value());
        // The drawing's y grows downwards and the sprite's upwards, hence the minus. The result is
        // the point's place within the inked rectangle, from 0 at its lower left to 1 at its upper
        // right.
        const Vec2 place = (sprite.origin + Vec2(point.x, -point.y) - sprite.inked.min) / sprite.inked.size();
        // A point on the edge or beyond it is not covered by this part, and any_of goes on to the
        // next. This also keeps the texel below inside the bitmap.
        if (std::min(place.x, place.y) <= 0 || std::max(place.x, place.y) >= 1) return false;
        const Bitmap bitmap = readPixels(sprite, 0);
        // Bitmap rows count from the top, so the height is turned over: a place.y of 0.25 in a
        // bitmap 200 high gives row 150. The conversion to whole numbers drops the fraction.
        const glm::ivec2 texel = Vec2(place.x, 1 - place.y) * Vec2(bitmap.width, bitmap.height);
        // The top byte is the alpha, and only full opacity counts: a soft edge of 0xFE would let
        // the body show through.
        return bitmap.at(texel.x, texel.y) >> 24 == 0xFF;
    });
}

TEST_F(RealWardrobe, HasEveryNameThatTheGameComposes) {
    for (const char* skin : {"Top/Starter_top", "Bottom/starter_bottom", "Shoe/Starter_shoe", "Shoe/Origin_shoe",
                             "Hair/Origin_hair", "Face/Origin_face", "Makeup/Dirty_makeup", "Makeup/Dirty_makeup_2",
                             "Face/DF2-Face", "Hair/Starter-Hair1", "Upper/Starter-Top", "Bottom/Starter-Bottom"}) {
        EXPECT_TRUE(hasSkin(skin)) << skin;
    }
    // Runs every form through every number, both ends included. The last argument is any callable
    // that takes a name and gives something testable, so skins and sprites share the loop.
    const auto expectAll = [](int first, int last, std::initializer_list<const char*> forms, auto exists) {
        for (int number = first; number <= last; ++number) {
            for (const char* form : forms) {
                // The form is known only at run time, so fmt has to be told so. With number 7,
                // "Top/top_{:02}" gives "Top/top_07" and "Face/{}-Face" gives "Face/7-Face".
                const std::string name = fmt::format(fmt::runtime(form), number);
                EXPECT_TRUE(exists(name)) << name;
            }
        }
    };
    const auto skin = [&](const std::string& name) { return hasSkin(name); };
    expectAll(1, kSets,
              {"Top/top_{:02}", "Bottom/bottom_{:02}", "Shoe/shoe_{:02}", "Accessories/accessory_{:02}",
               "Hair/hair_{:02}", "Face/face_{:02}"},
              skin);
    expectAll(1, kSets,
              {"icon_top_{:02}", "icon_bottom_{:02}", "icon_shoe_{:02}", "icon_accessory_{:02}", "icon_hair_{:02}",
               "icon_face_{:02}"},
              Assets::findSprite);
    expectAll(0, kSets - 1, {"icon_set_{}"}, Assets::findSprite);
    expectAll(1, kThemes,
              {"Face/{}-Face", "Hair/{}-Hair", "Upper/{}-Top", "Bottom/{}-Bottom", "Accessories/{}-Accessories",
               "Shoe/{}-Shoe"},
              skin);
    expectAll(1, kThemes, {"makeup{}", "hair{}", "top{}", "bottom{}", "accessories{}", "shoe{}"}, Assets::findSprite);
    expectAll(1, kAvatars, {"Avatar_{}"}, Assets::findSprite);
}

TEST_F(RealWardrobe, AnyTopMeetsAnyBottom) {
    // Heights above the waist are more negative: tops are probed from -96 up to -196, bottoms from
    // -96 down to 4. Both must cover the waist itself, so no pairing leaves a gap there.
    constexpr float kWaist = -96;
    int checked = 0;
    for (const pugi::xml_node skin : figure().children("Skin")) {
        const std::string_view name = skin.attribute("name").value();
        const bool isTop = name.starts_with("Top/") || name.starts_with("Upper/");
        if (!isTop && !name.starts_with("Bottom/")) continue;
        ++checked;
        for (const float x : {-58.f, -30.f, 0.f, 30.f, 58.f}) {
            for (const float away : {0.f, 30.f, 60.f, 100.f}) {
                const Vec2 point{x, isTop ? kWaist - away : kWaist + away};
                EXPECT_TRUE(covers(skin, point)) << name << " at " << point.x << ", " << point.y;
            }
        }
    }
    // Without this a figure with no matching skins would pass with nothing probed. The least is 2
    // * (29 + 10) = 78, a top and a bottom for each set and theme.
    EXPECT_GE(checked, 2 * (kSets + kThemes));
}

class ScratchWardrobe : public testing::Test {
protected:
    ScratchWardrobe() {
        content_.write("wardrobe/style.css", "");
        // The patch is a square of 90. "left" shifts it to x -90..0 in slot top, "right" leaves it
        // at 0..90 in slot bottom, so the two lie side by side. The patch alone has no data-slot,
        // which one of the failure cases relies on.
        content_.writeSheet("wardrobe/shapes.svg", R"(
            <filter id="die-cut"><feOffset/></filter><path id="patch" class="main" d="M0 0H90V90H0Z"/>
            <use id="left" data-slot="top" href="#patch" x="-90"/><use id="right" data-slot="bottom" href="#patch"/>
            <g id="pose-set"><use href="#slot-top"/><use href="#slot-bottom"/></g><use id="pose-Top" href="#patch"/>
            <use id="pose-Bottom" href="#patch"/><use id="pose-Shoe" href="#patch"/><use id="pose-Hair" href="#patch"/>
            <use id="pose-Accessories" href="#patch"/><use id="pose-Face" href="#patch"/>)");
    }

    /// A set with that top; its other garments are all the right-hand patch.
    static std::string setWith(const std::string& top) {
        // The set's palette is blue, and a garment that brings no palette of its own is drawn with
        // it.
        std::string set = R"(<Set number="7" palette="main:#0000FF">)" + top;
        for (const char* tag : {"Bottom", "Shoe", "Accessories", "Hair", "Face"})
            set += fmt::format(R"(<{} shapes="right"/>)", tag);
        return set + "</Set>";
    }

    pack::Wardrobe read(const std::string& entries) const {
        // The catalogue is written again on each call, so one test can read several in turn.
        content_.write("wardrobe/catalogue.xml", "<Wardrobe>" + entries + "</Wardrobe>");
        return pack::readWardrobe(content_.folder / "content", pack::Cache(content_.folder / "cache"));
    }

private:
    ScratchContent content_;
};

TEST_F(ScratchWardrobe, GarmentsThatShareAShapeKeepTheirOwnColoursInOnePicture) {
    const pack::Wardrobe wardrobe = read(setWith(R"(<Top shapes="left" palette="main:#FF0000"/>)"));
    // At 100 by 100 the top's patch lands on the left and the others on the right: x 10 must be
    // the top's red, x 90 the set's blue, though both come from the same path.
    const Bitmap icon = pack::render(wardrobe.drawings.at("icons_set").front(), 100, 100);
    EXPECT_EQ(icon.at(10, 50), 0xFFFF0000);
    EXPECT_EQ(icon.at(90, 50), 0xFF0000FF);
}

TEST_F(ScratchWardrobe, NamesWhatIsWrongWithTheCatalogue) {
    const std::string sound = setWith(R"(<Top shapes="left"/>)");
    // Each case differs from a sound set in one thing: a shape that does not exist, a shape
    // without a slot, no Top at all, and the same set given twice, so that "left" is claimed
    // again.
    const std::pair<std::string, const char*> cases[] = {
        {setWith(R"(<Top shapes="lefft"/>)"), "lefft"},
        {setWith(R"(<Top shapes="patch"/>)"), "no data-slot"},
        {setWith(""), "missing"},
        {sound + sound, "also has left"},
    };
    for (const auto& [entries, reason] : cases) {
        // The call is wrapped in a lambda so that the matcher can run it and catch the failure,
        // which must name the catalogue, the set and the reason together.
        EXPECT_THAT([&] { read(entries); }, failsSaying("catalogue.xml", "Set 7", reason));
    }
}

}  // namespace
}  // namespace ringlight
