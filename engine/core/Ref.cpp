#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

/// The count of an object whose destructors are running.
constexpr int kDying = 1 << 30;

std::vector<RefPtr<const Ref>>& pool() {
    static auto& objects = *new std::vector<RefPtr<const Ref>>;
    return objects;
}

}  // namespace

void Ref::release() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Watchers lose sight of the object before its destructors run, and a handle that one of those makes in passing
    // must not destroy it a second time.
    m_references.store(kDying, std::memory_order_relaxed);
    if (m_alive) *m_alive = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::getAliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(getReferenceCount() < kDying);
    return m_alive;
}

void AutoreleasePool::add(RefPtr<const Ref> object) {
    pool().push_back(std::move(object));
}

void AutoreleasePool::drain() {
    // Destructors may add to the pool.
    while (!pool().empty()) std::exchange(pool(), {}).clear();
}

}  // namespace engine
