/*
 * Builds an obstacle from a picture or a child skeleton, measures it for the racers' hit tests and
 * plays its reaction. A racer first asks for the collision box and, on a hit, marks the buff
 * collided and calls hanleBuff. Whether m_skeleton is set decides which box is measured.
 */
#include "game/minigames/p002/P002Buff.h"

#include "engine/actions/Actions.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Common.h"
#include "game/minigames/p002/P002Sound.h"

namespace hollimo {

bool P002Buff::init(const std::string& file, BuffType type, bool skeleton) {
    if (!(skeleton ? KVSprite::init() : initWithFile(file))) return false;
    if (skeleton) initAnimation(file);
    adjustBuff(type);
    return true;
}

void P002Buff::initAnimation(const std::string& file) {
    m_skeleton = KVSkeletonAnimation::createWithFile(file);
    addChild(m_skeleton);
    m_skeleton->update(0);
    m_skeleton->playAnimation("aniIdle", true);
}

Rect P002Buff::getBuffRealBox() {
    return m_skeleton ? m_skeleton->getContentRectInWorld() : getContentRectInWorld();
}

Rect P002Buff::getBuffCollisionBox() {
    constexpr Vec2 kPictureInset{10, 10};
    constexpr Size kPictureTrim{60, 20};

    const auto [corner, size] = getBuffRealBox();
    if (!m_skeleton) {
        // A 200 by 100 picture at (0, 0) gives a 140 by 80 box at (10, 10).
        return {corner + kPictureInset, {size.width - kPictureTrim.width, size.height - kPictureTrim.height}};
    }
    if (m_type == BuffType::None) return {corner, size};
    // Half the size, a quarter in from the left: a 200 by 100 skeleton at (0, 0) gives x 50 to
    // 150, with y 50 to 100 for shoes and 0 to 50 for mud and blocks.
    return {corner + Vec2{size.width / 4, m_type == BuffType::Shoes ? size.height / 2 : 0}, size / 2};
}

void P002Buff::hanleBuff(bool voice) {
    constexpr float kMudFadeSeconds = 0.5F;
    if (m_type == BuffType::Block && m_skeleton) {
        m_skeleton->playAnimation("aniBreak");
        // The block stays visible until its break animation completes.
        m_skeleton->setCompleteListener([this](int, int) { onCollisionComplete(); });
    } else if (m_type == BuffType::Shoes) {
        setVisible(false);
        if (m_shadow) m_shadow->setVisible(false);
    } else if (m_type == BuffType::Mud) {
        runAction(sequence(fadeOut(kMudFadeSeconds), hide()));
    }
    playVo(voice);
}

void P002Buff::playVo(bool voice) const {
    if (!voice) return;
    switch (m_type) {
        case BuffType::Mud: Common::sound.play(P002Sound::kMud); break;
        case BuffType::Block: Common::sound.play(P002Sound::kBlock); break;
        case BuffType::Shoes: Common::sound.play(P002Sound::kShoes); break;
        case BuffType::None: break;
    }
}

}  // namespace hollimo
