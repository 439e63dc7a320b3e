#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Takes its node once round a circle, from the top. It goes by frames, not by time: slow frames leave the turn short.
class YVCircleBy : public TimedAction {
public:
    /// The centre is a point of the world, or of the node's parent space.
    YVCircleBy(float seconds, Vec2 centre, float radius, bool clockwise, bool centreInWorld);
    bool init() { return getDuration() > 0; }

    TimedAction* clone() const override { return create<YVCircleBy>(*this); }
    void start(Node* target) override;
    void update(float t) override;

private:
    Vec2 m_centre;
    float m_radius;
    bool m_clockwise;
    bool m_centreInWorld;
    float m_frames = 0;
};

}  // namespace hollimo
