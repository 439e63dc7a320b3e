/*
 * Checks the text helpers of KVUtils against literal results, mostly from tables of input and
 * expected output. The helpers share no state, so the tests can run in any order. Many rows fix
 * what happens on odd input, such as empty text or a name without folder or extension, so a
 * changed result here is a changed contract.
 */
#include <gmock/gmock.h>

#include "framework/platform/KVUtils.h"
#include "tests/support/Matchers.h"

using namespace hollimo;
using namespace testing;

namespace {

// Text made by one replacement can match again together with what stands before it: "aab" with
// "ab" to "b" becomes "ab" and then "b". A replacement that contains the pattern itself must not
// loop, so "a-a" with "a" to "aa" stops at "aa-aa". An empty pattern changes nothing.
TEST(KVUtilsText, ReplaceAllSearchesAgainYetAlwaysEnds) {
    const struct {
        std::string text, from, to, expected;
    } cases[] = {
        {"a/b/c", "/", "", "abc"},     {"aab", "ab", "b", "b"},     {"aab", "ab", "ba", "baa"},
        {"abb", "ab", "xya", "xyxya"}, {"a-a", "a", "aa", "aa-aa"}, {"abc", "b", "b", "abc"},
        {"abc", "", "x", "abc"},
    };
    for (const auto& row : cases) EXPECT_EQ(KVUtils::replaceAll(row.text, row.from, row.to), row.expected);

    // Here each replacement yields new matches with its neighbours, so only a bound on the size is
    // asked for, not an exact text.
    const std::string feedsOnItself = "aabb";
    EXPECT_LT(KVUtils::replaceAll(feedsOnItself, "ab", "bbaa").size(), 100U);

    std::string text = "%s and %s";
    EXPECT_TRUE(KVUtils::replace(text, "%s", "this"));
    EXPECT_FALSE(KVUtils::replace(text, "%d", "that"));
    EXPECT_EQ(text, "this and %s");
}

TEST(KVUtilsText, SplitsAtRunsOfSeparators) {
    const auto split = [](const char* text) {
        std::vector<std::string> pieces;
        KVUtils::split(text, ",;", pieces);
        return pieces;
    };
    // A run such as ",;" is one break. A leading separator gives an empty first piece, a trailing
    // one gives none.
    EXPECT_THAT(split(",a,;b,"), ElementsAre("", "a", "b"));
    EXPECT_THAT(split(""), ElementsAre(""));
}

// An empty field yields 0 and the number after it is lost: "1,,2" loses its 2 and ",5,6" its 5. A
// trailing comma adds nothing.
TEST(KVUtilsText, NoFieldOfNumbersIsEmpty) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}}, {"10,-2,3", {10, -2, 3}}, {"1,,2", {1, 0}}, {",5,6", {0, 6}}, {"7,", {7}}};
    for (const auto& [text, expected] : cases) {
        std::vector<int> numbers;
        KVUtils::parseIntString(text, numbers);
        EXPECT_EQ(numbers, expected) << text;
    }
}

TEST(KVUtilsText, ParsesPositionsOfAnyLengthAndColours) {
    const auto parse = [](const std::string& text) {
        // The 99s show that a text which doesn't parse leaves both outputs untouched.
        Vec2 point{99, 99};
        KVUtils::parsePositionCString(text.c_str(), point.x, point.y);
        return point;
    };
    EXPECT_THAT(parse("{12.5,-3}"), IsAt(12.5, -3));
    EXPECT_THAT(parse("{" + std::string(5000, '0') + "1, 2}"), IsAt(1, 2));
    for (const char* text : {"", "{", ",", "{12}"}) EXPECT_THAT(parse(text), IsAt(99, 99)) << text;

    // Channels wrap at 256, so 257 becomes 1, and two channels instead of three give black.
    EXPECT_EQ(KVUtils::parseColorString("255|257|3"), (Color3B{255, 1, 3}));
    EXPECT_EQ(KVUtils::parseColorString("255|255"), kBlack);
}

TEST(KVUtilsText, TakesFileNamesApartAndPutsThemTogether) {
    const std::pair<std::string, const char*> cases[] = {
        {KVUtils::getFilePath("a/b/12.png"), "a/b/"},
        {KVUtils::getFilePath("12.png"), ""},
        {KVUtils::getFileName("a/b/12.png"), "12.png"},
        {KVUtils::removeFileSuffix("a/b_c_on.png", "_"), "a/b_c.png"},
        {KVUtils::removeFileSuffix("x_y/a.png", "_"), "x_y/a.png"},
        {KVUtils::removeFileSuffix("a.b_c", "_"), "a.b_c"},
        {KVUtils::addFileSuffix("icon/a_off.png", "_", "on"), "icon/a_on.png"},
        {KVUtils::addFileSuffix("a.png", "-", 3), "a-3.png"},
        {KVUtils::addFileSuffix("a_off", "_", "on"), "a_off"},
        {KVUtils::createFileName("100%s", 7, 3), "100%s007.png"},
        {KVUtils::createFileName("a", 123, 2, ".mp3"), "a123.mp3"},
        {KVUtils::createFileNameSuffix("a", 1, 2, 2), "a01-02.png"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);

    EXPECT_EQ(KVUtils::getFileNameNo("7/12.png"), 12);
    EXPECT_EQ(KVUtils::getFileNameNo("12.png"), -1);
    // A long prefix must come through uncut.
    const std::string prefix(300, 'p');
    EXPECT_THAT(KVUtils::createFileList(prefix, 2, 9, 2), ElementsAre(prefix + "09.png", prefix + "10.png"));
}

}  // namespace
