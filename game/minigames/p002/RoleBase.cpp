/*
 * Gives a racer its figure, its jump and its hit test against its own list of obstacles.
 * checkCollision finds the obstacle struck, marks it, lets it react and passes its type to
 * roleHandle, where the subclass decides the effect. jumpAI looks ahead for obstacles, and
 * m_jumpCheck holds it to one decision until it is armed again. The name of the playing animation
 * serves as the racer's state, so changing an animation also changes what the racer may do.
 */
#include "game/minigames/p002/RoleBase.h"

#include "engine/actions/Actions.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p002/P002Base.h"
#include "game/minigames/p002/P002Sound.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

/// An obstacle further off than this can't matter yet, so its skeleton isn't measured.
constexpr float kReach = 400;
// Widens the range in which a jump is due, and also rules out things less than this far ahead.
constexpr float kSafeMargin = 10;

}  // namespace

bool RoleBase::init(P002Base* owner, const std::string& skeleton) {
    // The owner is required, as later calls use it without a test.
    if (!owner || !KVSprite::init()) return false;
    m_owner = owner;
    setRole(KVSkeletonAnimation::createWithFile(skeleton));
    addChild(m_role);
    m_role->setEventListener([this](int, const skeletal::Event& event) {
        if (event.name.starts_with("down")) playLeadSound(P002Sound::kLanding);
    });
    return true;
}

void RoleBase::setRole(KVSkeletonAnimation* skeleton) {
    m_role = skeleton;
}

Size RoleBase::getRoleSize() {
    m_role->update(0);
    return m_role->getBoundingBox().size;
}

void RoleBase::addArrow() {
    constexpr int kArrowZ = 20;
    constexpr float kGap = 10;
    constexpr Vec2 kDip{0, -10};

    auto* arrow = create<KVSprite>(GameUtil::kArrowPicture);
    if (!arrow) return;
    arrow->setRotation(-90);
    arrow->setPosition(arrow->getContentSize().center());
    TimedAction* nodding = repeat(sequence(moveBy(0.2F, kDip), moveBy(0.2F, -kDip)), 3);
    // One round takes 2.5 seconds: 1.2 of nodding, 0.3 of fading and 1 of waiting. Each dip is
    // undone by the next move, so the arrow doesn't drift.
    arrow->runAction(repeat(sequence(show(), fadeIn(0.15F), nodding, fadeOut(0.15F), hide(), delay(1)), 10));

    m_role->update(0);
    const Rect figure = m_role->getBoundingBox();
    // The holder carries the place above the figure, which leaves the arrow free to rotate and nod
    // inside it.
    auto* holder = create<KVSprite>();
    holder->setContentSize(arrow->getContentSize());
    holder->setAnchorPoint({0.5F, 0});
    holder->setPosition({figure.midX(), figure.maxY() + kGap});
    holder->addChild(arrow);
    addChild(holder, kArrowZ, "arrow");
    setArrow(holder);
}

// Animations and sounds

bool RoleBase::isPlayingParam(std::string_view animation) const {
    return m_role->getPlayingAnimationName() == animation;
}

void RoleBase::playLooping(const std::string& animation) {
    m_role->playAnimation(animation, true);
}

void RoleBase::playOnce(const std::string& animation, std::function<void()> done) {
    skeletal::TrackEntry* entry = m_role->playAnimation(animation);
    // Going on at once keeps a chain such as crash, daze and run from getting stuck on an
    // animation that didn't start.
    if (!entry) return done();
    // The callback belongs to this one animation. Whoever cuts it short must do its work instead,
    // as playShoesAnimation does with endMishap.
    entry->listeners.onComplete = [done = std::move(done)](int, int) { done(); };
}

void RoleBase::playLeadSound(const char* id) const {
    if (m_lead) Common::sound.play(id);
}

void RoleBase::stopLeadSound(const char* id) const {
    if (m_lead) Common::sound.stop(id);
}

// Obstacles

