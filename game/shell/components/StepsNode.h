#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

/// The base of one step of a page, which says when it is left and whether it was finished.
class StepsNode : public Node {
public:
    using StepOutCallback = std::function<void(StepsNode*, bool finished)>;

    virtual void stepEnter() { stepEnterInit(); }
    virtual void stepExit(bool finished) {
        m_stepFinish = finished;
        if (const StepOutCallback stepOut = m_onStepOut) stepOut(this, finished);
    }

    void setStepOutCallBack(StepOutCallback callback) { m_onStepOut = std::move(callback); }
    bool getStepFinish() const { return m_stepFinish; }
    int getStepTag() const { return m_stepTag; }

protected:
    virtual void stepEnterInit() {}

    int m_stepTag = 0;

private:
    StepOutCallback m_onStepOut;
    bool m_stepFinish = false;
};

}  // namespace hollimo
