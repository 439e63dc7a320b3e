#pragma once

#include "framework/media/KVSkeletonAnimation.h"
#include "game/minigames/p005/P005.h"

namespace hollimo {

/// A performer whose arm, the control bone, swings up and down on top of whatever animation plays.
class P005::ControlBoneSkeletonAnimation : public KVSkeletonAnimation {
public:
    /// From `base` + ".json" and `base` + ".atlas". Without such a bone nothing swings.
    static ControlBoneSkeletonAnimation* createWithFile(const std::string& base, const std::string& controlBone);

    /// Only an active arm swings and takes its nodes along.
    void setActive(bool active) { m_active = active; }
    /// A node that turns with the arm.
    void setTurnedNode(Node* node) { m_turnedNode = node; }
    /// Keeps the node on the tip of the wand; null lets it go.
    void bindNodeToControlBone(Node* node);

    /// Anticlockwise; -90 is level.
    float getControlBoneRotation() const;
    /// The rotation of a node whose x axis points where the arm does.
    float getAim() const { return -90 - getControlBoneRotation(); }

    void update(float seconds) override;

private:
    void swing(float seconds);
    void placeBoundNode();

    skeletal::Bone* m_controlBone = nullptr;
    bool m_active = false;
    bool m_rising = true;
    WeakPtr<Node> m_turnedNode, m_boundNode;
};

}  // namespace hollimo
