#pragma once

#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"

namespace hollimo {

/// A hint layer with a finger that sweeps from side to side across a target.
class KidTech : public Node {
public:
    static KidTech* createKidTech(KVLayer* layer, KVSprite* target, KVSkeletonAnimation* finger) {
        return create<KidTech>(layer, target, finger);
    }
    bool init(KVLayer* layer, KVSprite* target, KVSkeletonAnimation* finger);

    /// Ignored while the hint shows.
    void show(bool once);
    void stop();
    /// Starts the wait anew.
    void delayShow(float wait, bool once);
    /// Also calls off a delayed show.
    void delayStop();

private:
    void resetFinger();

    RefPtr<KVLayer> m_layer;
    RefPtr<KVSprite> m_target;
    RefPtr<KVSkeletonAnimation> m_finger;
};

}  // namespace hollimo
