/*
 * Feeds damaged copies of the puppet's files to the loader and checks that it answers with null
 * and a log line. Each copy is a good fixture with one small edit or cut, written to the test's
 * own directory, so the edit alone explains the failure. Constraints are the exception: they
 * produce a warning, and the skeleton still loads.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/PuppetStage.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SkeletonReaderTest = PuppetStage;

TEST_F(SkeletonReaderTest, RefusesWhatIsMalformedWithOneLineOfReason) {
    // Each row replaces one piece of the good file and names part of the expected message. In the
    // first row the hand does exist, but a bone may not name a parent that comes after it.
    const struct {
        const char* from;
        const char* to;
        const char* reason;
    } kFaults[] = {
        {R"({"name": "root"})", R"({"name": "root", "parent": "hand"})", "no such bone"},
        {R"("bone": "arm")", R"("bone": "leg")", "no such bone"},
        {R"("ffffffff")", R"("fff")", "bad colour"},
        {R"("path": "hair")", R"("path": "wig")", "no such atlas region"},
        {"[0, 1, 2]", "[0, 1, 3]", "bad triangles"},
        {"1, 2, 10, 0, 1]", "1, 4, 10, 0, 1]", "bad vertices"},
        {"1, 2, 10, 0, 1]", "1e9, 2, 10, 0, 1]", "bad vertices"},
        {R"("boundingbox")", R"("boundingbox", "vertexCount": 2e9)", "too many vertices"},
        {R"("parent": "cape")", R"("parent": "shawl")", "no such parent mesh"},
        {R"("offset": 2, "vertices")", R"("offset": 5, "vertices")", "beyond its mesh"},
        {R"("body", "offset": 2)", R"("body", "offset": -1)", "bad draw order"},
        {R"("name": "finish")", R"("name": "bow")", "unknown"},
        {R"({"time": 3,)", R"({"time": 1,)", "out of order"},
    };
    for (const auto& [from, to, reason] : kFaults) {
        // The same name is written again for every fault, so a load must not reuse an earlier
        // result.
        files.write("bad.json", edited(readFixture("skeleton/puppet.json"), from, to));
        // Lives for one round, so lines from one fault cannot satisfy the next.
        const LogCapture log;
        EXPECT_EQ(create<SkeletonAnimation>("bad.json", "puppet.atlas"), nullptr) << to;
        EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(reason)))) << to;
    }
}

TEST_F(SkeletonReaderTest, RefusesATruncatedFileAndAMalformedAtlas) {
    files.write("cut.json", readFixture("skeleton/puppet.json").substr(0, 900));
    // Common number parsers accept "nan", so the atlas reader has to refuse it explicitly.
    files.write("bad.atlas", edited(readFixture("atlas/puppet.atlas"), "xy: 10, 0", "xy: nan, 0"));
    const LogCapture log;
    EXPECT_EQ(create<SkeletonAnimation>("cut.json", "puppet.atlas"), nullptr);
    EXPECT_EQ(create<SkeletonAnimation>("puppet.json", "bad.atlas"), nullptr);
    // One line for each file, and the atlas message also tells the line of the bad number.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cut.json"), HasSubstr("bad.atlas: bad numbers in line 15")));
}

TEST_F(SkeletonReaderTest, SkipsConstraintsWithAWarning) {
    // Puts the constraint list at the head of the root object. The trailing comma joins it to the
    // original members.
    files.write("ik.json", edited(readFixture("skeleton/puppet.json"), "{", R"({"ik": [{"name": "reach"}],)"));
    const LogCapture log;
    EXPECT_NE(create<SkeletonAnimation>("ik.json", "puppet.atlas"), nullptr);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("skipping constraints")));
}

}  // namespace
