/*
 * Counts the live tokens in one atomic; the token that brings it to zero wakes every waiting
 * thread.
 */
#include "engine/core/BackgroundWork.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> s_jobs{0};

}  // namespace

BackgroundWork::BackgroundWork() {
    ++s_jobs;
}

BackgroundWork::~BackgroundWork() {
    // A token that was moved from holds nothing and must not count down again.
    if (m_held && --s_jobs == 0) s_jobs.notify_all();
}

void BackgroundWork::waitUntilIdle() {
    while (const int jobs = s_jobs) s_jobs.wait(jobs);
}

}  // namespace engine
