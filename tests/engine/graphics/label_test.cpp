/*
 * Checks how text is laid out and drawn, from two sides: layout() gives lines, font size and
 * overflow without a new drawing, while the bounds of a colour in the picture show where the ink
 * really went. Labels are white by default here so that their ink can be told from outlines and
 * coloured tags. A text changed after show() needs a redraw() before the picture is measured
 * again.
 */
#include "engine/graphics/label.h"

#include "engine/graphics/drawing_fixture.h"
#include "engine/text/font.h"

namespace ringlight {
namespace {

class LabelTest : public DrawingTest {
protected:
    Label& showLabel(const std::string& attributes) {
        return *show(R"(<Label color="white" )" + attributes + "/>").get<Label>();
    }

    // Letters share a line if their pens have exactly the same height. The map sorts heights
    // downwards, as y points up, so the top line comes first; within a line the letters keep the
    // order of the layout.
    static std::vector<std::u32string> linesOf(const Label& label) {
        std::map<float, std::u32string, std::greater<>> rows;
        for (const PlacedLetter& placed : label.layout().letters) rows[placed.pen.y] += placed.letter.code;
        std::vector<std::u32string> lines;
        lines.reserve(rows.size());
        for (const auto& row : rows) lines.push_back(row.second);
        return lines;
    }

