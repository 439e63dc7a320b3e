/*
 * Tests how a layout is opened and how its named parts are looked up, replaced and bound to
 * clicks, whatever the format of the file. KVLayerJson keeps an ordered list of names and nodes
 * beside the node tree, and most tests change one of the two and check what the other then
 * reports.
 */
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson1x.h"
#include "framework/nodes/KVButton.h"
#include "tests/framework/layout/LayoutStage.h"

namespace hollimo {
namespace {

using testing::ElementsAre;
using KVLayerJsonTest = LayoutStage;

// The key in capitals shows that the case of the letters does not matter when the format is
// recognised. A refused file gives null and exactly one log line, which names it.
TEST_F(KVLayerJsonTest, ChoosesTheReaderByContentAndRefusesWhatIsNoLayout) {
    writeJson("old.json", "{'WIDGETTREE': " + widget("Panel", "root") + "}");
    EXPECT_TRUE(dynamic_cast<KVLayerJson1x*>(KVLayerJson::create("old.json")));

    for (const std::string& file : {std::string("absent.json"), writeJson("cut.json", "{'Content': {"),
                                    writeJson("other.json", "[1]"), writeJson("bare.json", "{'widgetTree': 3}")}) {
        const LogCapture log;
        EXPECT_FALSE(KVLayerJson::create(file));
        EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr(file)));
    }
}

// Parts are listed with a parent before its children, so the button inside the box comes before
// the text of the same name.
TEST_F(KVLayerJsonTest, FindsTheFirstPartOfANameByItsClass) {
    KVLayerJson* layout = showLayout({object("Panel", "box", "", {object("Button", "btn")}), object("Text", "btn")});
    EXPECT_THAT(keysOf(layout), ElementsAre("box", "btn", "btn"));
    EXPECT_EQ(layout->getSubSprite("btn")->getParent(), layout->getSubLayer("box"));
    // The first part of that name decides. It is a button, so the lookup as a label gives null
    // instead of going on to the text.
    EXPECT_FALSE(layout->getSubLabel("btn"));
    EXPECT_FALSE(layout->getSubNode("BTN"));
    EXPECT_FALSE(layout->getSubNodeByIndex(-1) || layout->getSubNodeByIndex(3));

    layout->removeSubNode("btn");
    EXPECT_EQ(layout->getSubLayer("box")->getChildrenCount(), 0);
    EXPECT_EQ(layout->getSubKeyByNode(layout->getSubLabel("btn")), "btn");
    // The text is now the first "btn", but it is not a framework node.
    EXPECT_FALSE(layout->getSubBase("btn"));
}

// Names outlive their nodes: the keys stay in the list and the lookup gives null. Setting such a
// name again reuses its old place, while a new name goes to the end.
TEST_F(KVLayerJsonTest, APartThatHasBeenDestroyedIsNull) {
    KVLayerJson* layout = showLayout({object("Panel", "box", "", {object("Sprite", "star")})});
    layout->getSubNode("box")->removeFromParent();
    frames();
    EXPECT_FALSE(layout->getSubNode("star"));

    layout->setSubNode("star", scene);
    layout->setSubNode("new", scene);
    EXPECT_THAT(keysOf(layout), ElementsAre("box", "star", "new"));
    EXPECT_EQ(layout->getSubNode("star"), scene);
}

// The new node takes over name, tag, drawing order, opacity and position, and the old part leaves
// the tree.
TEST_F(KVLayerJsonTest, AReplacementTakesThePlaceOfTheOldPart) {
    KVLayerJson* layout = showLayout({object("Sprite", "star", "'Tag': 4, 'Position': {'X': 5, 'Y': 6}, 'Alpha': 9")});
    Node* node = create<Node>();
    layout->replaceSubNode("star", node, true);
    EXPECT_THAT(layout->getChildren(), ElementsAre(node));
    EXPECT_EQ(layout->getSubNode("star"), node);
    EXPECT_EQ(std::tuple(node->getName(), node->getTag(), node->getLocalZOrder(), node->getOpacity()),
              std::tuple("star", 4, 10, 9));
    EXPECT_THAT(node->getPosition(), IsAt(5, 6));
}

TEST_F(KVLayerJsonTest, BindsClicksToFrameworkNodesOnly) {
    KVLayerJson* layout =
        showLayout({object("Sprite", "star", "'FileData': {'Path': 'red.png'}"), object("Text", "text")});
    int clicks = 0;
    const auto count = [&](Node*, KVTouchEvent*) { ++clicks; };
    EXPECT_FALSE(layout->setSubNodeOnClick("text", count));
    layout->setSubNodeOnClick("star", count, KVClickEffect::None);
    // The second call replaces the first handler, hence one click and not two. Unchanged keeps the
    // effect chosen before, None, so the pressed picture stays pure red.
    layout->setSubNodeOnClick("star", count, KVClickEffect::Unchanged);
    down({10, 10});
    EXPECT_EQ(pixelAt({10, 10}), kRed);
    up({10, 10});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hollimo
