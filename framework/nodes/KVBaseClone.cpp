// What the node classes share of cloning.
#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/nodes/KVBase.h"

namespace hollimo {
namespace {

// Size, z-order and tag are not part of this; callers handle those that matter to them. Both skew
// angles are copied, so a skewed node keeps its slant.
void copyPlacement(const Node& from, Node& to) {
    to.setScaleXY(from.getScaleXY());
    to.setRotationSkew({from.getRotationSkewX(), from.getRotationSkewY()});
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

Node* rebuild(const Sprite& from) {
    auto* copy = create<Sprite>();
    copy->initWithSpriteFrame(from.getSpriteFrame());
    copy->setBlendFunc(from.getBlendFunc());
    return copy;
}

Node* rebuild(const GradientLayer& from) {
    // Colour and opacity are read separately and joined again, so that a half-transparent end
    // stays half transparent.
    auto* copy = create<GradientLayer>(withAlpha(from.getStartColor(), from.getStartOpacity()),
                                       withAlpha(from.getEndColor(), from.getEndOpacity()), from.getVector());
    copy->setContentSize(from.getContentSize());
    return copy;
}

Node* rebuild(const ColorLayer& from) {
    return create<ColorLayer>(withAlpha(from.getColor(), from.getOpacity()), from.getContentSize());
}

Node* rebuild(const NineSliceSprite& from) {
    auto* copy = create<NineSliceSprite>();
    copy->init(from.getSpriteFrame());
    copy->setCapInsets(from.getCapInsets());
    copy->setScale9Enabled(from.isScale9Enabled());
    // The size is set last, so that neither the frame nor the slicing settings can replace the
    // stretched size.
    copy->setContentSize(from.getContentSize());
    return copy;
}

/// Null for a kind of node that can't be rebuilt.
Node* rebuildKnownKind(const Node* node) {
    // A cast also matches derived classes, so the order counts: a gradient that is also a
    // ColorLayer must be caught first, or it would come back as a single colour. For the same
    // reason a class derived from Sprite is rebuilt as a plain Sprite.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return rebuild(*sprite);
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(node)) return rebuild(*gradient);
    if (const auto* color = dynamic_cast<const ColorLayer*>(node)) return rebuild(*color);
    if (const auto* sliced = dynamic_cast<const NineSliceSprite*>(node)) return rebuild(*sliced);
    return nullptr;
}

// Copies the node alone, without its children. Null tells cloneSubNodes to leave this child out.
Node* clonePlainNode(const Node* node) {
    Node* copy = rebuildKnownKind(node);
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(node->isIgnoreAnchorPointForPosition());
    copyPlacement(*node, *copy);
    return copy;
}

}  // namespace

KVBase* KVBase::cloneToNode(Node* parent, int z, bool copyBehaviour, bool clonePlainChildren) {
    KVBase* copy = clone(copyBehaviour, clonePlainChildren);
    if (!copy) return nullptr;
    Node* node = copy->nodeInstance();
    // The clone's placement is replaced by this node's placement as measured in the new parent, so
    // the copy appears over the original even when the two parents differ. If cloning fails, the
    // parent is left untouched.
    node->setPosition(getPositionInNode(parent));
    node->setRotation(getRotationInNode(parent));
    node->setScaleXY(getScaleInNode(parent));
    parent->addChild(node, z == kOwnZOrder ? m_node.getLocalZOrder() : z);
    return copy;
}

void KVBase::cloneSubNodes(Node* from, Node* to, bool copyBehaviour, bool clonePlainChildren) {
    for (Node* child : from->getChildren()) {
        Node* copy = nullptr;
        if (KVBase* base = convertToKVBase(child)) {
            const KVBase* clone = base->clone(copyBehaviour, clonePlainChildren);
            copy = clone ? clone->nodeInstance() : nullptr;
        } else if (clonePlainChildren) {
            copy = clonePlainNode(child);
        }
        // A child that could not be copied is skipped together with everything below it, and its
        // siblings still follow. Local z-order and tag are passed on here, because copyPlacement
        // does not carry them.
        if (copy) to->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

void KVBase::copyProperties(KVBase* from, KVBase* to, bool copyBehaviour) {
    if (copyBehaviour) {
        to->copyCallbacksFrom(*from);
        // Abilities follow the callbacks, so the source's flags have the last word over anything
        // the callback setters may change.
        to->copyAbilitiesFrom(*from);
    }
    copyPlacement(from->m_node, to->m_node);
    to->m_node.setName(from->m_node.getName());

    if (from->m_hasTouchRect) to->setCustomizeTouchRect(from->m_touchRect, from->m_touchRectInNodeSpace);
    // The suffix and both file names are in place before setIsSelected, so that a change to the
    // selected look can find them.
    to->setSelectedSpriteSuffix(from->m_selectedVariant.suffix, from->m_selectedVariant.fileName);
    to->m_normalFileName = from->m_normalFileName;
    to->setIsSelected(from->m_selected);
    // Only now, for being copied is not being selected.
    if (copyBehaviour) to->m_onSelected = from->m_onSelected;

    // These are copied even without copyBehaviour, and written straight to the fields, so
    // setEnabled is not run on the copy.
    to->m_enabled = from->m_enabled;
    to->m_invisibleTouchAble = from->m_invisibleTouchAble;
    to->m_relativeMove = from->m_relativeMove;
    to->m_userTag = from->m_userTag;
}

void KVBase::copyCallbacksFrom(const KVBase& from) {
    setOnTouchAble(from.m_onTouchAble);
    setOnClick(from.m_onClick);
    setOnDoubleClick(from.m_onDoubleClick);
    setOnWillMoveTo(from.m_onWillMoveTo);
    setOnMoving(from.m_onMoving);
    setOnMoveEnded(from.m_onMoveEnded);
    setOnTouchEnded(from.m_onTouchEnded);
}

// Writes the fields directly and registers no listener. The flags are read when the copy enters
// the scene; a copy that is already running needs listenIfRunning to act on them.
void KVBase::copyAbilitiesFrom(const KVBase& from) {
    m_clickAble = from.m_clickAble;
    m_moveAble = from.m_moveAble;
    m_horizontalMove = from.m_horizontalMove;
    m_verticalMove = from.m_verticalMove;
    m_zoomAble = from.m_zoomAble;
    m_zoomMinScale = from.m_zoomMinScale;
    m_zoomMaxScale = from.m_zoomMaxScale;
    m_rotateAble = from.m_rotateAble;
    m_touchPriority = from.m_touchPriority;
    m_swallowsTouches = from.m_swallowsTouches;
    m_effect = from.m_effect;
}

}  // namespace hollimo
