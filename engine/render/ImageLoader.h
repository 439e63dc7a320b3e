#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/BackgroundWork.h"

namespace engine {

/// The thread on which pictures are decoded, one job after the other.
class ImageLoader {
public:
    static ImageLoader& instance();

    void enqueue(std::function<void()> job);

private:
    struct Job {
        std::function<void()> run;
        BackgroundWork token;
    };

    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread m_thread{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine
