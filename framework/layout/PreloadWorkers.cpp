/*
 * Runs jobs on the threads of `m_threads`: `submit` queues them, `run` works on them and
 * `takeResult` hands the results back. Input and output each have their own mutex, and neither is
 * held during the work itself.
 */
#include "framework/layout/PreloadWorkers.h"

namespace hollimo {

PreloadWorkers::PreloadWorkers(Work work) : m_work(work) {
    for (std::thread& thread : m_threads) thread = std::thread([this] { run(); });
}

void PreloadWorkers::submit(Record record, uint64_t frame) {
    {
        const std::lock_guard lock(m_inputMutex);
        if (m_stopping) return;
        m_input.push_back({Job{m_jobCount++, frame, std::move(record)}});
    }
    m_inputChanged.notify_one();
}

void PreloadWorkers::run() {
    // The token goes at the end of each round, when the result can be taken.
    while (auto queued = waitForJob()) {
        Job& job = queued->job;
        m_work(*job.record);
        const std::lock_guard lock(m_outputMutex);
        m_output.emplace(job.number, std::move(job));
    }
}

std::optional<PreloadWorkers::QueuedJob> PreloadWorkers::waitForJob() {
    std::unique_lock lock(m_inputMutex);
    m_inputChanged.wait(lock, [this] { return m_stopping || !m_input.empty(); });
    if (m_stopping) return std::nullopt;
    QueuedJob next = std::move(m_input.front());
    m_input.pop_front();
    return next;
}

PreloadWorkers::Record PreloadWorkers::takeResult(uint64_t frame) {
    const std::lock_guard lock(m_outputMutex);
    // A job submitted in frame 100 is held back until a later frame, even if it is done. Lower
    // numbers go first among the finished jobs, without waiting for a slower one before them.
    if (m_output.empty() || m_output.begin()->second.frame == frame) return nullptr;
    return std::move(m_output.extract(m_output.begin()).mapped().record);
}

void PreloadWorkers::stop() {
    {
        const std::lock_guard lock(m_inputMutex);
        m_stopping = true;
        // Waiting jobs are dropped, while a running one is finished before its thread is joined.
        m_input.clear();
    }
    m_inputChanged.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable()) thread.join();
    }
}

}  // namespace hollimo
