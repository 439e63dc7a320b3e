/*
 * Counts the remaining time down by the seconds passed to a scheduled call and reports when none
 * is left. The schedule's key is the one record of whether it runs. Stopping without a reset keeps
 * the remainder, so start carries on from there.
 */
#include "game/shell/components/TimerComponent.h"

namespace hollimo {
namespace {

constexpr std::string_view kCountdown = "countdown";

}  // namespace

bool TimerComponent::init(float total, Node* parent, void* /*data*/) {
    if (!parent) return false;
    setVisible(false);
    parent->addChild(this);
    resetAll(total, total);
    return true;
}

bool TimerComponent::start() {
    if (m_remain > 0) startUpdate();
    return m_remain > 0;
}

void TimerComponent::restart() {
    m_remain = m_total;
    startUpdate();
}

void TimerComponent::stop(bool reset) {
    if (reset) m_remain = m_total;
    stopUpdate();
}

bool TimerComponent::isRunTime() const {
    return isScheduled(kCountdown);
}

void TimerComponent::resetAll(float total, float remain) {
    m_total = total;
    m_remain = remain;
}

void TimerComponent::addRemainTime(float seconds) {
    if (m_remain > 0) m_remain += seconds;
}

void TimerComponent::startUpdate() {
    schedule(kCountdown, [this](float seconds) { updateTime(seconds); });
}

void TimerComponent::stopUpdate() {
    unschedule(kCountdown);
}

void TimerComponent::updateTime(float seconds) {
    m_remain -= seconds;
    if (m_remain > 0) return;
    // Unscheduled before the callback, which may therefore call restart without having its new
    // countdown cancelled.
    stopUpdate();
    // Called through a copy, so the callback may replace itself while it runs.
    if (const auto timeUp = m_onTimeUp) timeUp(this);
}

}  // namespace hollimo
