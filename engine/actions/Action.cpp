#include "engine/actions/Action.h"

namespace engine {

void TimedAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
}

void TimedAction::step(float seconds) {
    // Sixty frames of 1/60 s may add up to a hair less than a second.
    constexpr double kRoundingSlack = 1e-5;
    m_elapsed += seconds;
    m_done = m_elapsed + kRoundingSlack >= m_duration;
    update(m_done ? 1 : static_cast<float>(m_elapsed / m_duration));
}

void InstantAction::start(Node* target) {
    TimedAction::start(target);
    m_performed = false;
}

void InstantAction::update(float /*t*/) {
    if (getTarget() && !std::exchange(m_performed, true)) perform(*getTarget());
}

}  // namespace engine
