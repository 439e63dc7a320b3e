/*
 * Four threads take jobs from one queue and run them without the lock, then hand each answer to
 * the scheduler in the order the jobs were taken.
 */
#include "engine/render/ImageLoader.h"

#include "engine/core/Scheduler.h"

namespace engine {

ImageLoader& ImageLoader::instance() {
    static ImageLoader loader;
    return loader;
}

ImageLoader::ImageLoader() {
    constexpr int kThreadCount = 4;
    for (int i = 0; i < kThreadCount; ++i) m_threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void ImageLoader::enqueue(std::function<Answer()> job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back({std::move(job), {}});
    m_wake.notify_one();
}

void ImageLoader::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
        // Jobs still queued at this point are dropped.
        if (stop.stop_requested()) return;
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Drawn under the same lock as the job, so turns follow the queue's order.
        const uint64_t turn = m_begunCount++;

        lock.unlock();
        Answer answer = job.run();
        lock.lock();

        m_nextTurn.wait(lock, [&] { return m_answeredCount == turn; });
        Scheduler::instance().post(std::move(answer));
        ++m_answeredCount;
        // Wakes all waiters, since only one of them holds the next turn.
        m_nextTurn.notify_all();
    }
}

}  // namespace engine
