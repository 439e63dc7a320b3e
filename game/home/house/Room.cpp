// Building a house, and what passes between it and its page.
#include "game/home/house/Room.h"

#include "engine/render/Renderer.h"
#include "game/home/bar/DScrollLayer.h"
#include "game/home/house/RoomBgTextureManager.h"
#include "game/home/house/RoomGiftManager.h"
#include "game/home/house/RoomPropManager.h"
#include "game/home/house/RoomRoleManager.h"
#include "game/home/house/RoomScrollManager.h"
#include "game/home/page/MainUiManager.h"
#include "game/home/page/P032.h"
#include "game/shell/kit/YVGet.h"

namespace hollimo {

// Building

bool Room::init(int house, P032* page) {
    if (!KVLayer::init() || !page || !GameUtil::isUsefulHouseNumber(house)) return false;
    // The number and the page come before the layers, since initAllLayer() looks up its layer by
    // the number in the page's layout.
    setIndex(house);
    setInsPtr(page);
    if (!initAllLayer() || !initManager() || !initForScrollLayer()) {
        // By now the room may already hang in the layout in place of its layer, so a failed start
        // has to take it out again.
        removeFromParent();
        return false;
    }
    // Without a saved snapshot one is drawn from the progress, which needs the managers to be in
    // place.
    if (!m_bgTextureManager->loadTexture()) redrawTexture();
    setTextureVisible(true);
    return true;
}

bool Room::initAllLayer() {
    m_roomLayer = getJson() ? getJson()->getSubLayer("roomLayer_" + to2Number(m_index)) : nullptr;
    if (!m_roomLayer) return false;
    takePlaceOf(m_roomLayer);

    const auto findLayer = [this](const char* name, int z) {
        KVLayer* layer = YVGet::kv_layer(name, m_roomLayer);
        if (layer) layer->setLocalZOrder(z);
        return layer;
    };
    m_bgLayer = findLayer("bgLayer", getRoomUtil()->getBGLayerZoder());
    m_propLayer = findLayer("propLayer", getRoomUtil()->getPropLayerZoder());
    m_posLayer = findLayer("posLayer", getRoomUtil()->getPositionLayerZoder());
    // Unlike the other layers, this one isn't looked up in the layout but created empty.
    m_topLayer = create<KVLayer>();
    m_roomLayer->addChild(m_topLayer, getRoomUtil()->getTopLayerZoder());
    return true;
}

// Puts the room where the layer was, with the same size, scale and anchor, and then hangs the
// layer inside it. The caller's m_roomLayer keeps the layer alive while it has no parent.
void Room::takePlaceOf(KVLayer* layer) {
    setName("house" + to1Number(m_index));
    setContentSize(layer->getContentSize());
    setScaleXY(layer->getScaleXY());
    setPosition(layer->getPosition());
    setIgnoreAnchorPointForPosition(layer->isIgnoreAnchorPointForPosition());
    setAnchorPoint(layer->getAnchorPoint());
    setClipArea(getSelfRectInNode());
    // What is clipped away can't be tapped either.
    setCustomizeTouchRect(getSelfRectInNode());

    // This has to precede the removal, after which the layer no longer has a parent to ask.
    layer->getParent()->addChild(this, layer->getLocalZOrder());

    layer->removeFromParent(false);
    // The room has taken over the layer's transform, so the layer must give up its own. Otherwise
    // a scale of 0.5 would apply twice and show the house at 0.25.
    layer->setScale(1);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(kAnchorMiddle);
    layer->setPosition(getContentSize().center());
    addChild(layer, 1);
}

template <class Manager>
bool Room::addManager(RefPtr<Manager>& manager) {
    // The manager receives the room while it is being created, so the page and the layers have to
    // be set before.
    manager = create<Manager>(this);
    if (!manager) return false;
    manager->setVisible(false);
    addChild(manager);
    return true;
}

bool Room::initManager() {
    // The first failure ends the chain, and the managers after it stay null.
    if (!addManager(m_giftManager) || !addManager(m_scrollManager) || !addManager(m_bgTextureManager) ||
        !addManager(m_propManager) || !addManager(m_roleManager)) {
        return false;
    }
    // The callbacks capture the room without a reference of their own. The room holds its
    // managers, and a counted reference back would keep both alive for good.
    m_giftManager->setGiftCompeleteSelector([this](int track, int) { onGiftBoxComplete(track); });
    m_giftManager->setDropFinishSelector([this] { starDropFinishCall(); });
    m_scrollManager->setMoveInScreenSelector([this] { scrollMoveInScreenFinishCall(); });
    m_scrollManager->setPrepGiftItemReadySelector([this] { prepareGiftItemReadyCall(); });
    m_scrollManager->setAddGiftItemFinishSelector([this] { addNewGiftItemFinishCall(); });
    m_bgTextureManager->setBeforeMakeSelector([this] { beforeMakeHouseTextureCall(); });
    m_bgTextureManager->setAfterMakeSelector([this] { afterMakeHouseTextureCall(); });
    return true;
}

bool Room::initForScrollLayer() {
    // A node of its own for the wait in delayResumeScroll(), which stops all actions on it and
    // would otherwise stop those of others too.
    m_scrollHolder = create<KVSprite>();
    m_scrollHolder->setVisible(false);
    addChild(m_scrollHolder);
    return true;
}

void Room::setScrollBarPtr(KVSprite* bar) {
    m_scrollBar = bar;
}

void Room::setScrollLayerPtr(DScrollLayer* row) {
    m_scrollLayer = row;
}

// The snapshot

void Room::redrawTexture() {
    // The props are there just for the picture: they must be loaded before it is taken and cleared
    // after it, since a closed house shows the snapshot alone.
    m_propManager->loadProp();
    m_bgTextureManager->saveTexture();
    m_propManager->clearAll();
}

void Room::setTextureVisible(bool visible) {
    m_bgTextureManager->setTextureVisible(visible);
    m_scrollManager->setScrollBarVisible(!visible);
}

void Room::beforeMakeHouseTextureCall() {
    m_giftManager->beforeMakeHouseTexture();
    m_scrollManager->beforeMakeHouseTexture();
    // The texture manager, whose selector leads here, is told as well, after the gift and scroll
    // managers.
    m_bgTextureManager->beforeMakeHouseTexture();
}

void Room::afterMakeHouseTextureCall() {
    m_giftManager->afterMakeHouseTexture();
    m_scrollManager->afterMakeHouseTexture();
    m_bgTextureManager->afterMakeHouseTexture();
}

// The page

KVLayerJson* Room::getJson() const {
    return m_page->getLayout();
}

bool Room::getTouchOn() const {
    return m_page->getTouchOn();
}

KVLayer* Room::getUILayer() const {
    return m_page->doUIManager()->getUILayer();
}

KVLayer* Room::getLvLayer() const {
    return m_page->doUIManager()->getLvLayer();
}

KVSprite* Room::getUIHeadSprite() const {
    return m_page->doUIManager()->getUIHeadSprite();
}

// Goes by way of the world, so that the scale and position of every node in between count. If the
// room stands directly in the layout with its lower left corner at (200, 100), is 800 by 600 and
// has a scale of 0.5, its upper right corner is at (600, 400).
Vec2 Room::getCorner(Vec2 corner, bool inLayout) const {
    const Vec2 inWorld = convertToWorldSpace(corner);
    return inLayout ? getJson()->convertToNodeSpace(inWorld) : inWorld;
}

MainUtilBackEvent Room::sendMessageToIns(MainUtilEvent event) {
    return m_insSelector ? m_insSelector(this, event) : MainUtilBackEvent::GoOn;
}

MainUtilBackEvent Room::doEventSelector(Node* /*sender*/, MainUtilEvent event) {
    switch (event) {
        case MainUtilEvent::UiShown:
            // The events that open or leave a house count just for the one zoomed in; a small
            // house ignores them.
            if (isBigRoom()) doUILayerShowFinish();
            break;
        case MainUtilEvent::Back:
            if (isBigRoom()) prepareLeaveRoom();
            break;
        case MainUtilEvent::Dress:
            if (!isBigRoom()) break;
            // The target must be set before leaving starts. Back sets none.
            setChooseGameIndex(toInt(GameNumber::Dress));
            prepareLeaveRoom();
            break;
        case MainUtilEvent::GiftArrived: m_giftManager->doCarGiftMoveIn(); break;
        case MainUtilEvent::OpenSound: m_roleManager->openSound(); break;
        case MainUtilEvent::CloseSound: m_roleManager->closeSound(); break;
        // These two events belong together: without the second the room would go on drawing beyond
        // its bounds.
        case MainUtilEvent::SnapshotBefore: setClipEnabled(false); break;
        case MainUtilEvent::SnapshotAfter: setClipEnabled(true); break;
        default: break;
    }
    return MainUtilBackEvent::GoOn;
}

void Room::visit(Renderer& renderer, const Mat4& parentToWorld) {
    // Leaves before beginMiniature(), so that each begin keeps its matching end.
    if (isBigRoom()) return KVLayer::visit(renderer, parentToWorld);
    renderer.beginMiniature();
    KVLayer::visit(renderer, parentToWorld);
    renderer.endMiniature();
}

}  // namespace hollimo
