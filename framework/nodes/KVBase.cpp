// A framework node's settings, callbacks and looks. Its other concerns are in the KVBase*.cpp files beside this one.
#include "framework/nodes/KVBase.h"

#include "engine/render/StandardPrograms.h"
#include "engine/scene/Sprite.h"

namespace hollimo {
namespace {

// Does nothing to a node that isn't Shaded. Switching off passes a null program.
void drawGray(Node* node, bool gray) {
    if (auto* shaded = dynamic_cast<Shaded*>(node))
        shaded->setProgram(gray ? getStandardProgram(StandardProgram::Gray) : nullptr);
}

}  // namespace

KVBase::KVBase(Node& node) : m_node(node) {}

KVBase::~KVBase() {
    followNode(nullptr);
    // Without auto-registration, leaving the scene has done neither of these.
    releaseFinger();
    KVBase::removeTouchEventListener();
}

KVBase* KVBase::convertToKVBase(Node* node) {
    // KVBase doesn't derive from Node, so the cast has to cross over through the object's full
    // type.
    return dynamic_cast<KVBase*>(node);
}

KVInstanceType KVBase::nodeKVInstanceType(Node* node) {
    const KVBase* base = convertToKVBase(node);
    return base ? base->getKVInstanceType() : KVInstanceType::None;
}

// Builds a new list on each call. A plain child is left out together with whatever lies below it,
// so recursion over this list stops at plain nodes.
std::vector<KVBase*> KVBase::getKVChildren() const {
    std::vector<KVBase*> children;
    for (Node* child : m_node.getChildren()) {
        if (KVBase* base = convertToKVBase(child)) children.push_back(base);
    }
    return children;
}

// Abilities

void KVBase::setEnabled(bool enabled, bool recursive) {
    m_enabled = enabled;
    if (!recursive) return;
    // The call is virtual, so a child's override decides what enabling means for it.
    for (KVBase* child : getKVChildren()) child->setEnabled(enabled, true);
}

void KVBase::setClickAble(bool on) {
    // Switching off only clears the flag; the listeners stay registered.
    m_clickAble = on;
    if (on) listenIfRunning();
}

void KVBase::setMoveAble(bool on) {
    m_moveAble = on;
    if (on) listenIfRunning();
}

// Zooming and rotating share one anchor setting, so the later call decides: setZoomAble(true,
// true) followed by setRotateAble(true) leaves it off. Switching zooming off leaves the node
// click-able.
void KVBase::setZoomAble(bool on, bool anchorAtMidpoint) {
    m_zoomAble = on;
    m_pinchAnchorAtMidpoint = anchorAtMidpoint;
    if (on) setClickAble(true);
}

void KVBase::setRotateAble(bool on, bool anchorAtMidpoint) {
    m_rotateAble = on;
    m_pinchAnchorAtMidpoint = anchorAtMidpoint;
    if (on) setClickAble(true);
}

// Callbacks

void KVBase::setOnClick(KVTouchCallback callback) {
    m_onClick = std::move(callback);
    // Clearing one callback keeps the node click-able while the other is set. The result replaces
    // whatever setClickAble, setZoomAble or setRotateAble chose before, so call those afterwards.
    setClickAble(m_onClick || m_onDoubleClick);
}

void KVBase::setOnDoubleClick(KVTouchCallback callback) {
    m_onDoubleClick = std::move(callback);
    setClickAble(m_onClick || m_onDoubleClick);
}

void KVBase::setOnWillMoveTo(KVTouchAbleCallback callback) {
    m_onWillMoveTo = std::move(callback);
    // As with clicks, this overrides an earlier setMoveAble.
    setMoveAble(hasDragCallback());
}

void KVBase::setOnMoving(KVTouchCallback callback) {
    m_onMoving = std::move(callback);
    setMoveAble(hasDragCallback());
}

void KVBase::setOnMoveEnded(KVTouchCallback callback) {
    m_onMoveEnded = std::move(callback);
    setMoveAble(hasDragCallback());
}

bool KVBase::doEventTouchAble(Node* node, KVTouchEvent* event) {
    // The copy keeps the function alive if the callback replaces itself while it runs. No callback
    // means yes.
    const KVTouchAbleCallback callback = m_onTouchAble;
    return !callback || callback(node, event);
}

bool KVBase::doEventWillMoveTo(Node* node, KVTouchEvent* event) {
    const KVTouchAbleCallback callback = m_onWillMoveTo;
    return !callback || callback(node, event);
}

void KVBase::doEventClick(Node* node, KVTouchEvent* event) {
    notify(m_onClick, node, event);
}

void KVBase::doEventDblClick(Node* node, KVTouchEvent* event) {
    notify(m_onDoubleClick, node, event);
}

void KVBase::doEventMoving(Node* node, KVTouchEvent* event) {
    notify(m_onMoving, node, event);
}

void KVBase::doEventMoveEnded(Node* node, KVTouchEvent* event) {
    notify(m_onMoveEnded, node, event);
}

void KVBase::doEventSelected(Node* node, bool selected) {
    notify(m_onSelected, node, selected);
}

void KVBase::doEventTouchEnded(Node* node, KVTouchEvent* event) {
    notify(m_onTouchEnded, node, event);
}

void KVBase::doEventTouchCancelled(Node* node, KVTouchEvent* event) {
    notify(m_onTouchCancelled, node, event);
}

// Looks

bool KVBase::showsPress() const {
    // A selected picture is enough to show a press, even with the click or move effect off, but
    // the node must still be click-able or move-able.
    const bool hasPicture = m_selectedVariant.isSet();
    return (m_clickAble && (m_effect.onClick || hasPicture)) || (m_moveAble && (m_effect.onMove || hasPicture));
}

// Release sets white and full opacity, not the values from before the press. A look whose switch
// is off is left untouched in both directions.
void KVBase::setEffect(bool pressed) {
    showVariant(m_selectedVariant, pressed);
    if (m_effect.changesColor) setColorAndChildren(pressed ? m_effect.color : kWhite);
    if (m_effect.changesOpacity) setOpacityAndChildren(pressed ? m_effect.opacity : 255);
}

void KVBase::noClickMoveEffect() {
    m_effect = {.onClick = false,
                .onMove = false,
                .changesOpacity = false,
                .changesColor = false,
                .opacity = 255,
                .color = kWhite};
}

void KVBase::defaultClickMoveEffect() {
    // Members not named here take the defaults of PressEffect, so this also turns the click, move,
    // opacity and colour switches back on and restores the grey. Only the opacity differs: 180
    // instead of 200.
    m_effect = {.opacity = 180};
}

// The flag and the look are set before the callback runs, so it sees the new state. It runs on
// every call, even when the state stays the same.
void KVBase::setIsSelected(bool selected) {
    m_selected = selected;
    setEffect(selected);
    doEventSelected(&m_node, selected);
}

void KVBase::setSelectedSpriteSuffix(const std::string& suffix, const std::string& fileName, bool async) {
    // The one-argument overload passes this variant's own fileName by reference. The new value is
    // built in full before it is assigned, so the name survives. Nothing is redrawn here; the
    // picture changes at the next setEffect.
    m_selectedVariant = {suffix, fileName, async};
}

void KVBase::setDisabledSpriteSuffix(const std::string& suffix, const std::string& fileName) {
    m_disabledVariant = {suffix, fileName, false};
}

void KVBase::setSelectedSpriteSuffix(const std::string& suffix) {
    // The loading mode isn't kept: async falls back to false.
    setSelectedSpriteSuffix(suffix, m_selectedVariant.fileName);
}

void KVBase::setDisabledSpriteSuffix(const std::string& suffix) {
    setDisabledSpriteSuffix(suffix, m_disabledVariant.fileName);
}

void KVBase::showEnabledPicture() {
    // The disabled picture shows exactly while m_enabled is false.
    showVariant(m_disabledVariant, !m_enabled);
}

void KVBase::showVariant(const Variant& variant, bool shown) {
    // Without a suffix there is no picture to switch to or back from, so the present one stays.
    if (!variant.isSet()) return;
    if (shown) {
        loadSpriteTextureAddSuffix(variant.suffix, variant.fileName, variant.async);
    } else {
        loadSpriteTextureRemoveSuffix(variant.suffix, variant.async);
    }
}

void KVBase::setGrayEnabled(bool gray, bool recursive) {
    // The check spares only this node. The children are still visited below, since their state can
    // differ, as with a child added after the parent turned grey.
    if (m_gray != gray) {
        m_gray = gray;
        drawGray(&m_node, gray);
    }
    if (!recursive) return;
    for (Node* child : m_node.getChildren()) {
        if (KVBase* base = convertToKVBase(child)) {
            // A framework child goes through its own method, so that its m_gray stays in step with
            // what is drawn and its children follow.
            base->setGrayEnabled(gray, true);
        } else if (dynamic_cast<Sprite*>(child)) {
            // A plain sprite keeps no grey flag, so its program is set each time; its own children
            // aren't reached.
            drawGray(child, gray);
        }
    }
}

void KVBase::setOpacityAndChildren(uint8_t opacity) {
    m_node.setOpacity(opacity);
    // A cascading node hands its opacity down by itself, so the loop serves only nodes that don't.
    // The check is made anew at each framework child, which may cascade even where its parent
    // doesn't.
    if (m_node.isCascadeOpacityEnabled()) return;
    for (Node* child : m_node.getChildren()) {
        if (KVBase* base = convertToKVBase(child)) {
            base->setOpacityAndChildren(opacity);
        } else {
            // A plain child gets the value itself, but the walk goes no deeper there.
            child->setOpacity(opacity);
        }
    }
}

void KVBase::setColorAndChildren(Color3B color) {
    m_node.setColor(color);
    // Works like the opacity above: the walk ends at the first node that cascades its colour.
    if (m_node.isCascadeColorEnabled()) return;
    for (Node* child : m_node.getChildren()) {
        if (KVBase* base = convertToKVBase(child)) {
            base->setColorAndChildren(color);
        } else {
            child->setColor(color);
        }
    }
}

}  // namespace hollimo
