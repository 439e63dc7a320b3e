/*
 * Feeds platform answers into KVUtils::onPlatformAnswer as a result, a text and a type, and checks
 * what the game gets from them. Depending on the type, an answer goes to the stored callback on
 * the next frame, becomes a custom event at once or after a delay, or halts the director.
 * Listeners and callbacks both write to heard, so one list shows what arrived and in which order.
 * The last tests cover the first-run flags and actions used before the start.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/platform/KVUtils.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Stage.h"

using namespace hollimo;
using namespace testing;

namespace {

class Bridge : public Stage {
protected:
    void listenTo(const std::string& name) {
        EventDispatcher::instance().addCustomListener(
            name, [this](const CustomEvent& event) { heard.push_back(event.name + ":" + event.text); }, scene);
    }

    KVActionCallback noteAnswer() {
        return [this](int result, const char* text) { heard.push_back(std::to_string(result) + ":" + text); };
    }

    // Emptying the list lets each check see only what came since the one before.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    FakePlatform platform;
    std::vector<std::string> heard;
};

TEST_F(Bridge, TheCallbackHearsTheLatestAnswerOfAFrameOnTheNextAndStays) {
    KVUtils::showMessageYesNo("Sure?", 4, noteAnswer());
    EXPECT_EQ(KVUtils::getLastActionCallbackType(), PlatformAction::MessageYesNo);
    // Types 3 and 7 share one waiting place, where the later answer replaces the earlier. Type 122
    // has an event of its own and must not push out "second".
    KVUtils::onPlatformAnswer(1, "first", 3);
    KVUtils::onPlatformAnswer(2, "second", 7);
    KVUtils::onPlatformAnswer(9, "the bridge's own", 122);
    EXPECT_THAT(heard, IsEmpty());
    frames(3);
    EXPECT_THAT(takeHeard(), ElementsAre("2:second"));

    // No new question was asked, so this shows that a delivery leaves the callback in its slot.
    KVUtils::onPlatformAnswer(3, "third", 3);
    frames();
    EXPECT_THAT(takeHeard(), ElementsAre("3:third"));

    KVUtils::showMessage("This empties the slot");
    KVUtils::onPlatformAnswer(4, "dropped", 7);
    frames();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Bridge, ACallbackMaySendAnActionThatIsAnsweredAtOnce) {
    // The new question replaces the callback while it is still running. It must be kept alive
    // until it returns, because name and text are read afterwards; 40 characters are too many for
    // the usual small-string storage, so a freed name would be noticed.
    KVUtils::showMessageYesNo("First?", 0, [this, name = std::string(40, 'n')](int, const char* text) {
        KVUtils::showMessageYesNo("Second?", 0, noteAnswer());
        KVUtils::onPlatformAnswer(2, "answer to the second question", 3);
        heard.push_back(name.substr(0, 1) + ":" + text);
    });
    KVUtils::onPlatformAnswer(1, "answer to the first question", 3);

    frames();
    EXPECT_THAT(takeHeard(), ElementsAre("n:answer to the first question"));
    frames();
    EXPECT_THAT(heard, ElementsAre("2:answer to the second question"));
}

TEST_F(Bridge, AnswersBecomeEventsATenthOfASecondLater) {
    for (const char* name :
         {kMoreGameEvent, kOfferwallEvent, kInterstitialFailEvent, kAdsClickEvent, kPermissionEvent}) {
        listenTo(name);
    }
    // An answer of type 6002 says only "Y" or "N". The permissions named in the event come from
    // this request, so it has to be made first.
    KVUtils::requestAndroidPermission(KVUtils::str2Permission("2,0"));
    const struct {
        int type;
        const char* text;
        const char* event;
    } cases[] = {
        {68, "", "zvMoreGameEvent:show"},
        {69, "", "zvMoreGameEvent:close"},
        {70, "", "zvMoreGameEvent:selected"},
        {91, "", "zvOfferwallNotifi:42"},
        {121, "why", "zvInterstitialFailNotif:why"},
        {122, "ad", "zvAdsClick:ad"},
        {6002, "Y", "zvAndroidPermissionNotif:2,0"},
        {6002, "N", "zvAndroidPermissionNotif:"},
    };
    for (const auto& row : cases) {
        // The result 42 goes in with each row, but only the offerwall event passes it on as its
        // text.
        KVUtils::onPlatformAnswer(42, row.text, row.type);
        // Five frames are still short of the delay and seven are past it.
        frames(5);
        EXPECT_THAT(heard, IsEmpty());
        frames(2);
        EXPECT_THAT(takeHeard(), ElementsAre(row.event));
    }
}

TEST_F(Bridge, ANamedEventComesAtOnceUnlessMemoryIsLow) {
    listenTo("gift");
    // The listener for the empty name would catch ",gift" if it were sent as an event without a
    // name.
    listenTo("");
    // The weak pointer does not keep the texture alive, so it shows whether the cache still does.
    const WeakPtr<Texture> unused = TextureCache::instance().addImage(writePicture("a.png", 2, 2, {}));
    frames();
    // The text is split at its first comma, so "big,red" stays whole. Without a name or without a
    // comma there is no event.
    for (const char* text : {"gift,big,red", ",gift", "gift"}) KVUtils::onPlatformAnswer(0, text, 56);
    EXPECT_THAT(takeHeard(), ElementsAre("gift:big,red"));
    EXPECT_NE(unused, nullptr);

    // With the result 15 the same type raises no event and makes the cache drop textures that
    // nothing else holds.
    KVUtils::onPlatformAnswer(15, "gift,small", 56);
    frames();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(unused, nullptr);
}

TEST_F(Bridge, AnInterstitialHoldsTheGameUntilItCloses) {
    for (const char* name : {kEndTouchEvent, kInterstitialStartedEvent, kInterstitialClosedEvent}) listenTo(name);
    KVUtils::onPlatformAnswer(0, "in", 119);
    EXPECT_FALSE(Director::instance().isAnimating());
    wait(1);
    KVUtils::onPlatformAnswer(0, "out", 120);
    wait(0.2F);
    EXPECT_THAT(heard, ElementsAre("_zvGetFreeStartedKVBase:", "zvInterstitialStartedNotif:in",
                                   "zvInterstitialClosedNotif:out"));
}

TEST_F(Bridge, TheFirstSessionLastsUntilTheSecondStart) {
    EXPECT_TRUE(KVUtils::isInstallRun());
    KVUtils::start();
    // Starting twice within one run ends the install run but not the first session.
    KVUtils::start();
    EXPECT_FALSE(KVUtils::isInstallRun());
    EXPECT_TRUE(KVUtils::isFirstRunAfterInstall());
}

TEST_F(Bridge, TheSecondStartEndsTheFirstSession) {
    // The stored value plays the part of an earlier run, so a single start is enough here.
    KeyValueStore::instance().setBool("isFirstRunAfterInstall2", false);
    KVUtils::start();
    EXPECT_FALSE(KVUtils::isFirstRunAfterInstall());
}

TEST_F(Bridge, GuardedActionsBeforeTheStartEndTheEngine) {
    // This fixture never calls KVUtils::start(). The two calls together leave one error message
    // and end the director.
    KVUtils::showAds("id", '5', -2, -2, 0, 0, KVAlignment::Center, {});
    KVUtils::updateMoreGameData("", true, "debug_appid");
    EXPECT_THAT(platform.takeSent(), ElementsAre("7#-1 ERROR|please set APPID"));
    EXPECT_TRUE(Director::instance().hasEnded());
}

}  // namespace
