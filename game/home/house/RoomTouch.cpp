// The props and the performer under a finger.
#include "engine/scene/View.h"
#include "game/home/bar/DScrollDragManager.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/Room.h"
#include "game/home/house/RoomBgTextureManager.h"
#include "game/home/house/RoomPropManager.h"
#include "game/home/house/RoomRoleManager.h"
#include "game/home/page/MainAnimationManager.h"
#include "game/home/page/MainUiManager.h"
#include "game/home/page/P032.h"
#include "game/home/page/P032Sound.h"
#include "game/home/props/PropSkeleton.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/role/Role.h"

namespace hollimo {

// Dragging anything

bool Room::takeControlTouch(Node* node) {
    // One prop at a time has the control flag, which onPropTouchEnd gives back. A second finger is
    // refused while the first node is still running; once that node has left the scene, the new
    // one takes over although the flag is still set.
    if (!m_scrollLayer || !getTouchOn()) return false;
    // A clone that the row has trimmed away from under a finger never hears it lift.
    const bool busy = m_scrollLayer->getControlTouch() && m_handledNode && m_handledNode->isRunning();
    if (busy) return false;
    m_scrollLayer->setControlTouch(true);
    m_handledNode = node;
    return true;
}

bool Room::isOverHouseUi(const KVTouchEvent* event) const {
    return m_page->doUIManager()->uiContainsPropTouchPoint(event->touch.location);
}

void Room::dragInside(Node* node, const KVTouchEvent* event, Vec2 distance, Floor floor) const {
    // The node first goes where the finger wants it, then its edges are measured and the overshoot
    // is taken back.
    node->setPosition(YVNode::touch_Pos(node, &event->touch) - distance);

    const Rect shown = getShownArea();
    const Vec2 ground{shown.minX(), floor == Floor::Solid ? std::max(shown.minY(), getBarTop()) : shown.minY()};
    const Vec2 low = convertToNodeSpace(YVNode::get_lim_world_pos(node, false)) - ground;
    const Vec2 beyond = convertToNodeSpace(YVNode::get_lim_world_pos(node, true)) - shown.origin - shown.size.toVec2();
    // A left edge 15 outside gives dx 15; otherwise a right edge 8 outside gives -8, and a node
    // within both gives 0. When both stick out, the left one decides.
    const float dx = low.x < 0 ? -low.x : -std::max(beyond.x, 0.F);
    // On an open floor a low node isn't pushed up, so a prop can be dragged down into the bar.
    const float dy = floor == Floor::Solid && low.y < 0 ? -low.y : -std::max(beyond.y, 0.F);
    YVNode::pos_offset(node, dx, dy);
}

float Room::getBarTop() const {
    // Zero has no effect on the floor, since the bottom of the shown area is at least 0.
    if (!m_scrollLayer || !m_scrollLayer->isVisible()) return 0;
    return convertToNodeSpace(m_scrollLayer->convertToWorldSpace({0, m_scrollLayer->getContentSize().height})).y;
}

Rect Room::getShownArea() const {
    // A screen narrower than the house shows only its middle; what is dropped beyond that would be lost from sight.
    const Rect screen = View::instance().getVisibleRect();
    const Vec2 low = convertToNodeSpace(screen.origin);
    const Vec2 high = convertToNodeSpace({screen.maxX(), screen.maxY()});
    const Vec2 house = getContentSize().toVec2();
    const Vec2 from{std::clamp(low.x, 0.F, house.x), std::clamp(low.y, 0.F, house.y)};
    // Using `from` as the lower bound keeps the size from going negative. In a house 1000 wide, a
    // screen reaching from 150 to 850 gives x 150 and width 700; one from -50 to 1100 gives the
    // whole 1000.
    const Vec2 to{std::clamp(high.x, from.x, house.x), std::clamp(high.y, from.y, house.y)};
    return {from, Size(to.x - from.x, to.y - from.y)};
}

// Props

bool Room::onPropTouchAble(Node* node, KVTouchEvent* event) {
    auto* prop = dynamic_cast<PropInterface*>(node);
    // takeControlTouch comes last because it claims the control as it answers.
    if (!prop || !takeControlTouch(node)) return false;
    node->stopAllActions();
    // The clone in the top layer stands in for the prop during the drag; doNormalPropDragEnd
    // removes it and shows the prop again.
    node->setVisible(false);
    prop->dragClone(m_topLayer);
    prop->setTouchDistance(event->touch.location - prop->baseIns()->getPositionWorld());
    prop->doTouchBegin();
    m_scrollLayer->doDragManager()->propTouchAble(prop);
    P032Sound::getInstance()->play(UtilSoundKey::m_common009);
    return true;
}

bool Room::onPropWillMoveTo(Node* node, KVTouchEvent* event) {
    const auto* prop = dynamic_cast<PropInterface*>(node);
    if (prop && !isOverHouseUi(event)) dragInside(node, event, prop->getTouchDistance(), Floor::Open);
    return false;
}

void Room::onPropTouchEnd(Node* node, KVTouchEvent* event) {
    using PropFate = DScrollDragManager::PropFate;
    auto* prop = dynamic_cast<PropInterface*>(node);
    if (!prop || !m_scrollLayer) return;
    m_scrollLayer->setControlTouch(false);
    // The prop stays disabled until doNormalPropDragEnd, so it can't be grabbed again on its way
    // back.
    prop->baseIns()->setEnabled(false, true);
    prop->doTouchEnd();
    m_bgTextureManager->discardSavedTexture();

    switch (m_scrollLayer->doDragManager()->propTouchEnd(prop)) {
        case PropFate::Stays:
            if (event->isClick() && !prop->isSprite()) toggleSoundBox(prop);
            doNormalPropDragEnd(prop);
            break;
        case PropFate::FliesBack: doBackToBeginPosPropDragEnd(prop); break;
        // The move into the bar is ended by the selector set in doUILayerShowFinish, which calls
        // doInScrollPropDragEnd.
        case PropFate::GoesIntoBar: break;
    }
}

void Room::toggleSoundBox(PropInterface* prop) {
    const bool on = m_page->doAnimationManager()->setSoundBoxOpen(m_index);
    prop->skeletonIns()->play(on ? "aniRun" : "aniIdle");
}

void Room::doNormalPropDragEnd(PropInterface* prop) {
    prop->removeDragClone();
    prop->nodeIns()->setVisible(true);
    m_propManager->sortZoder(prop);
    m_propManager->saveProp(prop);
    prop->baseIns()->setEnabled(true, true);
}

void Room::doBackToBeginPosPropDragEnd(PropInterface* prop) {
    m_propManager->sortZoder(prop);
    // With a false answer the drag is ended here at once.
    if (!prop->touchEndBackToBeginPos()) doNormalPropDragEnd(prop);
}

void Room::doInScrollPropDragEnd(PropInterface* prop) {
    m_propManager->backToScrollBar(prop);
}

// The performer

bool Room::onRoleTouchAble(Node* node, KVTouchEvent* event) {
    auto* role = dynamic_cast<Role*>(node);
    // This check doesn't look at the row's control flag, so a prop may be under another finger at
    // the same time.
    if (!role || !getTouchOn() || !isBigRoom() || !isPrepScrollFinish()) return false;
    role->setTouchDistance(event->touch.location - role->getPositionWorld());
    role->doTouchAble();
    P032Sound::getInstance()->play(UtilSoundKey::m_common009);
    return true;
}

bool Room::onRoleWillMoveTo(Node* node, KVTouchEvent* event) {
    const auto* role = dynamic_cast<Role*>(node);
    // A finger that stays down while the house closes drags nobody through the town.
    if (role && m_phase != Phase::Closed) dragInside(node, event, role->getTouchDistance(), Floor::Solid);
    return false;
}

void Room::onRoleTouchEnd(Node* node, KVTouchEvent* /*event*/) {
    auto* role = dynamic_cast<Role*>(node);
    if (!role) return;
    role->setTouchDistance({});
    role->doTouchEnd();
    m_roleManager->doRoleTouchEnd();
}

}  // namespace hollimo