    bool inkLiesWithin(Vec2 size) const {
        const Rect ink = boundsOf(kWhite);
        // The ink is inside the box if cutting it to the box changes nothing. Empty ink is refused
        // first, or a label that drew nothing would pass.
        return !ink.empty() && ink.intersection(Rect::around({}, size)) == ink;
    }
};

TEST_F(LabelTest, WrapsAtSpacesAndBreaksAWordOnlyIfItMust) {
    const Label& label = showLabel(R"(text="one two three&#10;four" fontSize="80" size="340 400")");
    EXPECT_THAT(linesOf(label), testing::ElementsAre(U"one two", U"three", U"four"));
    EXPECT_EQ(label.layout().fontSize, 80);
    // Three lines of 1.2 times the font size: 3 * 80 * 1.2 = 288.
    EXPECT_NEAR(label.preferredSize().y, 288, 0.1);
    EXPECT_TRUE(inkLiesWithin({340, 288}));

    // A single word too wide for its box is made smaller before it is broken; only with shrinking
    // off does it take a second line.
    EXPECT_EQ(showLabel(R"(text="Unbreakable" fontSize="80" size="340 400")").layout().lineCount, 1);
    EXPECT_EQ(showLabel(R"(text="Unbreakable" fontSize="80" size="340 400" shrink="false")").layout().lineCount, 2);
    EXPECT_TRUE(inkLiesWithin({340, 400}));
}

TEST_F(LabelTest, ShrinksToItsBoxButNotBelowTheMinimum) {
    Label& label = showLabel(R"(text="Short" fontSize="90" minFontSize="40" size="500 110" wrap="false")");
    EXPECT_EQ(label.layout().fontSize, 90);

    label.setText("A rather longer text");
    redraw();
    EXPECT_TRUE(inkLiesWithin({500, 110}));
    // The ink must nearly fill the width of 500 as well, so that shrinking further than needed
    // fails too.
    EXPECT_GT(boundsOf(kWhite).size().x, 460);
    EXPECT_FALSE(label.layout().overflows);

    label.setText("A text that is far too long for this box");
    EXPECT_EQ(label.layout().fontSize, 40);
    EXPECT_TRUE(label.layout().overflows);
}

TEST_F(LabelTest, CapitalsAreCentredAndAlignedAlikeOnACanvasAndInTheWorld) {
    showLabel(R"(text="HH" fontSize="200")");
    const Rect onCanvas = boundsOf(kWhite);
    EXPECT_LT(glm::length(onCanvas.center()), 4);

    showLabel(R"(text="HH" fontSize="200" size="800 600" align="right" valign="top")");
    // The right edge of the box is at 400, and the tolerance leaves room for the blank space
    // beside the last letter. The line is 1.2 * 200 = 240 high and hangs from the top at 300, so
    // its middle is at 300 - 120 = 180.
    EXPECT_THAT(boundsOf(kWhite).max.x, testing::FloatNear(385, 15));
    EXPECT_THAT(boundsOf(kWhite).center().y, testing::FloatNear(180, 4));

    canvas->destroy();
    Stage::scene().addChild(Templates::build(R"(<Label text="HH" fontSize="200" color="white"/>)"));
    redraw();
    EXPECT_THAT(boundsOf(kWhite), Spans(onCanvas.min, onCanvas.max));
}

TEST_F(LabelTest, VietnameseMarksStandAboveAndBelowLettersThatStayOnTheLine) {
    for (const char32_t letter : std::u32string(U"ăâđêôơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹĐƯỚẴ")) {
        EXPECT_TRUE(Font::instance().has(letter)) << static_cast<int>(letter);
    }
    // Measures the ink of one text at a fixed size, so that the rectangles of different letters
    // can be compared edge by edge.
    const auto inkOf = [this](const char* text) {
        showLabel(fmt::format(R"(text="{}" fontSize="200")", text));
        return boundsOf(kWhite);
    };
    const Rect plain = inkOf("E");
    const Rect stacked = inkOf("Ể");
    const Rect dotted = inkOf("Ẹ");
    EXPECT_GT(stacked.max.y, plain.max.y + 50);
    EXPECT_NEAR(stacked.min.y, plain.min.y, 2);
    EXPECT_LT(dotted.min.y, plain.min.y - 20);
    EXPECT_NEAR(dotted.max.y, plain.max.y, 2);
}

TEST_F(LabelTest, TagsColourAndLinkTheirTextOnly) {
    const Label& label = showLabel(
        R"(fontSize="100" pos="50 200" text="I &lt;3 &lt;link=&quot;a=b&quot;>&lt;color=#ff0000>&lt;b>HH&lt;/b>&lt;/color>&lt;/link> I")");
    // The "<3" opens no known tag and therefore stays in the text, while the real tags vanish from
    // it.
    EXPECT_THAT(linesOf(label), testing::ElementsAre(U"I <3 HH I"));
    const Rect red = boundsOf(kRed);
    const Rect white = boundsOf(kWhite);
    EXPECT_GT(white.max.x, red.max.x);
    // linkAt() takes a point in units of the scene, not relative to the label, so the label's own
    // offset of (50, 200) stays in the measured point.
    EXPECT_EQ(label.linkAt(red.center() / kPixelsPerUnit), "a=b");
    EXPECT_EQ(label.linkAt(white.at({0.99f, 0.5f}) / kPixelsPerUnit), std::nullopt);
    EXPECT_EQ(label.linkAt(red.at({0.5f, 2}) / kPixelsPerUnit), std::nullopt);

    // The cut-off sequence E1 BA and the stray FF each count as one letter, which with "a" and "b"
    // makes 4. The literal is split because a "b" straight after \xBA would be read as another hex
    // digit.
    EXPECT_EQ(parseMarkup("a\xE1\xBA"
                          "b\xFF")
                  .letters.size(),
              4);
}

TEST_F(LabelTest, AWrittenTextIsTranslatedAgainOnEachChangeOfLanguageButATextSetByCodeIsNot) {
    std::string language = "en";
    Label::translateWritten = [&language](std::string_view written) {
        return language == "en" ? std::string(written) : fmt::format("[{}]", written);
    };
    Label& written = *show(R"(<Label text="Claim" fontSize="100" size="900 200"/><Label text="Claim"/>)").get<Label>();
    Label& fromCode = *canvas->children().at(2)->get<Label>();
    fromCode.setText("Claim");
    // A clone must remember the written text too, or it would keep its old words when the language
    // changes.
    Label& copy = *Templates::clone(written.node(), *canvas).get<Label>();
    const float widthInEnglish = written.preferredSize().x;

    language = "xx";
    Label::retranslateWritten();
    EXPECT_EQ(written.text(), "[Claim]");
    EXPECT_EQ(copy.text(), "[Claim]");
    EXPECT_EQ(written.written(), "Claim");
    EXPECT_GT(written.preferredSize().x, widthInEnglish) << "the layout follows the new text";
    EXPECT_EQ(fromCode.text(), "Claim");

    // setText() cuts the tie to the written text, so the next round of translation leaves "100"
    // alone; setWrittenText() ties a label again and translates at once.
    written.setText("100");
    Label::retranslateWritten();
    EXPECT_EQ(written.text(), "100");
    fromCode.setWrittenText("Level 2");
    EXPECT_EQ(fromCode.text(), "[Level 2]");
    // The translator is static and refers to the local language, so it has to be taken away before
    // this test returns.
    Label::translateWritten = nullptr;
    Label::retranslateWritten();
}

TEST_F(LabelTest, AnOutlineHasItsWidthAndEdgesAreSharpAtAnyWindowSize) {
    for (const Vec2 size : {Vec2{405, 720}, Vec2{1080, 1920}}) {
        open(size);
        showLabel(R"(text="H" fontSize="150" outline="#FF0000" outlineWidth="14")");
        const Rect fill = boundsOf(kWhite);
        EXPECT_THAT(boundsOf(kRed), Spans(fill.min - 14.0f, fill.max + 14.0f));

        // One row of pixels near the middle of the letter. Each of the two stems has four edges,
        // from black to red to white and back, so at most eight edges are crossed. Allowing two
        // mixed pixels at each gives 16, the same limit for a small window as for a large one.
        const std::span row(&picture.at(0, picture.height * 49 / 100), picture.width);
        const auto isBlurred = testing::Not(testing::AnyOf(LooksLike(kBlack), LooksLike(kRed), LooksLike(kWhite)));
        EXPECT_LE(std::ranges::count_if(row, testing::Matches(isBlurred)), 16) << "two pixels for each of eight edges";
    }
}

}  // namespace
}  // namespace ringlight
