/*
 * Checks text from line breaking up to clickable labels. The layout tests use a font of unit
 * squares, so positions can be counted by hand and nothing is drawn. The label tests draw with
 * system, file and bitmap fonts and measure the box of one colour on the screen. Further tests
 * cover fonts that fail to load and taps on a menu item.
 */
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/MenuItem.h"
#include "tests/support/Pictures.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace pictures;

namespace {

/// Every character is one unit square.
struct SquareFont : Font {
    float getLineHeight() const override { return 1; }
    float getAdvance(char32_t) const override { return 1; }
    float getKerning(char32_t, char32_t) const override { return 0; }
    // Layout needs just the measures above, so the picture stays empty.
    TextPicture render(const TextLayout&, const TextStyle&) const override { return {}; }
};

TEST(TextLayoutTest, BreaksLinesWhereAReaderExpectsIt) {
    // A bar marks a line break, and width 0 sets no limit. With width 3 the full-width exclamation
    // mark may not open a line, so it takes the character before it along. With width 6 "level"
    // stays whole and moves down, as 2 + 5 is too much. A cut-off UTF-8 sequence becomes one
    // replacement character and does not swallow the next letter.
    const struct {
        const char* text;
        int width;
        std::u32string lines;
    } cases[] = {
        {"one two three", 7, U"one two|three"},
        {"abcdefgh", 3, U"abc|def|gh"},
        {"ab\r\ncd", 0, U"ab|cd"},
        {"小朋友真棒", 2, U"小朋|友真|棒"},
        {"你真棒！好", 3, U"你真|棒！好"},
        {"升到level级", 6, U"升到|level级"},
        {"a\xE4\xBD!\xFF", 0, U"a\uFFFD!\uFFFD"},
    };
    for (const auto& [text, width, expected] : cases) {
        const TextLayout layout = layOutText(text, SquareFont(), {{width, 0}});
        std::u32string lines;
        for (const auto& [code, pen] : layout.letters) {
            // The text is aligned left, so a pen at 0 opens a line.
            if (pen.x == 0 && !lines.empty()) lines += U'|';
            lines += code;
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(TextLayoutTest, AlignsEachLineInTheBox) {
    const auto pens = [](const TextBox& box) {
        const TextLayout layout = layOutText("abcd\nab", SquareFont(), box);
        // Line breaks are not among the letters, so index 4 is the first letter of the second
        // line.
        return std::pair(layout.letters[0].pen, layout.letters[4].pen);
    };
    EXPECT_EQ(pens({{10, 10}}), std::pair(Vec2(0, 10), Vec2(0, 9)));
    // The lines are 4 and 2 wide: (10 - 4) / 2 = 3 and (10 - 2) / 2 = 4. Two lines centred in a
    // height of 10 have their top at 6.
    EXPECT_EQ(pens({{10, 10}, TextHAlignment::Center, TextVAlignment::Center}), std::pair(Vec2(3, 6), Vec2(4, 5)));
    // With no width given, the widest line sets the right edge, so the short line starts at 4 - 2
    // = 2.
    EXPECT_EQ(pens({{0, 10}, TextHAlignment::Right, TextVAlignment::Bottom}), std::pair(Vec2(0, 2), Vec2(2, 1)));
}

class LabelTest : public Stage {
protected:
    LabelTest() : Stage({200, 200}) {}
};

TEST_F(LabelTest, TheSystemFontHasChineseWithOutlineAndShadow) {
    auto* label = add<Label>("十", 100.0F);
    label->setPosition({100, 100});
    EXPECT_EQ(label->getContentSize().width, 100);
    label->setTextColor(kRed);
    const Rect letter = boxOf(*screenshot(), kRed);
    EXPECT_NEAR(letter.size.width, 90, 10);
    EXPECT_NEAR(letter.midY(), 100, 8);
    EXPECT_THAT(pixelAt(letter.origin + Vec2{3, 3}), Shows(kOpaqueBlack)) << "a cross, not the box of a missing letter";

    label->enableOutline(kGreen, 4);
    label->enableShadow(kBlue, {10, -10});
    const auto screen = screenshot();
    EXPECT_EQ(boxOf(*screen, kRed), letter);
    // The outline adds 4 on either side.
    EXPECT_NEAR(boxOf(*screen, kGreen).size.width, letter.size.width + 8, 1);
    // The shadow is cast by the outlined letter, so it is compared with the green box and not the
    // red one.
    EXPECT_EQ(boxOf(*screen, kBlue).maxX(), boxOf(*screen, kGreen).maxX() + 10);
    EXPECT_EQ(boxOf(*screen, kBlue).minY(), boxOf(*screen, kGreen).minY() - 10);

    label->setString("");
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect());
}

TEST_F(LabelTest, AFontFileBorrowsWhatItLacksAndABadOneChangesNothing) {
    const std::string mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    auto* label = create<Label>("iiii", 50);
    ASSERT_TRUE(label->setFontFile(mono));
    // Four narrow letters take about 30 each, as expected of a monospaced font at size 50.
    EXPECT_NEAR(label->getContentSize().width, 120, 1);
    label->setString("十十");
    label->setFontSize(30);
    // The file has no such character, so it comes from another font at the full width of 30.
    EXPECT_EQ(label->getContentSize().width, 60);

    files.write("bad.ttf", "rubbish");
    // The letter refers to a page that the file never declares.
    files.write("bad.fnt", "common lineHeight=10\nchar id=65 page=3");
    const LogCapture log;
    EXPECT_FALSE(label->setFontFile("bad.ttf"));
    EXPECT_FALSE(label->setBitmapFontFile("bad.fnt"));
    EXPECT_FALSE(Label::createWithBitmapFont("1", "none.fnt"));
    EXPECT_EQ(log.lines.size(), 3U);
    // The failed loads must leave the earlier font in place.
    EXPECT_EQ(label->getFontFile(), mono);
}

TEST_F(LabelTest, ABitmapFontPlacesItsLettersByOffsetAdvanceAndKerning) {
    files.write(
        "fonts/digits.fnt",
        "info face=\"digits\" size=20\r\ncommon lineHeight=30 base=24 pages=1\r\npage id=0 file=\"page one.png\"\r\n"
        "char id=49 x=0  y=0  width=20 height=20 xoffset=1 yoffset=2 xadvance=25 page=0\r\n"
        "char id=50 x=20 y=20 width=20 height=20 xoffset=0 yoffset=8 xadvance=22 page=0\r\n"
        "kerning first=49 second=50 amount=-3\r\n");
    // The page's name contains a space and is resolved beside the font file, not from the root.
    quarters(40)->saveToFile(files.path("fonts/page one.png"));
    auto* label = Label::createWithBitmapFont("12?", "fonts/digits.fnt");
    ASSERT_TRUE(label);
    label->setAnchorPoint({0, 0});
    scene->addChild(label);
    // 25 - 3 + 22 = 44. The question mark is not in the font and adds no width.
    EXPECT_EQ(label->getContentSize(), Size(44, 30));
    // Offsets count down from the top of the line: 30 - 2 - 20 = 8.
    EXPECT_EQ(boxOf(*screenshot(), kRed), Rect(1, 8, 20, 20));
    label->setColor({0, 255, 255});
    // The tint removes red, leaving green in the second letter alone. It starts at 25 - 3 = 22.
    EXPECT_EQ(boxOf(*screenshot(), kGreen), Rect(22, 2, 20, 20));
}

TEST_F(LabelTest, AMenuItemIsClickedOnlyByAFingerThatLiftsOnIt) {
    int clicks = 0;
    add<MenuItem>("Back", [&clicks] { ++clicks; })->setPosition({100, 100});
    tap({100, 100});
    tap({100, 10});
    drag({100, 100}, {100, 10});
    scene->setVisible(false);
    tap({100, 100});
    // The first tap counts. The others miss the item, lift elsewhere or meet a hidden scene.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
