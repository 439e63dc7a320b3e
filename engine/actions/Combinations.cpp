// The actions that are made of other actions.

#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Actions = std::vector<TimedAction*>;

/// Holds the members and copies, reverses and stops them. `rebuild` makes the same combination of other members.
class Combination : public TimedAction {
public:
    using Rebuild = std::function<TimedAction*(const Actions&)>;

    // A call to measure() from the base constructor would not reach Sequence's override, so the
    // length is set once the object is complete.
    bool init() {
        setDuration(measure());
        return true;
    }

    TimedAction* clone() const override {
        Actions copies;
        for (TimedAction* member : m_members) copies.push_back(member->clone());
        // The rebuilt combination is a new object with the default tag, hence the copying of the
        // tag.
        TimedAction* copy = m_rebuild(copies);
        copy->setTag(getTag());
        return copy;
    }

    TimedAction* reverse() const override {
        const Actions reversed = reverseMembers();
        // One member without a reverse makes the lists differ in size, and then the whole has
        // none.
        return reversed.size() == m_members.size() ? m_rebuild(reversed) : nullptr;
    }

    // Members go first, since a nested combination may change its length here and measure() reads
    // it.
    void plan() override {
        for (TimedAction* member : m_members) member->plan();
        setDuration(measure());
    }

    void start(Node* target) override {
        TimedAction::start(target);
        ++m_run;
    }

    void stop() override {
        for (TimedAction* member : m_members) member->stop();
        TimedAction::stop();
    }

protected:
    Combination(const Actions& members, Rebuild rebuild) : TimedAction(0), m_rebuild(std::move(rebuild)) {
        // A null pointer counts as false, so null members are dropped here and the loops need no
        // check.
        std::copy_if(members.begin(), members.end(), std::back_inserter(m_members), std::identity());
    }

    /// The duration, from the members' durations; by default the longest.
    virtual float measure() const {
        float longest = 0;
        for (TimedAction* member : m_members) longest = std::max(longest, member->getDuration());
        return longest;
    }

    /// Last first; without those that have no reverse.
    Actions reverseMembers() const {
        Actions reversed;
        for (TimedAction* member : m_members) {
            // Inserting at the front turns A, B into B reversed, A reversed.
            if (TimedAction* backwards = member->reverse()) reversed.insert(reversed.begin(), backwards);
        }
        return reversed;
    }

    /// Shows a member's fraction. False when that has started this action anew: the old run must go no further.
    bool updateMember(TimedAction& member, float t) {
        // A member's callback can run this action again from within update(); start() then raises
        // m_run and the numbers differ.
        const unsigned run = m_run;
        member.update(t);
        return run == m_run;
    }

    std::vector<RefPtr<TimedAction>> m_members;

private:
    Rebuild m_rebuild;
    unsigned m_run = 0;
};

/// Plays its members one after the other, the whole row a number of times.
class Sequence : public Combination {
public:
    Sequence(const Actions& steps, int rounds)
        : Combination(steps, [rounds](const Actions& others) { return create<Sequence>(others, rounds); }),
          m_rounds(std::max(rounds, 0)) {}

    void start(Node* target) override {
        Combination::start(target);
        m_next = 0;
        m_nextBegins = 0;
    }

    // Finishes every step whose end has been passed, then shows the one under way. With steps of 1
    // s and 2 s, t = 0.5 gives now = 1.5: the first is shown at 1 and stopped, m_nextBegins
    // becomes 1, and the second gets (1.5 - 1) / 2 = 0.25.
    void update(float t) override {
        // Kept aside because a step may stop the sequence, which clears getTarget(), while the
        // instant steps behind it still need a node to start on.
        Node* const target = getTarget();
        const double now = static_cast<double>(t) * getDuration();
        const size_t count = m_members.size() * m_rounds;
        while (target && m_next < count) {
            TimedAction& step = *m_members[m_next % m_members.size()];
            const float length = step.getDuration();
            if (!getTarget() && length > 0) return;
            // A step is stopped when it ends, so a null target also marks one that must start
            // again in the next round.
            if (!step.getTarget()) step.start(target);

            // The last step stays open to the very end, to take an easing's overshoot.
            const bool isLast = m_next + 1 == count;
            const bool isOver = t == 1 || length == 0 || (!isLast && now + kRoundingSlack >= m_nextBegins + length);
            if (!isOver) return step.update(static_cast<float>((now - m_nextBegins) / length));
            // Both fields move on before the step shows its end. If that restarts the sequence,
            // start() resets them, and changing them afterwards would spoil the new run.
            ++m_next;
            m_nextBegins += length;
            if (!updateMember(step, 1)) return;
            step.stop();
        }
    }

private:
    static constexpr double kRoundingSlack = 1e-5;

    float measure() const override {
        float round = 0;
        for (TimedAction* step : m_members) round += step->getDuration();
        return round * static_cast<float>(m_rounds);
    }

    int m_rounds;
    // Counts through all rounds: with three members, 4 is the second member (4 % 3 = 1) of the
    // second round.
    size_t m_next = 0;
    double m_nextBegins = 0;
};

// Starts all parts together and stops each at its own end; the parts of greatest length run until
// the whole is stopped.
class Spawn : public Combination {
public:
    explicit Spawn(const Actions& parts) : Combination(parts, [](const Actions& others) { return spawn(others); }) {}

