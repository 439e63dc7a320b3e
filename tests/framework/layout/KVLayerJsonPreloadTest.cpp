/*
 * Preloads layouts in the background and checks the order of the events, what lands in the caches
 * and what the scan of a file collects. A test queues a file with preload and then lets frames
 * pass, in which the tasks move on and report; the listeners and the callback write into one
 * shared list. To prove that a layout is built from the caches, its resource files are overwritten
 * with rubbish between preloading and showing. The last part runs in a process of its own and ends
 * it while workers are reading.
 */
#include <deque>
#include <thread>

#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/layout/PreloadJsonResourceInfo.h"
#include "framework/media/KVSkeletonDataCache.h"
#include "tests/framework/layout/LayoutStage.h"
#include "tests/support/Fixtures.h"

namespace hollimo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Events and callbacks go into the same list, heard, so their order relative to each other can be
// compared, not just their number.
class KVLayerJsonPreloadTest : public LayoutStage {
protected:
    KVLayerJsonPreloadTest() {
        listen(KVLayerJsonPreload::kStartEvent, "start ");
        listen(KVLayerJsonPreload::kCompleteEvent, "complete ");
    }

    void listen(const char* name, const std::string& word) {
        // An event without user data is noted as "-". It belongs to a task that the preloader
        // queued itself for a nested layout, since those made by preload carry the file's name.
        const auto note = [this, word](const CustomEvent& event) {
            heard.push_back(word + (event.userData ? *static_cast<std::string*>(event.userData) : "-"));
        };
        EventDispatcher::instance().addCustomListener(name, note, scene);
    }

    /// The user data is the file's name.
    void preload(const std::string& file) {
        preloader.asyncPreload(file, &names.emplace_back(file),
                               [this](const std::string& done, void*) { heard.push_back("callback " + done); });
    }

    // Runs the scan alone and at once, without tasks, events or frames.
    static PreloadJsonResourceInfo scan(const std::string& file) {
        PreloadJsonResourceInfo record{{file}};
        KVLayerJsonPreload::parseJson(record);
        return record;
    }

    // The kind doubles as the part's name, so keysOf on such a layout returns the kinds.
    static std::string withFile(const std::string& kind, const std::string& key, const std::string& file) {
        return object(kind, kind, "'" + key + "': {'Path': '" + file + "'}");
    }

    KVLayerJsonPreload& preloader = *KVLayerJsonPreload::getInstance();
    // A deque, because the tasks hold pointers to its elements: adding to its end leaves existing
    // elements where they are, while a growing vector would move them.
    std::deque<std::string> names;
    std::vector<std::string> heard;
};

TEST_F(KVLayerJsonPreloadTest, APreloadedLayoutIsBuiltWithoutDecodingOrParsing) {
    writeLayout("inner.json", {withFile("Sprite", "FileData", "blue.png")});
    preload(writeLayout("page.json",
                        {withFile("Sprite", "FileData", "red.png"), withFile("ProjectNode", "FileData", "inner.json"),
                         withFile("ZVSpine", "JsonFile", "rig/doll.json")}));
    EXPECT_EQ(preloader.getTaskCount(), 1);
    frames(20);
    // A nested layout may complete before or after the one that names it. Here inner.json comes
    // first, while in the cycle test below b.json completes after a.json.
    EXPECT_THAT(heard,
                ElementsAre("start page.json", "start -", "complete -", "callback page.json", "complete page.json"));
    EXPECT_EQ(preloader.getTaskCount(), 0);

    // From here on anything read again from disk would fail. The two layout files are left intact.
    for (const char* file : {"red.png", "blue.png", "rig/page.png", "rig/doll.json", "rig/doll.atlas"}) {
        files.write(file, "spoilt");
    }
    const LogCapture log;
    EXPECT_EQ(showFile("page.json")->getSubNodeCount(), 3);
    // The nested blue picture lies over the red one, so blue here shows that the inner layout was
    // built with its picture too.
    EXPECT_EQ(pixelAt({20, 10}), kBlue);
    EXPECT_THAT(log.lines, IsEmpty());
}

