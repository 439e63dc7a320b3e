#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace engine {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(kAnchorMiddle);
    Node::setContentSize(View::instance().getDesignSize());
}

}  // namespace engine
