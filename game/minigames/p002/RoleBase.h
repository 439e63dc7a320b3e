#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonBounds.h"
#include "game/minigames/p002/P002Buff.h"

namespace hollimo {

class P002Base;

/// A performer on a scooter, who jumps over the obstacles of its lane or runs into them. A plain one always jumps,
/// and a hit does nothing to it.
class RoleBase : public KVSprite {
public:
    using Buffs = std::vector<RefPtr<P002Buff>>;

    static constexpr const char* kIdle = "aniIdle";
    static constexpr const char* kRun = "aniRun";
    static constexpr const char* kJump = "aniJump";
    /// At which the racers' skeletons fit the lanes.
    static constexpr float kScale = 0.7F;

    /// The owner is the race layer in which the racer will ride.
    bool init(P002Base* owner, const std::string& skeleton);

    /// The skeleton.
    KVSkeletonAnimation* getRole() const { return m_role; }
    void setRole(KVSkeletonAnimation* skeleton);
    /// Of the skeleton, before the racer's scale.
    Size getRoleSize();
    bool isPlayingParam(std::string_view animation) const;
    void playLooping(const std::string& animation);

    /// Whether this is the child's racer.
    bool getLead() const { return m_lead; }
    void setLead(bool lead) { m_lead = lead; }
    /// The computer's rule set, 1 or 2; 0 for none.
    int getLabIndex() const { return m_labIndex; }
    void setLabIndex(int index) { m_labIndex = index; }
    /// The lane in the avoiding variant.
    int getOnTrack() const { return m_onTrack; }
    void setOnTrack(int lane) { m_onTrack = lane; }
    /// Whether it has passed the finish line.
    bool getGameOver() const { return m_gameOver; }
    void setGameOver(bool over) { m_gameOver = over; }

    /// Points the racer out before the start.
    void addArrow();
    KVSprite* getArrow() const { return m_arrow; }
    void setArrow(KVSprite* arrow) { m_arrow = arrow; }

    // Obstacles

    void addBuff(P002Buff* buff) { m_buffs.emplace_back(buff); }
    const Buffs& getBuffs() const { return m_buffs; }
    void setBuffs(Buffs buffs) { m_buffs = std::move(buffs); }
    /// What was hit last, until the racer runs normally again.
    BuffType getCurBuffType() const { return m_curBuffType; }
    void setCurBuffType(BuffType type) { m_curBuffType = type; }
    /// What a paparazzo last saw the child's racer hit.
    BuffType getTmpBuffType() const { return m_tmpBuffType; }
    void setTmpBuffType(BuffType type) { m_tmpBuffType = type; }
    /// The seconds of boost left.
    float getShoesTime() const { return m_shoesTime; }
    void setShoesTime(float seconds) { m_shoesTime = seconds; }
    bool isBoosted() const { return m_shoesTime > 0; }

    /// Deals with the first obstacle that the scooter or the rider touches; false when there is none.
    bool checkCollision();
    /// The same for one outline of the skeleton.
    bool isCollision(std::string_view slot);
    /// From middle to middle: how near the obstacle may come before it is time to jump.
    float getRoleToBuffSafeRange(P002Buff* buff);
    static float getRoleToBuffDistance(BuffType type, float block, float mud, float shoes);
    /// A paparazzo learns what the child's racer has hit, and falls back when that is shoes.
    void handleRoleByBuffType(BuffType type);

    // Jumping

    /// Only from a plain run.
    virtual void playJumpAnimation();
    /// Decides once for each obstacle whether to jump. `gap` is how far this racer is ahead of the child's.
    virtual void jumpAI(float gap);

protected:
    virtual void randomJump(float /*gap*/) { playJumpAnimation(); }
    /// What a hit does to the racer.
    virtual void roleHandle(BuffType /*type*/) {}
    void onJumpComplete();
    /// For an animation whose end calls for nothing.
    void onNullHandleComplete() {}
    void armJumpCheck() { m_jumpCheck = true; }

    P002Base& getOwner() const { return *m_owner; }
    /// `done` is forgotten when another animation cuts this one short.
    void playOnce(const std::string& animation, std::function<void()> done);
    bool isWithinSafeRange(P002Buff* buff);
    /// These two do nothing for other racers than the child's.
    void playLeadSound(const char* id) const;
    void stopLeadSound(const char* id) const;

private:
    /// In the world; negative for what lies behind.
    float getDistanceTo(const P002Buff* buff) const;

    P002Base* m_owner = nullptr;
    RefPtr<KVSkeletonAnimation> m_role;
    WeakPtr<KVSprite> m_arrow;
    skeletal::SkeletonBounds m_bounds;
    Buffs m_buffs;
    BuffType m_curBuffType = BuffType::None;
    BuffType m_tmpBuffType = BuffType::None;
    float m_shoesTime = 0;
    int m_labIndex = 0;
    int m_onTrack = 0;
    bool m_lead = false;
    bool m_gameOver = false;
    bool m_jumpCheck = true;
};

}  // namespace hollimo
