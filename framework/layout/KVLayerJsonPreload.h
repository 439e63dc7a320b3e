#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/Namespace.h"

namespace hollimo {

class PreloadWorkers;
struct PreloadInfo;
struct PreloadJsonResourceInfo;

using KVPreloadCallback = std::function<void(const std::string& file, void* userData)>;

/// Loads in the background what a layout or a skeleton needs, so that building it finds everything in the caches.
///
/// A worker scans the file; the texture cache loads its pictures, one file's at a time; a worker parses its skeletons;
/// then the task is complete, whatever was missing on the way. Calls, callbacks and events are on the engine's thread.
class KVLayerJsonPreload : public Ref {
public:
    /// Custom events, one of each for every task, with its user data. A nested layout is a task of its own.
    static constexpr const char* kStartEvent = "AsyncPreloadStartNotification";
    static constexpr const char* kCompleteEvent = "AsyncPreloadCompleteNotification";

    static KVLayerJsonPreload* getInstance();

    void asyncPreload(const std::string& file, void* userData = nullptr, KVPreloadCallback callback = {});
    void asyncPreloadSpine(const std::string& json, const std::string& atlas, void* userData = nullptr,
                           KVPreloadCallback callback = {});

    /// The tasks that are with the workers or wait to be taken over from them; not one whose pictures are loading.
    int getTaskCount() const { return m_taskCount; }

    // The scans, which run on a worker.

    static void parseJson(PreloadJsonResourceInfo& record);
    static void parseSpineJson(PreloadJsonResourceInfo& record);
    static void parseAtlasFile(const std::string& atlas, PreloadJsonResourceInfo& record);

private:
    using Record = std::unique_ptr<PreloadJsonResourceInfo>;

    KVLayerJsonPreload();
    ~KVLayerJsonPreload() override;

    void begin(PreloadInfo task);
    void handToWorkers(Record record);
    static void work(PreloadJsonResourceInfo& record);
    void checkResults();
    void beginNestedLayouts(PreloadJsonResourceInfo& record);
    void loadImages(Record record);
    void countImage();
    void onAllImagesDone();
    static void complete(const PreloadInfo& task);

    std::unique_ptr<PreloadWorkers> m_workers;
    int m_taskCount = 0;
    /// The record whose pictures are loading; null while there is none.
    Record m_current;
    size_t m_imagesDone = 0;
};

}  // namespace hollimo
