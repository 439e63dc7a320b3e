/*
 * Drives each preload task through its stages, with a polling timer as the link between the
 * workers and the engine's thread. `begin` submits a record, `work` scans it, and `checkResults`
 * takes it back and starts its pictures. When these are counted off, `onAllImagesDone` either
 * completes the task or submits the record again for its skeletons, which then comes back through
 * `checkResults` to be completed. `m_current` holds the one record whose pictures are loading and
 * keeps further results waiting.
 */
#include "framework/layout/KVLayerJsonPreload.h"

#include <cstdlib>

#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/layout/KVLayerJson1x.h"
#include "framework/layout/KVLayerJson2x.h"
#include "framework/layout/PreloadWorkers.h"
#include "framework/media/KVSkeletonDataCache.h"

namespace hollimo {
namespace {

using Stage = PreloadJsonResourceInfo::Stage;

constexpr const char* kCheckTimer = "checkResults";
constexpr const char* kImagesDoneTimer = "allImagesDone";

void announce(const char* event, const PreloadInfo& task) {
    EventDispatcher::instance().dispatchCustomEvent({.name = event, .userData = task.userData});
}

}  // namespace

// The instance is not deleted, so it is still there when the exit handler from the constructor
// asks for it.
KVLayerJsonPreload* KVLayerJsonPreload::getInstance() {
    static auto* const instance = new KVLayerJsonPreload;
    return instance;
}

KVLayerJsonPreload::KVLayerJsonPreload() : m_workers(std::make_unique<PreloadWorkers>(work)) {
    // The workers must be gone before anything that they use is torn down.
    std::atexit([] { getInstance()->m_workers->stop(); });
}

// Defined here because the header only declares `PreloadWorkers`, and `unique_ptr` needs the full
// type to delete it.
KVLayerJsonPreload::~KVLayerJsonPreload() = default;

// Queueing

void KVLayerJsonPreload::asyncPreload(const std::string& file, void* userData, KVPreloadCallback callback) {
    begin({.file = file,
           .userData = userData,
           .callback = std::move(callback),
           .layoutsQueued = std::make_shared<std::set<std::string>>(std::set{file})});
}

void KVLayerJsonPreload::asyncPreloadSpine(const std::string& json, const std::string& atlas, void* userData,
                                           KVPreloadCallback callback) {
    // The atlas must not be empty: `work` takes a task without one for a layout.
    begin({.file = json, .atlasFile = atlas, .userData = userData, .callback = std::move(callback)});
}

void KVSkeletonDataCache::addSkeletonDataAsync(const std::string& json, const std::string& atlas, void* userData,
                                               KVSkeletonLoadCallback callback) {
    // Holds its own copy of the atlas name, as the load ends long after this call has returned.
    auto onLoaded = [atlas, callback = std::move(callback)](const std::string& file, void* data) {
        if (callback) callback(file, atlas, data);
    };
    KVLayerJsonPreload::getInstance()->asyncPreloadSpine(json, atlas, userData, std::move(onLoaded));
}

void KVLayerJsonPreload::begin(PreloadInfo task) {
    announce(kStartEvent, task);
    handToWorkers(std::make_unique<PreloadJsonResourceInfo>(PreloadJsonResourceInfo{std::move(task)}));
}

void KVLayerJsonPreload::handToWorkers(Record record) {
    m_workers->submit(std::move(record), Director::instance().getFrameCount());
    // The timer starts only when the count goes from 0 to 1; `checkResults` removes it when the
    // count is back at 0.
    if (m_taskCount++ == 0) Scheduler::instance().schedule(this, kCheckTimer, [this](float) { checkResults(); });
}

// On a worker

void KVLayerJsonPreload::work(PreloadJsonResourceInfo& record) {
    if (record.stage == Stage::Queued) {
        record.task.atlasFile.empty() ? parseJson(record) : parseSpineJson(record);
        record.stage = Stage::Scanned;
    } else {
        for (const auto& [json, atlas] : record.skeletons) {
            KVSkeletonDataCache::getInstance()->addSkeletonData(json, atlas);
        }
        record.stage = Stage::SkeletonsLoaded;
    }
}

void KVLayerJsonPreload::parseJson(PreloadJsonResourceInfo& record) {
    const auto json = KVLayerJson::readJsonFromFile(record.task.file);
    // The record stays empty but still becomes `Scanned`, so the task completes all the same.
    if (!json) return;
    if (KVLayerJson::isJson1x(*json)) {
        KVLayerJson1x::parseJsonPreloadRoot(record, *json);
    } else {
        KVLayerJson2x::parseJsonPreloadRoot(record, *json);
    }
}

void KVLayerJsonPreload::parseSpineJson(PreloadJsonResourceInfo& record) {
    record.addSkeleton(record.task.file, record.task.atlasFile);
}

/// The name of each page is the line after an empty one.
void KVLayerJsonPreload::parseAtlasFile(const std::string& atlas, PreloadJsonResourceInfo& record) {
    // Must outlive the loop, since `rest` and `line` only point into it.
    const Data data = KVLayerJson::readJsonFileData(atlas);
    const std::string folder = FileUtils::getFolderOf(atlas);
    std::string_view rest = asText(data);
    bool afterEmptyLine = false;
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        // With Windows line ends an empty line would otherwise hold a '\r' and not count as empty.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (afterEmptyLine && !line.empty()) record.addImage(folder + std::string(line));
        afterEmptyLine = line.empty();
    }
}

