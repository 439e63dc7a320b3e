/*
 * JSON texts are parsed and read through lookups and typed getters that answer with a default
 * instead of failing. A text that can't be parsed gives nothing and one log line.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/io/Json.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Json, KeysAreCaseBlindAndItemsKeepTheirOrderAndSpelling) {
    const Json json = *Json::parse(
        "\xEF\xBB\xBF"
        R"({"Zebra": {"Name": "\u5c0f\u660e"}, "list": [1, 2.5, []], "ZEBRA": 2})");

    // Both "Zebra" and "ZEBRA" match here, and the first one wins.
    EXPECT_EQ(json["zebra"].getString("NAME"), "小明");
    // An item that isn't a number, here the empty array, counts as 0.
    EXPECT_THAT(json["List"].asFloats(), ElementsAre(1, 2.5F, 0));
    std::vector<std::string> names;
    for (const Json& item : json) names.push_back(item.getName());
    EXPECT_THAT(names, ElementsAre("Zebra", "list", "ZEBRA"));
    EXPECT_EQ(json["list"].at(0).getName(), "");
}

TEST(Json, WhatIsAbsentOrOfAnotherKindGivesTheDefault) {
    const Json json =
        *Json::parse(R"({"one": 1, "word": "true", "yes": true, "null": null, "huge": 1e300, "x": -2.9})");

    EXPECT_EQ(json["no"]["deeper"].at(3).getInt("still", 7), 7);
    EXPECT_EQ(json.getInt("word", 7), 7);
    EXPECT_EQ(json.getString("null", "default"), "default");
    // Numbers beyond the range stop at its end, and fractions are cut towards zero, so -2.9 gives
    // -2.
    EXPECT_EQ(json.getInt("huge"), INT_MAX);
    EXPECT_EQ(json.getInt("x"), -2);

    EXPECT_TRUE(json.getBool("yes"));
    EXPECT_TRUE(json.getBool("absent", true));
    // For getBool the default stands in for an absent key alone: a value of another kind gives
    // false.
    for (const char* key : {"one", "word", "null"}) EXPECT_FALSE(json.getBool(key, true)) << key;
}

TEST(Json, ADamagedOrEndlesslyDeepTextGivesNothingAndOneLine) {
    // The brackets balance, so depth is the one reason to refuse this text.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\": [1, "), std::string("{} x"), deep}) {
        LogCapture log;
        EXPECT_FALSE(Json::parse(text, "page.json"));
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("page.json")));
    }

    LogCapture log;
    EXPECT_FALSE(Json::load("/nowhere/page.json"));
    EXPECT_THAT(log.lines, SizeIs(1));
}

}  // namespace
