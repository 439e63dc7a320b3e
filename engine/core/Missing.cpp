/*
 * Gathers names in one set behind a mutex; `getMissing` copies it under the same lock, so later
 * reports don't touch the caller's list.
 */
#include "engine/core/Missing.h"

#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex s_mutex;

std::set<std::string>& reported() {
    // Never deleted, so it outlives other statics.
    static auto& names = *new std::set<std::string>;
    return names;
}

}  // namespace

void reportMissing(const std::string& what) {
    const std::lock_guard lock(s_mutex);
    reported().insert(what);
}

std::vector<std::string> getMissing() {
    const std::lock_guard lock(s_mutex);
    return {reported().begin(), reported().end()};
}

}  // namespace engine
