/*
 * Loads skeletons and shares them by JSON path among threads. A lookup that misses loads the atlas
 * first, since the reader needs it, and then the skeleton; failures are not stored, so the next
 * call tries again. The mutex guards only the map: callers get a plain pointer and must hold a
 * reference of their own if the entry may be removed.
 */
#include "framework/media/KVSkeletonDataCache.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonReader.h"

namespace hollimo {
namespace {

RefPtr<KVSkeletonData> load(const std::string& json, const std::string& atlasFile) {
    std::string error;
    const RefPtr<skeletal::Atlas> atlas = skeletal::Atlas::load(atlasFile, error);
    if (!atlas) {
        logError("create spine atlas failed: %s, %s", json.c_str(), atlasFile.c_str());
        return nullptr;
    }
    skeletal::SkeletonReader reader(*atlas);
    const RefPtr<skeletal::SkeletonData> data = reader.readFile(json);
    if (!data) {
        logError("create spine read skeleton data file error: %s, %s, %s", reader.getError().c_str(), json.c_str(),
                 atlasFile.c_str());
        logDebug("create spine data failed: %s, %s", json.c_str(), atlasFile.c_str());
        return nullptr;
    }
    return makeRef<KVSkeletonData>(data);
}

}  // namespace

KVSkeletonDataCache* KVSkeletonDataCache::getInstance() {
    static auto* const cache = new KVSkeletonDataCache;
    return cache;
}

KVSkeletonData* KVSkeletonDataCache::getSkeletonData(const std::string& json) const {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_entries.find(json);
    return entry != m_entries.end() ? entry->second.get() : nullptr;
}

KVSkeletonData* KVSkeletonDataCache::addSkeletonData(const std::string& json, const std::string& atlas) {
    // The lookup takes and releases the mutex itself, so it has to come before the lock below. The
    // atlas is not part of the key: a cached path ignores it.
    if (KVSkeletonData* cached = getSkeletonData(json)) {
        return cached;
    }
    // Loading runs unlocked. If another thread has finished the same path meanwhile, its entry stays.
    RefPtr<KVSkeletonData> loaded = load(json, atlas);
    if (!loaded) {
        return nullptr;
    }
    const std::lock_guard lock(m_mutex);
    // `try_emplace` leaves an existing entry as it is. A surplus copy is dropped after the unlock,
    // as `loaded` was declared before `lock`.
    return m_entries.try_emplace(json, std::move(loaded)).first->second;
}

void KVSkeletonDataCache::removeSkeletonData(const std::string& json) {
    const std::lock_guard lock(m_mutex);
    m_entries.erase(json);
}

void KVSkeletonDataCache::removeUnusedSkeletonData() {
    const std::lock_guard lock(m_mutex);
    // A count of 1 is the map's own reference. Plain pointers handed out earlier do not count as
    // use.
    std::erase_if(m_entries, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void KVSkeletonDataCache::removeAllSkeletonData() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace hollimo