// None of these pictures is named in the layout. They are reached through a particle file, a tile
// map with its separate tileset file, and a bitmap font.
TEST_F(KVLayerJsonPreloadTest, PicturesThatOtherFilesNameArePreloadedToo) {
    const auto pictures = {"more/spark.png", "more/ground.png", "more/plants.png", "more/letters.png"};
    for (const char* file : pictures) writePicture(file, 64, 64, kRed);
    files.write("more/fountain.plist", readFixture("particles/fountain.plist"));
    files.write("more/garden.tmx", readFixture("tilemap/garden.tmx"));
    files.write("more/plants.tsx", readFixture("tilemap/plants.tsx"));
    files.write("more/font.fnt", readFixture("bitmapfont/font.fnt"));
    preload(writeLayout("page.json", {withFile("Particle", "FileData", "more/fountain.plist"),
                                      withFile("GameMap", "FileData", "more/garden.tmx"),
                                      withFile("TextBMFont", "LabelBMFontFile_CNB", "more/font.fnt")}));
    frames(20);

    for (const char* file : pictures) files.write(file, "spoilt");
    EXPECT_THAT(keysOf(showFile("page.json")), ElementsAre("Particle", "GameMap", "TextBMFont"));
}

// A task that fails must still complete, or the ones behind it and whoever waits for them would
// hang. The cases are a broken picture, a missing file, JSON that is no layout and a skeleton
// without files.
TEST_F(KVLayerJsonPreloadTest, EveryTaskCompletesInItsTurnWhateverIsWrongWithIt) {
    files.write("spoilt.png", "no picture");
    preload(writeLayout("spoilt.json", {withFile("Sprite", "FileData", "spoilt.png")}));
    preload("absent.json");
    preload(writeJson("other.json", "[1]"));
    preload(writeLayout("rigless.json", {withFile("ZVSpine", "JsonFile", "absent.json")}));
    // No frame has passed yet, so nothing may be finished, not even the task for the missing file.
    EXPECT_THAT(heard, testing::Each(testing::StartsWith("start")));
    heard.clear();
    frames(30);
    // The callbacks are taken out, so that only the order of the completions is compared.
    std::erase_if(heard, [](const std::string& line) { return line.starts_with("callback"); });
    EXPECT_THAT(heard, ElementsAre("complete spoilt.json", "complete absent.json", "complete other.json",
                                   "complete rigless.json"));
}

// The file b.json names both its parent and itself. Both are already known by then, so only two
// tasks ever start.
TEST_F(KVLayerJsonPreloadTest, ACycleOfLayoutsIsQueuedOnce) {
    writeLayout("b.json",
                {withFile("ProjectNode", "FileData", "a.json"), withFile("ProjectNode", "FileData", "b.json")});
    preload(writeLayout("a.json", {withFile("ProjectNode", "FileData", "b.json")}));
    frames(30);
    EXPECT_THAT(heard, ElementsAre("start a.json", "start -", "callback a.json", "complete a.json", "complete -"));
}

// Eight requests for one skeleton overlap, and from the fourth frame on layouts that use it are
// built as well. Everyone must end up with the same object: a second load that replaced the entry
// would leave earlier users with an old pointer.
TEST_F(KVLayerJsonPreloadTest, ManySkeletonTasksShareOneEntryWhileTheGameGoesOn) {
    KVSkeletonDataCache& cache = *KVSkeletonDataCache::getInstance();
    writeLayout("page.json", {withFile("ZVSpine", "JsonFile", "rig/doll.json")});
    std::vector<const KVSkeletonData*> loaded;
    for (int i = 0; i < 8; ++i) {
        cache.addSkeletonDataAsync("rig/doll.json", "rig/doll.atlas", &names.emplace_back("doll"),
                                   [&](const std::string& json, const std::string& atlas, void* userData) {
                                       EXPECT_EQ(atlas + *static_cast<std::string*>(userData), "rig/doll.atlasdoll");
                                       loaded.push_back(cache.getSkeletonData(json));
                                   });
    }
    // The requests only queue the work; nothing is in the cache until frames have passed.
    EXPECT_FALSE(cache.getSkeletonData("rig/doll.json"));
    for (int i = 0; i < 60; ++i) {
        frames();
        if (i > 2) showFile("page.json");
    }
    // Comparing with eight copies of the current entry checks two things at once: each request was
    // answered, and each time with the same pointer.
    EXPECT_EQ(loaded, std::vector<const KVSkeletonData*>(8, cache.getSkeletonData("rig/doll.json")));
}

