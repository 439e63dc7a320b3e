#pragma once

#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"

namespace hollimo {

/// The base of a stretch of game that has three layers of its own and goes through the usual phases.
class BaseComponent {
public:
    virtual ~BaseComponent() = default;

    /// Adds the back, middle and front layers just above `z`.
    virtual void initBaseComponent(Node* parent, int z);

    virtual void gameBeginInit() {}
    virtual void gameIntro() {}
    virtual void gameBegin() {}
    virtual void gameEnd() {}
    virtual void teachBegin() {}
    virtual void teachEnd() {}

protected:
    WeakPtr<KVLayer> m_backLayer;
    WeakPtr<KVLayer> m_middleLayer;
    WeakPtr<KVLayer> m_frontLayer;
    /// Empty and hidden: something to run actions on.
    WeakPtr<KVSprite> m_holder;
};

}  // namespace hollimo