// Back on the engine's thread

void KVLayerJsonPreload::checkResults() {
    // Finished records stay with the workers until the current pictures are done.
    if (m_current) return;
    Record record = m_workers->takeResult(Director::instance().getFrameCount());
    if (!record) return;

    beginNestedLayouts(*record);
    if (record->stage == Stage::SkeletonsLoaded) {
        complete(record->task);
    } else {
        loadImages(std::move(record));
    }
    if (--m_taskCount == 0) Scheduler::instance().unschedule(this, kCheckTimer);
}

void KVLayerJsonPreload::beginNestedLayouts(PreloadJsonResourceInfo& record) {
    const auto& queued = record.task.layoutsQueued;
    // Emptying the set keeps a record that comes back with its skeletons from starting its nested
    // layouts again.
    for (const std::string& file : std::exchange(record.nestedLayouts, {})) {
        // The shared set ends cycles: if A nests B and B nests A, the set grows from {A} to {A,
        // B}, and the second A is not inserted and not begun.
        if (queued && queued->insert(file).second) begin({.file = file, .layoutsQueued = queued});
    }
}

void KVLayerJsonPreload::loadImages(Record record) {
    m_current = std::move(record);
    m_imagesDone = 0;
    // One call is enough to finish an empty set, since 1 < 0 is false.
    if (m_current->images.empty()) return countImage();
    for (const std::string& image : m_current->images) {
        TextureCache::instance().addImageAsync(
            image, [this](Texture*) { countImage(); }, [this] { countImage(); });
    }
}

void KVLayerJsonPreload::countImage() {
    if (++m_imagesDone < m_current->images.size()) return;
    // Deferred, because the last count may come while `loadImages` is still looping over the
    // images of `m_current`, which `onAllImagesDone` moves away.
    Scheduler::instance().scheduleOnce(this, kImagesDoneTimer, 0, [this] { onAllImagesDone(); });
}

void KVLayerJsonPreload::onAllImagesDone() {
    // Leaves `m_current` null, which lets `checkResults` take the next record.
    Record record = std::move(m_current);
    if (record->skeletons.empty()) {
        complete(record->task);
    } else {
        handToWorkers(std::move(record));
    }
}

void KVLayerJsonPreload::complete(const PreloadInfo& task) {
    if (task.callback) task.callback(task.file, task.userData);
    announce(kCompleteEvent, task);
}

}  // namespace hollimo