TEST_F(KVLayerJsonPreloadTest, TheScansFindWhatEitherFormatNeeds) {
    for (const char* file : {"key.png", "hidden.png", "sheet.png", "rig/first.png"}) writePicture(file, 1, 1, kRed);
    files.write("rig/odd.atlas", "first.png\nsize: 1,1\n\npage.png");
    const auto current = scan(
        writeLayout("new.json",
                    {object("Panel", "box", "", {withFile("Button", "DisabledFileData", "blue.png")}),
                     object("Sprite", "guide", "'LayoutOnly': true", {withFile("Sprite", "FileData", "hidden.png")}),
                     withFile("TextBMFont", "LabelBMFontFile_CNB", "digits.fnt"),
                     withFile("ImageView", "FileData", "absent.png"), withFile("ZVSpine", "JsonFile", "rig/odd.json")},
                    {1, {timeline(1, "FileData", "{'TextureFile': {'Path': 'key.png'}}")}, {}}));
    // Of the pictures left out, absent.png does not exist, while hidden.png does but sits below a
    // LayoutOnly node. The font adds its page picture and the timeline the picture of its frame.
    // The results come in alphabetical order.
    EXPECT_THAT(current.images, ElementsAre("blue.png", "digits.png", "key.png"));
    // In this format a skeleton is recorded as a pair of JSON and atlas path, and its atlas pages
    // are not listed among the images.
    EXPECT_THAT(current.skeletons, ElementsAre(Pair("rig/odd.json", "rig/odd.atlas")));

    // In the older format the skeleton's paths sit in a string that is itself JSON, hence the
    // escaped quotes. The scan has to parse that string to reach the atlas and its page picture.
    const std::string tree =
        widget("Panel", "root", "",
               {widget("ImageView", "a", "'fileNameData': {'path': 'red.png'}"),
                widget("Button", "b", "'pressedData': {'path': 'blue.png'}"),
                widget("ZVSpineView", "c",
                       R"('customProperty': '{\'JsonFile\': \'x\', \'AtlasFile\': \'rig/doll.atlas\'}')")});
    EXPECT_THAT(scan(writeJson("old.json", "{'widgetTree': " + tree + "}")).images,
                ElementsAre("blue.png", "red.png", "rig/page.png"));
    // Once the file lists its sheets, those replace the single pictures of the widgets: red.png
    // and blue.png vanish from the result. The atlas page is still found through the tree.
    writeJson("old.json", "{'textures': ['sheet.plist'], 'texturesPng': ['sheet.png'], 'widgetTree': " + tree + "}");
    EXPECT_THAT(scan("old.json").images, ElementsAre("rig/page.png", "sheet.png"));
}

// Stands in for the file system with reads of 100 ms and counts those in progress. The counter is
// atomic because several workers change it.
struct SlowFiles : FileUtils {
    static inline std::atomic<int> s_readers = 0;

    Data getDataFromFile(const std::string& /*name*/) const override {
        ++s_readers;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        --s_readers;
        return {};
    }
};

/// The exit status is the number of workers that are still reading when the teardown reaches older objects.
void exitWhileTheWorkersRead() {
    static SlowFiles files;
    FileUtils::setDelegate(&files);
    // Exit handlers run in reverse order of registration. This one is registered before the first
    // getInstance call, so it runs after whatever that call registers; _Exit then ends the process
    // with the count as its status.
    std::atexit([] { std::_Exit(SlowFiles::s_readers); });
    // Far more tasks than can finish in time, so the workers still have plenty queued when the
    // exit begins.
    for (int i = 0; i < 1000; ++i) KVLayerJsonPreload::getInstance()->asyncPreload("page.json");
    while (SlowFiles::s_readers == 0) std::this_thread::yield();
    std::exit(0);
}

TEST(KVLayerJsonPreloadDeathTest, TheWorkersEndBeforeTheProcessIsTornDown) {
    // In this style the child process starts the program anew instead of continuing a copy of the
    // parent. The preloader is therefore created inside the tested function, after its exit
    // handler.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileTheWorkersRead(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hollimo
