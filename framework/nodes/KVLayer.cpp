/*
 * Draws a group of nodes, clipped if wanted, and passes picture loading and cloning on to its
 * children. Clipping wraps the inherited visit in a scissor, whose area is turned into world space
 * afresh on each visit. The content extent is gathered once, as a world rectangle around the
 * framework children, and the node-space and size versions are derived from it.
 */
#include "framework/nodes/KVLayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace hollimo {

// Clipping

void KVLayer::setClipArea(const Rect& area, bool inParentSpace) {
    m_clipArea = area;
    m_clipInParentSpace = inParentSpace;
    m_clipEnabled = true;
}

void KVLayer::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!m_clipEnabled || !isVisible()) return WithProtectedNode::visit(renderer, parentToWorld);

    // The transform of this visit, not the one on screen, so that the clip goes along into a capture.
    const Mat4 areaToWorld = m_clipInParentSpace ? parentToWorld : parentToWorld * getNodeToParentTransform();
    renderer.beginScissor(transformRect(areaToWorld, m_clipArea), getGlobalZOrder());
    WithProtectedNode::visit(renderer, parentToWorld);
    renderer.endScissor();
}

// Extent

Rect KVLayer::getSelfRectInNode() {
    return {{}, getContentSize()};
}

Rect KVLayer::getSelfRectInWorld() {
    return transformRect(getNodeToWorldTransform(), getSelfRectInNode());
}

Rect KVLayer::getContentRectInWorld() {
    constexpr float kFarAway = 99999;
    // The edges start out reversed, so the first box sets all four. Boxes from (0, 0) to (10, 10)
    // and from (30, 5) to (50, 25) give a rectangle of 50 by 25 at (0, 0).
    Vec2 low{kFarAway, kFarAway}, high{-kFarAway, -kFarAway};
    // Plain children are enough for the hook to run, whereas the loop below widens by framework
    // children alone.
    if (!getChildren().empty()) initContentRectInWorldEdge(&low.x, &low.y, &high.x, &high.y);

    for (KVBase* child : getKVChildren()) {
        const Rect box = child->getContentRectInWorld();
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
    }
    // A low edge still at its starting value means that neither the hook nor a child gave any
    // extent.
    return low.x == kFarAway ? getSelfRectInWorld() : Rect{low, {high.x - low.x, high.y - low.y}};
}

Rect KVLayer::getContentRectInNode() {
    return transformRect(getWorldToNodeTransform(), getContentRectInWorld());
}

Size KVLayer::getContentScaleSize() {
    return getContentRectInWorld().size;
}

// The children's pictures

void KVLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    for (KVBase* child : getKVChildren()) child->loadSpriteTexture(async);
}

void KVLayer::unloadSpriteTexture() {
    setVisible(false);
    for (KVBase* child : getKVChildren()) child->unloadSpriteTexture();
}

void KVLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async) {
    for (KVBase* child : getKVChildren()) child->loadSpriteTextureAddSuffix(suffix, extra, async);
}

void KVLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    for (KVBase* child : getKVChildren()) child->loadSpriteTextureRemoveSuffix(suffix, async);
}

KVLayer* KVLayer::clone(bool copyBehaviour, bool clonePlainChildren) {
    auto* copy = create<KVLayer>();
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyBehaviour);
    // The protected children are kept apart from the ordinary ones, so they need a pass of their
    // own.
    if (hasProtectedNode()) {
        cloneSubNodes(getProtectedNode(), copy->getProtectedNode(), copyBehaviour, clonePlainChildren);
    }
    cloneSubNodes(this, copy, copyBehaviour, clonePlainChildren);
    return copy;
}

}  // namespace hollimo
