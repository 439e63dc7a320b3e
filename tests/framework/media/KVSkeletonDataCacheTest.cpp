/*
 * Exercises the shared store of skeleton data: who keeps an entry alive, what a failed load leaves
 * behind and what happens when two threads ask at once. Nodes and direct calls reach the same
 * entries, which are looked up by the name of the json file.
 */
#include <future>
#include <latch>

#include "engine/render/Texture.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/media/KVSkeletonDataCache.h"
#include "tests/support/PuppetStage.h"

using namespace hollimo;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class KVSkeletonDataCacheTest : public PuppetStage {
protected:
    KVSkeletonDataCache* cache = KVSkeletonDataCache::getInstance();
};

TEST_F(KVSkeletonDataCacheTest, NodesShareAnEntryThatStaysWhileOneOfThemLives) {
    // Holding this node in a RefPtr carries it through frames, while the second one is left to go.
    // The entry must survive the first clean-up on this node's account alone, and disappear once
    // it is reset.
    RefPtr first = KVSkeletonAnimation::createWithFile("puppet");
    EXPECT_EQ(KVSkeletonAnimation::createWithFile("puppet.json", "puppet.atlas")->getSkeletonData(),
              first->getSkeletonData());
    frames();
    cache->removeUnusedSkeletonData();
    EXPECT_NE(cache->getSkeletonData("puppet.json"), nullptr);

    first.reset();
    cache->removeUnusedSkeletonData();
    EXPECT_EQ(cache->getSkeletonData("puppet.json"), nullptr);
}

TEST_F(KVSkeletonDataCacheTest, NodesOutliveTheirEntry) {
    auto* puppet = KVSkeletonAnimation::createWithFile("puppet")->cloneWithSkeletonData(false, false);
    scene->addChild(puppet);
    // The clone is still in the scene, so drawing it afterwards needs data that the emptied cache
    // no longer holds.
    cache->removeAllSkeletonData();
    frames();
    EXPECT_THAT(pixelAt({10, 10}), IsColor(255, 0, 0));
}

TEST_F(KVSkeletonDataCacheTest, FailuresAreLoggedAndNotKept) {
    files.write("bad.json", "{}");
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(cache->addSkeletonData("puppet.json", "none.atlas"), nullptr);
    EXPECT_EQ(cache->addSkeletonData("bad.json", "puppet.atlas"), nullptr);
    // The sink refers to the local list, so it is taken out before the test can end.
    setLogSink({});
    EXPECT_THAT(lines, ElementsAre("create spine atlas failed: puppet.json, none.atlas",
                                   StartsWith("create spine read skeleton data file error: no bones"),
                                   "create spine data failed: bad.json, puppet.atlas"));
    // The same json name failed above with another atlas; a stored failure would be returned here.
    EXPECT_NE(cache->addSkeletonData("puppet.json", "puppet.atlas"), nullptr);
}

TEST_F(KVSkeletonDataCacheTest, RacingThreadsGetOneEntryAndTouchNoTexture) {
    const size_t textureBytes = Texture::getBytesInUse();
    for (int round = 0; round < 20; ++round) {
        std::latch ready(2);
        const auto load = [&] {
            // Neither thread starts loading until both have arrived, which makes the calls
            // overlap.
            ready.arrive_and_wait();
            return cache->addSkeletonData("puppet.json", "puppet.atlas");
        };
        auto first = std::async(std::launch::async, load);
        auto second = std::async(std::launch::async, load);
        const KVSkeletonData* entry = first.get();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(second.get(), entry);
        EXPECT_EQ(cache->getSkeletonData("puppet.json"), entry);
        // Without this the next round would find the entry ready and there would be no race.
        cache->removeSkeletonData("puppet.json");
    }
    EXPECT_EQ(Texture::getBytesInUse(), textureBytes);
}

}  // namespace
