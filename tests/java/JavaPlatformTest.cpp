/*
 * Runs the KVUtils calls against a real Java VM that lives in the test's own process. The suite
 * starts that VM once and loads the bridge class, and the tests then share it. They send text to
 * Java, look for the answers in events and callbacks, and check what null, exceptions and sheer
 * volume leave behind.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/platform/KVUtils.h"
#include "tests/support/LogCapture.h"

using namespace hollimo;
using namespace testing;

/// The VM needs the segmentation faults for itself, and never gives its memory back.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

/// A real Java VM, which checks every JNI call, with the library loaded by the class in kv/utils.
class JavaBridge : public Test {
protected:
    static void SetUpTestSuite() {
        std::string texts[] = {"-Djava.class.path=" HOLLIMO_BRIDGE_JAR, "-Dhollimo.library=" HOLLIMO_LIBRARY,
                               "-Xcheck:jni", "-Xmx16m"};
        std::vector<JavaVMOption> options;
        // An option is just a pointer into its string, so texts must outlive the call that creates
        // the VM.
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        ASSERT_NE(env->FindClass("kv/utils/KVUtils"), nullptr);
    }
};

TEST_F(JavaBridge, ChineseTextGoesBothWaysThroughAllThreeMethods) {
    // The count is 3 because the present is one character, though UTF-16 needs two units for it.
    EXPECT_EQ(KVUtils::getLocalizedString("你好🎁"), "3 个字 你好🎁");

    std::vector<std::string> heard;
    CustomListener* listener = EventDispatcher::instance().addCustomListener(
        "java", [&](const CustomEvent& event) { heard.push_back(event.text); });
    KVUtils::umengEvent1("游戏", "一");
    KVUtils::showMessageYesNo("再玩？", 8,
                              [&](int tag, const char* text) { heard.push_back(std::to_string(tag) + text); });
    Scheduler::instance().update(0.1F);
    EXPECT_THAT(heard, ElementsAre("43 收到 游戏,一", "8回答 再玩？"));
    EventDispatcher::instance().removeListener(listener);
}

TEST_F(JavaBridge, NullTextsAndExceptionsDoNoHarm) {
    LogCapture log;
    // Both calls fall back to an empty value, and together they log exactly one line.
    EXPECT_EQ(KVUtils::getDeviceOSFullname(), "");
    EXPECT_EQ(KVUtils::getSystemUptime(), 0);
    EXPECT_THAT(log.lines, SizeIs(1));

    KVUtils::callaction_void(PlatformAction::Exit);
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(JavaBridge, CallsLeaveNoReferencesBehind) {
    // 300 calls with 100,000 letters make 30 million, against a heap of 16 MB, so the VM must be
    // free to collect the earlier strings.
    const std::string text(100'000, 'x');
    // Together far more than the VM's heap holds.
    for (int call = 0; call < 300; ++call) ASSERT_TRUE(KVUtils::getLocalizedString(text).ends_with(text));
}

}  // namespace
