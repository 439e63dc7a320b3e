#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/BackgroundWork.h"

namespace engine {

/// The threads on which pictures are decoded, several at a time.
class ImageLoader {
public:
    /// What a job leaves for the engine's thread to do.
    using Answer = std::function<void()>;

    static ImageLoader& instance();

    /// The answers are posted in the order of their jobs, so that equal runs stay equal.
    void enqueue(std::function<Answer()> job);

private:
    struct Job {
        std::function<Answer()> run;
        BackgroundWork token;
    };

    ImageLoader();
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_nextTurn;
    std::deque<Job> m_jobs;
    uint64_t m_begunCount = 0;
    uint64_t m_answeredCount = 0;
    /// Last, so that they are stopped and joined before the rest goes.
    std::vector<std::jthread> m_threads;
};

}  // namespace engine
