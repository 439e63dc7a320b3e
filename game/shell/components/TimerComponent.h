#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

/// An invisible countdown, in seconds.
class TimerComponent : public Node {
public:
    /// Adds itself to the parent; fails without one.
    bool init(float total, Node* parent, void* data = nullptr);

    void setTimeUpCallBack(std::function<void(Node*)> callback) { m_onTimeUp = std::move(callback); }

    /// False when no time remains.
    virtual bool start();
    virtual void restart();
    virtual void stop(bool reset);
    bool isRunTime() const;

    void setTotal(float total) { m_total = total; }
    void setRemain(float remain) { m_remain = remain; }
    void resetAll(float total, float remain);
    /// Too late once the time is up.
    void addRemainTime(float seconds);

protected:
    virtual void startUpdate();
    virtual void stopUpdate();
    virtual void updateTime(float seconds);

private:
    std::function<void(Node*)> m_onTimeUp;
    float m_total = 0;
    float m_remain = 0;
};

}  // namespace hollimo
