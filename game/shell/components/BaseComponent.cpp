/*
 * Stacks three layers and a hidden sprite under one parent: a z of 5 puts the layers at 6, 7 and
 * 8.
 */
#include "game/shell/components/BaseComponent.h"

namespace hollimo {

void BaseComponent::initBaseComponent(Node* parent, int z) {
    if (!parent) return;
    for (WeakPtr<KVLayer>* layer : {&m_backLayer, &m_middleLayer, &m_frontLayer}) {
        *layer = create<KVLayer>();
        parent->addChild(*layer, ++z);
    }
    m_holder = create<KVSprite>();
    m_holder->setVisible(false);
    parent->addChild(m_holder, 0);
}

}  // namespace hollimo
