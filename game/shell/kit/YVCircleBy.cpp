/*
 * Sets the node's position afresh on each update from a count of updates, which start() sets back
 * to zero so that a repeated run begins at the top again.
 */
#include "game/shell/kit/YVCircleBy.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {

YVCircleBy::YVCircleBy(float seconds, Vec2 centre, float radius, bool clockwise, bool centreInWorld)
    : TimedAction(seconds),
      m_centre(centre),
      m_radius(radius),
      m_clockwise(clockwise),
      m_centreInWorld(centreInWorld) {}

void YVCircleBy::start(Node* target) {
    TimedAction::start(target);
    m_frames = 0;
}

void YVCircleBy::update(float /*t*/) {
    Node* target = getTarget();
    if (!target) return;
    // The turn per update: at 60 frames a second and 2 seconds it is a 120th of the circle, 3
    // degrees.
    const float step = 2 * kPi * static_cast<float>(Director::instance().getFrameInterval()) / getDuration();
    const float angle = step * m_frames++;
    // Converted on each update, so a world centre holds its place even while the node's parent
    // moves.
    const Vec2 centre = m_centreInWorld ? YVNode::world_to_node(target, m_centre, false) : m_centre;
    target->setPosition(centre + Vec2{0, m_radius}.rotated(m_clockwise ? -angle : angle));
}

}  // namespace hollimo