bool RoleBase::checkCollision() {
    // The second slot is tried only if the first hit nothing, so one call handles at most one
    // obstacle.
    return isCollision("box") || isCollision("shentibox");
}

bool RoleBase::isCollision(std::string_view slot) {
    // The outline follows the current pose, which is how a jump can lift it over an obstacle.
    m_bounds.update(m_role->getSkeleton());
    const skeletal::Polygon* outline = m_bounds.getSlotPolygon(slot);
    if (!outline) return false;

    const auto hit = std::ranges::find_if(m_buffs, [&](P002Buff* buff) {
        if (buff->getCollided() || std::abs(getDistanceTo(buff)) > kReach) return false;
        const Rect box = buff->getBuffCollisionBox();
        // The outline is in the figure's own space, so the world corners are converted before the
        // test.
        return outline->intersectsSegment(m_role->convertToNodeSpace(box.origin),
                                          m_role->convertToNodeSpace({box.maxX(), box.maxY()}));
    });
    if (hit == m_buffs.end()) return false;

    P002Buff* buff = *hit;
    // Marked before anything reacts, so the same obstacle isn't hit again on the next frame.
    buff->setCollided(true);
    // isBoosted is read before roleHandle can start a boost, so the child still hears the first
    // pair of shoes; a pair taken during a boost is silent.
    buff->hanleBuff(m_lead && !isBoosted());
    m_curBuffType = buff->getBuffType();
    roleHandle(m_curBuffType);
    return true;
}

float RoleBase::getDistanceTo(const P002Buff* buff) const {
    // Positive when the obstacle is ahead of the racer.
    return YVNode::world_pos(buff).x - YVNode::world_pos(this).x;
}

float RoleBase::getRoleToBuffSafeRange(P002Buff* buff) {
    // For an obstacle 200 wide and a figure 160 wide this is 180 + 10 = 190 between their
    // positions.
    return (buff->getBuffRealBox().size.width + m_role->getContentRectInWorld().size.width) / 2 + kSafeMargin;
}

bool RoleBase::isWithinSafeRange(P002Buff* buff) {
    const float distance = getDistanceTo(buff);
    // With that range of 190, an obstacle counts from just over 10 to just under 190 ahead; one
    // beside or behind the racer doesn't.
    return distance > kSafeMargin && distance < kReach && distance < getRoleToBuffSafeRange(buff);
}

float RoleBase::getRoleToBuffDistance(BuffType type, float block, float mud, float shoes) {
    constexpr float kOtherwise = 50;
    switch (type) {
        case BuffType::Block: return block;
        case BuffType::Mud: return mud;
        case BuffType::Shoes: return shoes;
        default: return kOtherwise;
    }
}

void RoleBase::handleRoleByBuffType(BuffType type) {
    // Acts only on the change to shoes, so repeated calls with the same type don't move the
    // paparazzi again.
    if (std::exchange(m_tmpBuffType, type) != type && type == BuffType::Shoes) m_owner->movePaparazziToMin();
}

// Jumping

void RoleBase::jumpAI(float gap) {
    const auto isDue = [this](P002Buff* buff) {
        return !buff->getCollided() && buff->getBuffType() != BuffType::Shoes && isWithinSafeRange(buff);
    };
    if (!m_jumpCheck || std::ranges::none_of(m_buffs, isDue)) return;
    // Cleared before the roll, because a jump whose animation doesn't start completes at once and
    // arms the check, which clearing it afterwards would undo.
    m_jumpCheck = false;
    randomJump(gap);
}

void RoleBase::playJumpAnimation() {
    // Only the plain run may lead to a jump, which rules out a second one in the air and jumps
    // during a skid, crash or daze.
    if (!isPlayingParam(kRun)) return;
    playLeadSound(P002Sound::kJump);
    playOnce(kJump, [this] { onJumpComplete(); });
}

void RoleBase::onJumpComplete() {
    armJumpCheck();
    playLooping(kRun);
}

}  // namespace hollimo
