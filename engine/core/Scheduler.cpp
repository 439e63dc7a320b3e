#include "engine/core/Scheduler.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Updates are timers too, under a key that no caller would choose and ahead of all others.
constexpr std::string_view kUpdateKey = "\x01update";
constexpr int kTimerPriority = INT_MAX;
/// Sixty frames of 1/60 s add up to a hair less than a second.
constexpr float kRoundingSlack = 1e-4F;

bool isEndless(const Timing& timing) {
    return timing.times < 0;
}

struct Timer {
    const void* owner = nullptr;
    std::string key;
    /// Shared, since a callback may replace itself while it runs.
    std::shared_ptr<Scheduler::Callback> callback;
    Timing timing;
    int priority = kTimerPriority;
    double waited = 0;
    float sinceLastRun = 0;
    bool paused = false;
    bool removed = false;

    /// Lets time pass; true when that makes the timer due. One that has fallen behind runs once, not in a burst.
    bool becomesDue(float seconds) {
        waited += seconds;
        sinceLastRun += seconds;
        const float wait = timing.delay > 0 ? timing.delay : timing.interval;
        if (waited + kRoundingSlack < wait) return false;
        waited = std::min<double>(waited - wait, timing.interval);
        timing.delay = 0;
        return true;
    }
};

}  // namespace

struct Scheduler::State {
    /// In running order; `update` sweeps the removed ones out.
    std::vector<std::shared_ptr<Timer>> timers;
    std::unordered_multimap<const void*, Timer*> byOwner;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    auto find(const void* owner, std::string_view key) {
        const auto [first, last] = byOwner.equal_range(owner);
        const auto found = std::find_if(first, last, [key](const auto& entry) { return entry.second->key == key; });
        return found == last ? byOwner.end() : found;
    }

    void add(const void* owner, std::string_view key, Callback callback, Timing timing, int priority) {
        auto timer = std::make_shared<Timer>(
            Timer{owner, std::string(key), std::make_shared<Callback>(std::move(callback)), timing, priority});
        byOwner.emplace(owner, timer.get());
        const auto runsBefore = [](int first, const auto& other) { return first < other->priority; };
        timers.insert(std::upper_bound(timers.begin(), timers.end(), priority, runsBefore), std::move(timer));
    }

    void remove(decltype(byOwner)::iterator entry) {
        if (entry == byOwner.end()) return;
        entry->second->removed = true;
        byOwner.erase(entry);
    }

    void runPosted() {
        std::unique_lock lock(postedMutex);
        const auto functions = std::exchange(posted, {});
        lock.unlock();
        for (const auto& function : functions) function();
    }
};

Scheduler::Scheduler() : m_state(std::make_unique<State>()) {}

Scheduler& Scheduler::instance() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::schedule(const void* owner, std::string_view key, Callback callback, Timing timing) {
    if (!callback || timing.times == 0) return;
    const auto entry = m_state->find(owner, key);
    // An endless timer and a counted one share no rhythm: one that takes the other's key starts afresh.
    if (entry != m_state->byOwner.end() && isEndless(entry->second->timing) == isEndless(timing)) {
        entry->second->timing.interval = timing.interval;
        entry->second->callback = std::make_shared<Callback>(std::move(callback));
        return;
    }
    m_state->remove(entry);
    m_state->add(owner, key, std::move(callback), timing, kTimerPriority);
}

void Scheduler::scheduleOnce(const void* owner, std::string_view key, float delay, std::function<void()> callback) {
    if (!callback) return;
    schedule(owner, key, [callback = std::move(callback)](float) { callback(); }, {.times = 1, .delay = delay});
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
    m_state->remove(m_state->find(owner, key));
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
    return m_state->find(owner, key) != m_state->byOwner.end();
}

void Scheduler::scheduleUpdate(const void* owner, Callback callback, int priority) {
    const auto entry = m_state->find(owner, kUpdateKey);
    if (entry != m_state->byOwner.end() && entry->second->priority == priority) {
        schedule(owner, kUpdateKey, std::move(callback));
        return;
    }
    m_state->remove(entry);
    m_state->add(owner, kUpdateKey, std::move(callback), {}, priority);
}

void Scheduler::unscheduleUpdate(const void* owner) {
    unschedule(owner, kUpdateKey);
}

void Scheduler::unscheduleAll(const void* owner) {
    const auto [first, last] = m_state->byOwner.equal_range(owner);
    std::for_each(first, last, [](const auto& entry) { entry.second->removed = true; });
    m_state->byOwner.erase(first, last);
}

void Scheduler::setPaused(const void* owner, bool paused) {
    const auto [first, last] = m_state->byOwner.equal_range(owner);
    std::for_each(first, last, [paused](const auto& entry) { entry.second->paused = paused; });
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(m_state->postedMutex);
    m_state->posted.push_back(std::move(function));
}

void Scheduler::update(float seconds) {
    // The copy keeps removed timers alive until the list is in order again: freeing their captures may run any code.
    const auto timers = m_state->timers;
    std::erase_if(m_state->timers, [](const auto& timer) { return timer->removed; });
    m_state->runPosted();
    for (const auto& timer : timers) {
        if (timer->removed || timer->paused || !timer->becomesDue(seconds)) continue;
        // The last run frees its key first, so that the callback can schedule it anew.
        if (timer->timing.times > 0 && --timer->timing.times == 0) unschedule(timer->owner, timer->key);
        const auto callback = timer->callback;
        (*callback)(std::exchange(timer->sinceLastRun, 0));
    }
}

}  // namespace engine
