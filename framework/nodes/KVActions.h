#pragma once

#include "engine/actions/Action.h"
#include "framework/Namespace.h"

/// The framework's own steps for action sequences: `sequence(delay(1), create<KVActionShow>(hint))`.
namespace hollimo {

/// An instant action whose clone is a plain copy.
template <class Derived>
class KVInstantAction : public InstantAction {
public:
    TimedAction* clone() const override { return create<Derived>(static_cast<const Derived&>(*this)); }
};

/// Enables or disables the target, if that is a framework node.
class KVActionSetEnabled : public KVInstantAction<KVActionSetEnabled> {
public:
    KVActionSetEnabled(bool enabled, bool recursive) : m_enabled(enabled), m_recursive(recursive) {}

private:
    void perform(Node& target) override;

    bool m_enabled;
    bool m_recursive;
};

/// Shows another node than the target, if that still exists.
class KVActionShow : public KVInstantAction<KVActionShow> {
public:
    explicit KVActionShow(Node* node);

private:
    void perform(Node& target) override;

    WeakPtr<Node> m_node;
};

/// Hides another node than the target, if that still exists.
class KVActionHide : public KVInstantAction<KVActionHide> {
public:
    explicit KVActionHide(Node* node);

private:
    void perform(Node& target) override;

    WeakPtr<Node> m_node;
};

/// Sets the target's local z order.
class KVActionSetZOrder : public KVInstantAction<KVActionSetZOrder> {
public:
    explicit KVActionSetZOrder(int z) : m_z(z) {}

private:
    void perform(Node& target) override;

    int m_z;
};

/// Sets the target's user tag, if that is a framework node.
class KVActionSetUserTag : public KVInstantAction<KVActionSetUserTag> {
public:
    explicit KVActionSetUserTag(float tag) : m_userTag(tag) {}

private:
    void perform(Node& target) override;

    float m_userTag;
};

/// Stops one sound.
class KVActionStopEffect : public KVInstantAction<KVActionStopEffect> {
public:
    explicit KVActionStopEffect(int soundId) : m_soundId(soundId) {}

private:
    void perform(Node& target) override;

    int m_soundId;
};

/// Waits for a time from `shortest` up to, but short of, `longest`, drawn anew for every run.
class KVActionDelayTimeRandom : public DelayAction {
public:
    KVActionDelayTimeRandom(float shortest, float longest);

    float getNewDuration() const;
    TimedAction* clone() const override { return create<KVActionDelayTimeRandom>(*this); }
    void plan() override { setDuration(getNewDuration()); }

private:
    float m_shortest;
    float m_longest;
};

}  // namespace hollimo
