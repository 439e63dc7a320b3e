/*
 * Stores bytes in a temporary resource folder and reads them back through FileUtils while
 * ZVDecryptFileUtils is switched on. A file counts as scrambled by its last three bytes, which are
 * cut off when it is read plain. One test runs the real scrambling program, another compares the
 * pad with fixed bytes.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "framework/platform/ZVDecryptFileUtils.h"
#include "tests/support/TemporaryFolder.h"

using namespace hollimo;

namespace {

class Unscrambling : public testing::Test {
protected:
    // The members are initialised before this body runs, so the folder exists and `reader` is set.
    Unscrambling() {
        FileUtils::instance().setResourceRoot(root.path());
        reader->setDecryptEnabled(true, settings::kScrambleKey);
    }

    std::string read(const std::string& stored) {
        root.write("file", stored);
        return std::string(asText(FileUtils::instance().getDataFromFile("file")));
    }

    TemporaryFolder root;
    ZVDecryptFileUtils* reader = ZVDecryptFileUtils::getInstance();
};

TEST_F(Unscrambling, OnlyAFileWithTheWholeTrailerIsChanged) {
    EXPECT_EQ(read("\xAFZV"), "");
    // Each row misses the trailer by one byte: too short, or wrong in its first, second or third
    // place.
    for (const char* plain : {"", "\xAFZ", "text\xAEZV", "text\xAFYV", "text\xAFZW"}) EXPECT_EQ(read(plain), plain);
}

TEST_F(Unscrambling, TheToolsFilesReadPlainThroughTheDataReadAlone) {
    const std::string plain = R"({"name": ")" + std::string(1000, 'x') + R"("})";
    const std::string path = root.write("page.json", plain);
    const std::string scrambleInPlace = std::string(HOLLIMO_SCRAMBLE_PROGRAM) + " " + path + " " + path;
    ASSERT_EQ(std::system(scrambleInPlace.c_str()), 0);
    ASSERT_EQ(std::system(scrambleInPlace.c_str()), 0) << "a second time changes nothing";

    // getStringFromFile and getFileData return the stored bytes, three longer than the plain text.
    // Json::load gets the plain text, so it must read by way of getDataFromFile.
    const std::string stored = FileUtils::instance().getStringFromFile("page.json");
    EXPECT_EQ(stored.size(), plain.size() + 3);
    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("xxxx")));
    EXPECT_EQ(asText(FileUtils::instance().getFileData("page.json")), stored);
    EXPECT_EQ(Json::load("page.json").value_or(Json()).getString("name").size(), 1000U);

    // Switched off, even a file with the trailer comes back as stored.
    reader->setDecryptEnabled(false, nullptr);
    EXPECT_EQ(read(stored), stored);
}

// Packs that have been shipped depend on these bytes, which come from the baker's own scrambler.
TEST_F(Unscrambling, ThePadIsThatOfTheBakerAlsoForAKeyWithNegativeCharacters) {
    using namespace settings;
    // The bytes below hold for just this set of constants, so a build with others skips the test.
    if (std::tuple(kScrambleSeed, kScrambleTableModulus, kScrambleIndexModulus, kScrambleIndexOffset,
                   kScramblePadModulus) != std::tuple(7, 251, 97, 128, 241)) {
        GTEST_SKIP() << "this build has constants of its own";
    }
    reader->setDecryptEnabled(true, "钥匙k");
    // Zero bytes read back as the pad itself. The last four of a thousand would show a drift that
    // the first four can't.
    const std::string pad = read(std::string(1000, '\0') + "\xAFZV");

    EXPECT_THAT(Data(pad.begin(), pad.begin() + 4), testing::ElementsAre(240, 131, 41, 15));
    EXPECT_THAT(Data(pad.end() - 4, pad.end()), testing::ElementsAre(206, 176, 42, 32));
}

}  // namespace
