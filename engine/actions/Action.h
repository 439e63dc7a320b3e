#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Build them with the functions of Actions.h.
class Action : public Ref {
public:
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Null before the start and after the stop.
    Node* getTarget() const { return m_target; }

    /// A copy that has not started.
    virtual Action* clone() const = 0;

    /// Settles how long the coming run takes; called before each start of the outermost action.
    virtual void plan() {}
    virtual void start(Node* target) { m_target = target; }
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;
    /// Called when it is done or broken off. It must not touch the target, which may be on its way out.
    virtual void stop() { m_target = nullptr; }

protected:
    Action() = default;
    Action(const Action& other) : Ref(other), m_tag(other.m_tag) {}

private:
    Node* m_target = nullptr;
    int m_tag = -1;
};

/// An action that knows its length and can show any fraction of itself, so that it can be chained and eased.
class TimedAction : public Action {
public:
    float getDuration() const { return m_duration; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

    TimedAction* clone() const override = 0;
    /// The action played backwards; null for those that head for a fixed goal.
    virtual TimedAction* reverse() const { return nullptr; }

    /// Shows the fraction `t`, which an easing may take beyond 0 and 1.
    virtual void update(float t) = 0;

    void start(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return m_done; }

protected:
    explicit TimedAction(float seconds) { setDuration(seconds); }
    /// What is negative or no number counts as 0.
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_done = false;
};

/// An action of no length, which does its work once in each run.
class InstantAction : public TimedAction {
public:
    TimedAction* reverse() const override { return clone(); }
    void start(Node* target) override;
    void update(float t) final;

protected:
    InstantAction() : TimedAction(0) {}
    virtual void perform(Node& target) = 0;

private:
    bool m_performed = false;
};

/// Waits.
class DelayAction : public TimedAction {
public:
    explicit DelayAction(float seconds) : TimedAction(seconds) {}

    TimedAction* clone() const override { return create<DelayAction>(*this); }
    TimedAction* reverse() const override { return clone(); }
    void update(float /*t*/) override {}
};

}  // namespace engine
