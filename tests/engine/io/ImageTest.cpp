/*
 * Pictures are written to a temporary folder and read back, so encoder and decoder are judged
 * together by single pixels of the result. A picture that can't be read comes back as a null
 * reference with one log line that names the file.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace pictures;

TEST(ImageTest, ComesBackFromItsFileTheRightWayUp) {
    const TemporaryFolder folder;
    const RefPtr<Image> image = quarters(64);
    for (const char* name : {"a.png", "a.JPG"}) {
        ASSERT_TRUE(image->saveToFile(folder.path(name)));
        const RefPtr<Image> loaded = makeRef<Image>(folder.path(name));
        ASSERT_TRUE(loaded) << name;
        // Row 8 is near the top and row 56 near the bottom, so a picture read back upside down
        // would swap red and blue.
        EXPECT_THAT(loaded->getPixel(8, 8), Shows(kRed)) << name;
        EXPECT_THAT(loaded->getPixel(8, 56), Shows(kBlue)) << name;
    }
    // A JPEG file begins with the bytes 0xFF 0xD8, so this shows that the upper-case extension
    // really chose the JPEG encoder.
    EXPECT_EQ(FileUtils::instance().getFileData(folder.path("a.JPG")).at(1), 0xD8);
}

TEST(ImageTest, APngHoldsStraightAlphaOrNone) {
    const TemporaryFolder folder;
    const RefPtr<Image> image = makeRef<Image>(2, 2, Color4B{200, 100, 0, 128});
    image->convertAlpha(true);
    // Premultiplied by 128 / 255, the 200 becomes 100 and the 100 becomes 50.
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{100, 50, 0, 128}));

    image->saveToFile(folder.path("with.png"));
    image->saveToFile(folder.path("without.png"), false);
    EXPECT_THAT(makeRef<Image>(folder.path("with.png"))->getPixel(1, 1), Shows(Color4B{200, 100, 0, 128}));
    // Without alpha the premultiplied colours are stored as they are, and the missing channel
    // reads as 255.
    EXPECT_EQ(makeRef<Image>(folder.path("without.png"))->getPixel(1, 1), (Color4B{100, 50, 0, 255}));
    EXPECT_FALSE(image->saveToFile(folder.path("no/such/folder.png")));
}

TEST(ImageTest, AMissingOrDamagedFileGivesNullAndOneLine) {
    const TemporaryFolder folder;
    folder.write("text.png", "not a picture");
    for (const char* name : {"cut.png", "cut.jpg"}) {
        quarters(256)->saveToFile(folder.path(name));
        const std::string whole = FileUtils::instance().getStringFromFile(folder.path(name));
        // Three quarters of a file keep its header, so decoding starts well and runs out of data
        // among the pixels.
        folder.write(name, whole.substr(0, whole.size() * 3 / 4));
    }
    folder.write("empty.png", "");
    for (const char* name : {"none.png", "text.png", "cut.png", "cut.jpg", "empty.png"}) {
        const LogCapture log;
        EXPECT_FALSE(makeRef<Image>(folder.path(name))) << name;
        EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr(name)));
    }
}
