#pragma once

#include <string>

#include "framework/nodes/KVSprite.h"

namespace hollimo {

class KVSkeletonAnimation;

enum class BuffType { None, Mud, Block, Shoes };

/// What lies on a lane: mud that slows a racer, a block that stops one, or winged shoes that make one fast.
class P002Buff : public KVSprite {
public:
    /// `file` is a picture, or the base path of a skeleton.
    bool init(const std::string& file, BuffType type, bool skeleton);

    BuffType getBuffType() const { return m_type; }
    void setBuffType(BuffType type) { m_type = type; }
    void adjustBuff(BuffType type) { setBuffType(type); }
    /// A racer has run into it, which can happen only once.
    bool getCollided() const { return m_collided; }
    void setCollided(bool collided) { m_collided = collided; }
    KVSprite* getShadowSprite() const { return m_shadow; }
    void setShadowSprite(KVSprite* shadow) { m_shadow = shadow; }

    /// All of it, in the world.
    Rect getBuffRealBox();
    /// The part of it whose rising diagonal a racer must not touch, in the world.
    Rect getBuffCollisionBox();

    /// Breaks, fades or vanishes after a hit.
    void hanleBuff(bool voice);
    void playVo(bool voice) const;

private:
    void initAnimation(const std::string& file);
    void onCollisionComplete() { setVisible(false); }

    RefPtr<KVSkeletonAnimation> m_skeleton;
    RefPtr<KVSprite> m_shadow;
    BuffType m_type = BuffType::None;
    bool m_collided = false;
};

}  // namespace hollimo
