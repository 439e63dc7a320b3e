#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "framework/media/KVSkeletonData.h"

namespace hollimo {

using KVSkeletonLoadCallback = std::function<void(const std::string& json, const std::string& atlas, void* userData)>;

/// Keeps one parsed skeleton for each JSON path. Any thread may look up and add; removing is for the engine's thread,
/// since it may free textures.
class KVSkeletonDataCache {
public:
    static KVSkeletonDataCache* getInstance();

    /// Null when the path has not been loaded.
    KVSkeletonData* getSkeletonData(const std::string& json) const;
    /// Loads the files unless the path is cached. Null, after a log line, when they can't be read.
    KVSkeletonData* addSkeletonData(const std::string& json, const std::string& atlas);
    /// Has the layout preloader load the pictures and then the data; the callback runs on the engine's thread.
    void addSkeletonDataAsync(const std::string& json, const std::string& atlas, void* userData = nullptr,
                              KVSkeletonLoadCallback callback = {});

    void removeSkeletonData(const std::string& json);
    /// Drops the entries that no node holds.
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    KVSkeletonDataCache() = default;

    mutable std::mutex m_mutex;
    std::map<std::string, RefPtr<KVSkeletonData>> m_entries;
};

}  // namespace hollimo
