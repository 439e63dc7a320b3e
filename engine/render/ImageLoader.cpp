#include "engine/render/ImageLoader.h"

namespace engine {

ImageLoader& ImageLoader::instance() {
    static ImageLoader loader;
    return loader;
}

void ImageLoader::enqueue(std::function<void()> job) {
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back({std::move(job), {}});
    m_wake.notify_one();
}

void ImageLoader::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (stop.stop_requested()) return;
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job.run();
    }
}

}  // namespace engine
