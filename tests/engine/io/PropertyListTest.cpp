/*
 * Property lists in XML are parsed into nested values, which are then read by key and by type. Any
 * damage gives a null value and one log line with the name that was passed in.
 */
#include <gmock/gmock.h>

#include "engine/io/PropertyList.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace testing;

namespace {

TEST(PropertyList, ReadsEveryKindOfValue) {
    // The type is written as engine::Value because gMock has a testing::Value, and with both
    // namespaces in use the short name would be ambiguous.
    const engine::Value list = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "PropertyList.dtd">
        <plist version="1.0"><dict>
            <key>count</key> <!-- between key and value --> <integer>-12</integer>
            <key>angle</key> <real>1.5e1</real>
            <key>inner</key> <dict><key>on</key><true/><key>off</key><false/></dict>
            <key>texts</key> <array><string>a &amp; 星</string><string/><data>QUJD</data></array>
        </dict></plist>)");

    EXPECT_EQ(list["count"].asInt(), -12);
    EXPECT_EQ(list["angle"].asFloat(), 15);
    EXPECT_TRUE(list["inner"]["on"].asBool());
    // The default is true, so a false answer must come from the file.
    EXPECT_FALSE(list["inner"]["off"].asBool(true));
    std::vector<std::string> texts;
    // The "?" would show up for a value that isn't a string. The empty element gives an empty
    // string, and data stays as its encoded text.
    for (const engine::Value& text : list["texts"].asVector()) texts.push_back(text.asString("?"));
    EXPECT_THAT(texts, ElementsAre("a & 星", "", "QUJD"));
}

TEST(PropertyList, ADamagedOneGivesNullAndOneLine) {
    std::string deep = "<plist>";
    // So many open arrays must be refused before recursion uses up the stack.
    for (int i = 0; i < 100'000; ++i) deep += "<array>";

    // Two values without keys make an even number of children, so counting pairs wouldn't be
    // enough to notice them.
    for (const char* xml : {"", "<plist><dict>", "<html/>", "<plist><dict><key>alone</key></dict></plist>",
                            "<plist><dict><real>1</real><real>2</real></dict></plist>",
                            "<plist><array><unknown/></array></plist>", deep.c_str()}) {
        LogCapture log;
        EXPECT_TRUE(PropertyList::parse(xml, "star.plist").isNull());
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("star.plist")));
    }
}

}  // namespace
