/*
 * Checks the packer from source files to mounted bundles. Most tests write small SVG, XML or JSON
 * files into a scratch folder, pack them, and read the result back through the same asset calls
 * the game uses. One works on a drawing directly to measure what the pixel packing loses. The rest
 * cover rebuilding after a change and the wording of errors.
 */
#include "pack/drawing.h"
#include "pack/levels.h"
#include "pack/scratch_content.h"

namespace ringlight {
namespace {

namespace fs = std::filesystem;

// The rect fills the whole view box, so its middle pixel shows the fill. The attributes go on the
// symbol, not the rect.
std::string square(const std::string& id, const std::string& attributes = "", const std::string& fill = "red") {
    return fmt::format(R"(<symbol id="{}" viewBox="0 0 8 8" {}><rect width="8" height="8" fill="{}"/></symbol>)", id,
                       attributes, fill);
}

// Reads the finest level, as a number of alpha, red, green and blue from the top byte down. The
// sprite must exist, since the pointer is used unchecked.
std::uint32_t middleOf(const char* sprite) {
    const Bitmap bitmap = readPixels(*Assets::findSprite(sprite), 0);
    return bitmap.at(bitmap.width / 2, bitmap.height / 2);
}

TEST(Pack, TrimsASpriteButKeepsItsSizeAndOrigin) {
    ScratchContent content;
    content.writeSheet("art/deep/things.svg", R"(<symbol id="Dot" viewBox="-30 -80 200 100" data-scale="2">
        <rect x="0" y="-20" width="20" height="20"/></symbol><symbol id="blank" viewBox="0 0 9 9"/>)");
    content.packAndMount();

    // Names are found whatever their case, and the atlas is named after the sheet, not its folder.
    const Sprite* dot = Assets::findSprite("dOT");
    ASSERT_TRUE(dot);
    EXPECT_EQ(Assets::findAtlas("Things")->find("dot"), dot);
    EXPECT_EQ(dot->size, Vec2(200, 100));
    // The origin is where 0,0 of the drawing lies, counted from the lower left: 0 - (-30) = 30
    // across and -80 + 100 = 20 up. The rect's middle at 10,-10 thus comes to 40,30.
    EXPECT_EQ(dot->origin, Vec2(30, 20));
    EXPECT_LT(glm::distance(dot->inked.center(), Vec2(40, 30)), 0.01f);
    // Only the inked part is stored: 20 units at scale 2 are 40 pixels, and the rest is room
    // around them. Each level halves the width, so level 2 has 48 / 4 = 12.
    EXPECT_EQ(readPixels(*dot, 0).width, 48);
    EXPECT_EQ(readPixels(*dot, 2).width, 12);
    EXPECT_TRUE(Assets::findSprite("blank")->inked.empty());
}

TEST(Pack, PalettesColourASharedShapeThroughNestedDefinitions) {
    ScratchContent content;
    content.write("art/style.css", ".main{fill:#000011}");
    content.writeSheet("art/a.svg", R"(
        <defs><rect id="box" class="main" width="8" height="8"/><g id="outer"><use href="#box"/></g>
              <rect id="dark" class="main-shade" width="8" height="8"/></defs>
        <symbol id="plain" viewBox="0 0 8 8"><use href="#outer"/></symbol>
        <symbol id="green" viewBox="0 0 8 8" data-palette="main:#00CC00"><use href="#outer"/></symbol>
        <symbol id="derived" viewBox="0 0 8 8" data-palette="main:#00CC00"><use href="#dark"/></symbol>
        <symbol id="listed" viewBox="0 0 8 8" data-palette="main-shade:#123456 main:#00CC00"><use href="#dark"/></symbol>)");
    content.packAndMount();

    EXPECT_EQ(middleOf("plain"), 0xFF000011);
    EXPECT_EQ(middleOf("green"), 0xFF00CC00);
    // The shade has no colour of its own in this palette and is worked out from main. As a number,
    // the range allows no red and a green from 0x80 to below 0xC0, darker than the 0xCC of main.
    EXPECT_THAT(middleOf("derived"), testing::AllOf(testing::Gt(0xFF008000), testing::Lt(0xFF00C000)));
    // A shade that the palette lists wins over the derived one, even when it stands before main.
    EXPECT_EQ(middleOf("listed"), 0xFF123456);
}

TEST(Pack, EveryLevelKeepsFlatsAndGradientsExactAndEdgesClose) {
    const pack::Drawing drawing{.body = R"svg(<linearGradient id="g"><stop stop-color="pink"/><stop offset="1"/>
        </linearGradient><rect width="600" height="200" fill="url(#g)"/>
        <circle cx="300" cy="400" r="170" fill="gold" stroke="purple" stroke-width="9"/>)svg",
                                .viewBox = {{0, 0}, {600, 600}}};
    Bitmap exact = pack::render(drawing, 600, 600);
    const std::string packed = pack::packLevels(exact);
    // The reference is halved along with the level, so each level is held against an exact
    // reduction of the full image.
    for (int level = 0; level < kDetailLevels; ++level, exact = halved(exact)) {
        const Bitmap got = unpackLevel(packed, level).value();
        ASSERT_EQ(got.pixels.size(), exact.pixels.size());
        // The top quarter of the rows lies inside the gradient, which covers the upper 200 of 600,
        // so it must match to the bit. The circle's edges may be off by up to 15 in each byte.
        EXPECT_TRUE(std::equal(&exact.at(0, 0), &exact.at(0, exact.height / 4), &got.at(0, 0))) << level;
        EXPECT_TRUE(std::ranges::equal(std::as_bytes(std::span(got.pixels)), std::as_bytes(std::span(exact.pixels)),
                                       [](std::byte a, std::byte b) { return std::abs(int(a) - int(b)) < 16; }));
    }
    // With the last byte gone, level 1 gives no result.
    EXPECT_FALSE(unpackLevel(packed.substr(0, packed.size() - 1), 1));
}

TEST(Pack, JoinsFiguresAndKeepsBuiltInTemplatesApart) {
    ScratchContent content;
    // Parts are joined by file name, not by the order of writing: the bone from a.xml comes before
    // the skin from b.xml, and the root's scale is kept.
    content.write("figures/cat/b.xml", "<Figure><Skin/></Figure>");
    content.write("figures/cat/a.xml", R"(<Figure scale="2"><Bone/></Figure>)");
    content.write("builtin/splash.xml",
                  R"(<Templates><Style name="s" angle="1"/><Node name="A" style="s"/></Templates>)");
    // Both groups define a style "s"; each template must take the one from its own group.
    content.write("templates/x.xml", R"(<Templates><Style name="s" angle="2"/><Node name="B" style="s"/></Templates>)");
    content.packAndMount();

    EXPECT_EQ(Assets::read("cat.figure"), R"(<Figure scale="2"><Bone/><Skin/></Figure>)");
    EXPECT_THAT(Assets::read("A.template").value(), testing::HasSubstr(R"(angle="1")"));
    EXPECT_THAT(Assets::read("B.template").value(), testing::HasSubstr(R"(angle="2")"));
    EXPECT_EQ(Bundle(content.bundle("audio")).entries(), std::vector<std::string>{std::string(Bundle::kNameEntry)})
        << "no sound, only the bundle's name";
}

TEST(Pack, RedoesOnlyWhatChanged) {
    ScratchContent content;
    content.write("tables/room.json", "[]");
    content.writeSheet("art/a.svg", square("one") + square("two"));
    content.packAll();
    // The bundle is dated back an hour, so a rewrite would show as a newer time however fast the
    // test runs.
    const auto longAgo = fs::last_write_time(content.bundle("text")) - std::chrono::hours(1);
    fs::last_write_time(content.bundle("text"), longAgo);

    content.writeSheet("art/a.svg", square("one") + square("two", "", "blue"));
    content.packAndMount();
    EXPECT_EQ(middleOf("two"), 0xFF0000FF);
    // Three drawings have been made in two runs: "one", the red "two" and the blue "two". Drawing
    // "one" again under a new entry would make it four.
    EXPECT_EQ(pack::filesUnder(content.folder / "cache", "").size(), 3);
    EXPECT_EQ(fs::last_write_time(content.bundle("text")), longAgo);
}

TEST(Pack, ErrorsNameTheFile) {
    // Each case is a file, its text and a detail that the error must give beside the file's name.
    // "ONE" clashes with "one" in a.svg because ids ignore case, so that error names both sheets.
    const std::array<std::array<std::string, 3>, 7> cases{{
        {"art/b.svg", "<svg>" + square("ONE") + "</svg>", "a.svg"},
        {"art/b.svg", "<svg>\n<symbol>\n</svg>", "b.svg:3"},
        {"art/b.svg", R"(<svg><symbol id="s"/></svg>)", "viewBox"},
        {"art/b.svg", "<svg>" + square("s", "", "url(#gone)") + "</svg>", "gone"},
        {"art/b.svg", "<svg>" + square("s", R"(data-palette="main:red")") + "</svg>", "main:red"},
        {"art/b.svg", "<svg>" + square("s", R"(data-slice="5 0 5 0")") + "</svg>", "data-slice"},
        {"tables/room.json", "[1,\n]", "line 2"},
    }};
    for (const auto& [file, text, detail] : cases) {
        // A new folder for each case, so neither the faulty file nor the cache of the last one is
        // carried over.
        ScratchContent content;
        content.writeSheet("art/a.svg", square("one"));
        content.write(file, text);
        EXPECT_THAT([&] { content.packAll(); }, failsSaying(file, detail));
    }
}

}  // namespace
}  // namespace ringlight