    /// Backwards, the parts end together.
    TimedAction* reverse() const override {
        Actions parts = reverseMembers();
        if (parts.size() != m_members.size()) return nullptr;
        // A delay fills the gap in front of a shorter part: beside one of 3 s, a part of 1 s waits
        // 2 s first.
        for (TimedAction*& part : parts) part = sequence(delay(getDuration() - part->getDuration()), part);
        return spawn(parts);
    }

    void start(Node* target) override {
        Combination::start(target);
        for (TimedAction* part : m_members) part->start(target);
    }

    void update(float t) override {
        for (TimedAction* part : m_members) {
            if (!part->getTarget()) continue;
            const float length = part->getDuration();
            // Exact comparison works because measure() took the duration from that very member.
            // Such a part gets t itself, so an easing's overshoot reaches it. A part of 1 s within
            // 3 s gets 0.75 at t = 0.25 and is over from a third on.
            const bool isLongest = length > 0 && length == getDuration();
            const bool isOver = !isLongest && (length == 0 || t * getDuration() >= length);
            const float fraction = isOver ? 1 : isLongest ? t : t * getDuration() / length;
            if (!updateMember(*part, fraction)) return;
            if (isOver) part->stop();
        }
    }
};

// Hands its one member the curve's value in place of t. The member is never stepped by itself,
// only updated, so its own clock plays no part.
class Eased : public Combination {
public:
    using Curve = std::function<float(float)>;

    Eased(TimedAction* action, const Curve& curve)
        : Combination({action}, [curve](const Actions& others) { return create<Eased>(others.front(), curve); }),
          m_curve(curve) {}

    TimedAction* reverse() const override {
        TimedAction* backwards = m_members.front()->reverse();
        // Mirrors the curve in both directions. If it gives 0.25 at 0.5, the reverse gives 0.75
        // there, and the backwards member then shows the same state.
        return backwards ? create<Eased>(backwards, [curve = m_curve](float t) { return 1 - curve(1 - t); }) : nullptr;
    }

    void start(Node* target) override {
        Combination::start(target);
        m_members.front()->start(target);
    }

    void update(float t) override { m_members.front()->update(m_curve(t)); }

private:
    Curve m_curve;
};

// Runs its member on m_node while the action itself belongs to the node that runs it. The weak
// pointer doesn't keep the other node alive.
class Targeted : public Combination {
public:
    Targeted(TimedAction* action, const WeakPtr<Node>& node)
        : Combination({action}, [node](const Actions& others) { return create<Targeted>(others.front(), node); }),
          m_node(node) {}

    void start(Node* target) override {
        Combination::start(target);
        if (m_node) m_members.front()->start(m_node);
    }

    void update(float t) override {
        // The strong reference holds the node until the member's update returns, even if that
        // update removes it.
        if (const RefPtr<Node> node = m_node.get()) m_members.front()->update(t);
    }

private:
    WeakPtr<Node> m_node;
};

// Has no length, so it is no TimedAction and can't be a member of the other combinations. Each
// round is planned anew, unlike those of repeat(), which are planned once for the whole run.
class RepeatForever : public Action {
public:
    explicit RepeatForever(TimedAction* action) : m_action(action) {}

    Action* clone() const override {
        Action* copy = repeatForever(m_action->clone());
        copy->setTag(getTag());
        return copy;
    }

    void start(Node* target) override {
        Action::start(target);
        beginRound();
    }

    /// What a round leaves of the frame goes to the next, so that the rhythm doesn't drift.
    void step(float seconds) override {
        m_action->step(seconds);
        while (getTarget() && m_action->isDone()) {
            // Both values are read before the next round, whose plan() may change the length and
            // whose start() clears the elapsed time. A round of 0.5 s that has reached 0.6 s
            // passes on 0.1 s.
            const float length = m_action->getDuration();
            const float left = m_action->getElapsed() - length;
            m_action->stop();
            beginRound();
            // A round of no length would use up nothing of what is left, and the loop would never
            // end.
            if (length < kShortestRound || left <= 0) return;
            m_action->step(left);
        }
    }

    bool isDone() const override { return false; }

    void stop() override {
        m_action->stop();
        Action::stop();
    }

private:
    /// Shorter rounds run once a frame.
    static constexpr float kShortestRound = 1e-3F;

    void beginRound() {
        m_action->plan();
        m_action->start(getTarget());
    }

    RefPtr<TimedAction> m_action;
};

}  // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) {
    return create<Sequence>(steps, 1);
}

TimedAction* spawn(const std::vector<TimedAction*>& parts) {
    return create<Spawn>(parts);
}

TimedAction* after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

TimedAction* repeat(TimedAction* action, int times) {
    // A null action leaves the sequence empty, and zero or fewer times leave it without rounds;
    // either way it lasts 0 s and does nothing.
    return create<Sequence>(Actions{action}, times);
}

Action* repeatForever(TimedAction* action) {
    return action ? create<RepeatForever>(action) : nullptr;
}

TimedAction* eased(Ease curve, TimedAction* action, std::optional<float> parameter) {
    return action ? create<Eased>(action, [=](float t) { return ease(curve, t, parameter); }) : nullptr;
}

TimedAction* targeted(Node* target, TimedAction* action) {
    return action ? create<Targeted>(action, target) : nullptr;
}

}  // namespace engine
