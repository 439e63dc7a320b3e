/*
 * Drives the running game through the text commands of host::Protocol and checks the JSON answers.
 * Drive starts the game in SetUp and gives the protocol the same driver that the tests use
 * directly, so both act on one game.
 */
#include "engine/io/Image.h"
#include "engine/scene/Director.h"
#include "host/headless/Protocol.h"
#include "tests/support/PlayThrough.h"

using testing::HasSubstr;

namespace {

struct Drive : PlayThrough {
    void SetUp() override { start(kSquareScreen); }

    host::Protocol protocol{driver};
};

TEST_F(Drive, RefusesBadCommandsAndGoesOn) {
    // Unknown words, missing, surplus or unreadable arguments and a path that can't be written
    // each get an error. None of them ends the session, as the commands after the loop show.
    for (const char* line : {"", "dance", "frames", "frames -1", "frames 2 3", "down 0 1", "up 0 x y", "key home",
                             "page 99", "page 1 9", "shot /no/such/folder/a.png", "foreground soon"}) {
        EXPECT_THAT(protocol.execute(line), HasSubstr(R"("ok":false,"error":)")) << line;
    }
    EXPECT_THAT(protocol.execute("frames 2"),
                testing::ContainsRegex(R"("medianMs":[0-9.]+,"worstMs":[0-9.]+,"ok":true)"));
    // The stray byte isn't valid UTF-8, so the answer has ? in its place, while the character
    // before it is kept.
    EXPECT_THAT(protocol.execute("跳\xFF"), HasSubstr(R"(unknown command: 跳?")"));
    EXPECT_EQ(protocol.execute("quit"), R"({"ok":true})");
    EXPECT_TRUE(protocol.hasQuit());
}

TEST_F(Drive, ReportsStateTreeStoreAndScreen) {
    EXPECT_THAT(protocol.execute("state"), testing::ContainsRegex(R"("page":0,"nodes":[1-9].*"actions":\[\[)"));
    // The first state has handed over the actions, so asking again finds none.
    EXPECT_THAT(protocol.execute("state"), HasSubstr(R"("actions":[],"missing":[])"));
    EXPECT_THAT(protocol.execute("tree"),
                HasSubstr(R"({"root":{"class":"Scene","name":"","box":[0.0,0.0,1363.0,768.0])"));
    EXPECT_THAT(protocol.execute("store"), HasSubstr(R"("LanguageType":1)"));

    // The path is the rest of the line, its space included. The shot is 1024 pixels wide, while
    // the tree counts 1363 units of the world.
    protocol.execute("shot " + data.path("a shot.png"));
    const auto shot = engine::makeRef<engine::Image>(data.path("a shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), 1024);
}

TEST_F(Drive, TheGameStandsStillInTheBackgroundAndALongAbsenceBeginsASession) {
    const auto actionsAfter = [&](const std::string& milliseconds) {
        protocol.execute("background");
        // Empties the list, so that the count holds just what is sent from the return onwards.
        driver.takeSentActions();
        protocol.execute("foreground " + milliseconds);
        protocol.execute("skip 130");
        return driver.takeSentActions().size();
    };
    wait(10);
    // An absence of 90000 ms begins a session and so sends more; with 1 ms less it doesn't.
    EXPECT_GT(actionsAfter("90000"), actionsAfter("89999"));

    protocol.execute("background");
    const uint64_t frame = engine::Director::instance().getFrameCount();
    protocol.execute("skip 10");
    EXPECT_EQ(engine::Director::instance().getFrameCount(), frame);
}

}  // namespace
