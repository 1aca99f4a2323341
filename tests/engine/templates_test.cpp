/*
 * Builds small stages from markup and checks the resulting nodes, the error texts and the reuse of
 * pooled components. One test component supplies the fields that the markup fills, and each test
 * begins with a fresh stage.
 */
#include "framework/util/pool.h"
#include "support/stage_test.h"

namespace ringlight {
namespace {

class TestCard : public Component {
public:
    // Leaving out icon is an error that names the field, while stars may be missing.
    void fields(Fields& f) override { f("icon", icon)("price", price)("caption", caption).optional("stars", stars); }

    Ref<Node> icon;
    Pool<Node> stars;
    int price = 0;
    std::string caption;
};

// Nothing refers to this constant by name; it is there for what its construction does at start-up.
const ComponentType<TestCard> testCardType;

TEST(Templates, PiecesAndStylesFillInWhatAnElementLeavesOut) {
    const FreshStage fresh;
    Node& root = test::stage(R"(
        <Style name="cheap" price="1" scale="2"/>
        <Piece name="Card" word="none">
          <TestCard style="cheap" caption="$word for $5"><Node name="icon"><Children/></Node></TestCard>
        </Piece>
        <Node name="Shop"><Card name="hat" word="Hat" price="7"><Node name="stars"/><Node field="stars"/></Card></Node>)");
    const TestCard& card = *root.find("hat")->get<TestCard>();
    // $word is a parameter of the piece and is filled in; $5 matches none and stays as written.
    EXPECT_EQ(card.caption, "Hat for $5");
    // The element's own 7 wins over the style's 1, while the scale, which no element sets, comes
    // from the style.
    EXPECT_EQ(card.price, 7);
    EXPECT_EQ(card.node().scale.x, 2);
    // One node joins by its name and one by its field attribute.
    ASSERT_EQ(card.stars.size(), 2u);
    EXPECT_EQ(card.stars[1]->parent(), card.icon.get());
}

TEST(Templates, AnErrorNamesTheFileTheLineAndTheField) {
    const FreshStage fresh;
    const std::pair<const char*, const char*> cases[]{
        {"\n<TestCard/>", "test.xml:2: icon"},
        {"<TestCard price='a lot'><Node name='icon'/></TestCard>", "test.xml:1: price"},
        {"<Node>\n\n<Node prize='1'/></Node>", "test.xml:3: prize"},
        {"<Node><Nothing/></Node>", "test.xml:1: Nothing"},
        {"<Image sprite='no_such_thing'/>", "no_such_thing"},
        {"<Piece name='Loop'><Loop/></Piece><Node><Loop/></Node>", "contains itself"},
        {"<Node>\n<Node</Node>", "test.xml:2"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_THAT([&] { test::stage(source); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(expected)));
    }
}

TEST(Pool, ReusesBeforeItCopiesAndPassesOverADestroyedItem) {
    const FreshStage fresh;
    Pool<TestCard> pool{test::stage("<TestCard price='3'><Node name='icon'/></TestCard>").get<TestCard>()};
    TestCard& copy = Extends::obtain(pool);
    EXPECT_EQ(copy.price, 3);
    // The copy must point to its own icon, not to the original's.
    EXPECT_EQ(copy.icon->parent(), &copy.node());

    pool[0]->node().destroy();
    test::playFrames(1);
    Extends::freeAll(pool);
    EXPECT_EQ(&Extends::obtain(pool), &copy);
    EXPECT_NE(&Extends::obtain(pool), &copy);
    // The destroyed item keeps its place: original, first copy and second copy make three.
    EXPECT_EQ(pool.size(), 3u);
}

}  // namespace
}  // namespace ringlight
