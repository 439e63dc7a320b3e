#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "framework/layout/PreloadJsonResourceInfo.h"

namespace hollimo {

/// The preloader's two threads, with the queue that leads to them and the one that leads back.
class PreloadWorkers {
public:
    using Record = std::unique_ptr<PreloadJsonResourceInfo>;
    using Work = void (*)(PreloadJsonResourceInfo&);

    explicit PreloadWorkers(Work work);
    ~PreloadWorkers() { stop(); }

    void submit(Record record, uint64_t frame);
    /// The oldest finished record, or null. One that was submitted in this very frame has to wait: with a host that
    /// lets the workers finish between frames, their speed then has no say in the order or the time of the results.
    Record takeResult(uint64_t frame);
    /// Lets the work in hand finish, drops the rest, and ends the threads.
    void stop();

private:
    struct Job {
        uint64_t number;
        uint64_t frame;
        Record record;
    };

    struct QueuedJob {
        Job job;
        BackgroundWork token = {};
    };

    void run();
    std::optional<QueuedJob> waitForJob();

    Work m_work;

    std::mutex m_inputMutex;
    std::condition_variable m_inputChanged;
    std::deque<QueuedJob> m_input;
    uint64_t m_jobCount = 0;
    bool m_stopping = false;

    std::mutex m_outputMutex;
    std::map<uint64_t, Job> m_output;

    std::array<std::thread, 2> m_threads;
};

}  // namespace hollimo
