/*
 * Darkens the town except for a spot on the first house until the child taps that house, then
 * opens it. `init` builds the layer only while the hint is still due, so a null `m_teachLayer`
 * tells `beginTeach` that there is nothing to show. From there the mask's scale drives the
 * picture: actions change it, and a timer redraws the overlay from it. The spot closes, breathes,
 * and opens at the tap; then `endTeach` hands over to the page.
 */
#include "game/home/page/MainTeachManager.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "framework/layout/KVLayerJson.h"
#include "game/home/house/Room.h"
#include "game/home/page/P032.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr char kTeachKey[] = "Main_First_Teach";
constexpr char kRenderTimer[] = "updateRender";
constexpr Color4F kDarkness{0, 0, 0, 0.6F};

// The spot closes from nearly the whole screen onto the house, and opens again when that is tapped.
constexpr float kFirstScale = 8;
constexpr float kClosingSeconds = 1;
constexpr float kClosedScale = 0.8F;
constexpr float kOpeningSeconds = 0.8F;
constexpr float kOpenScale = 10;
// While it waits for the tap, it breathes, so that the house seems to call.
constexpr float kBreathSeconds = 0.9F;
constexpr float kBreathScale = 0.85F;

}  // namespace

bool MainTeachManager::getIsTeach() {
    return GameUtil::getXmlBool(kTeachKey);
}

void MainTeachManager::setIsTeach(bool done) {
    GameUtil::saveXmlBool(kTeachKey, done, true);
}

bool MainTeachManager::init(P032* page) {
    if (!MainManager::init(page)) return false;
    if (getIsTeach() || !page->getTeachRoom()) return true;

    m_overlay = create<RenderTexture>(page->getVisibleSize());
    m_mask = create<KVSprite>("game/common/teachMask.png");
    if (!m_overlay || !m_mask) return true;
    initTeachLayer();

    m_overlay->setPosition(page->getVisibleSize().toVec2() / 2);
    m_overlay->setVisible(false);
    m_teachLayer->addChild(m_overlay);

    m_teachLayer->addChild(m_mask);
    m_mask->setPositionWorld(YVNode::world_pos_by_percentage(page->getTeachRoom(), 0.5F, 0.5F));
    m_mask->setScale(kFirstScale);
    // Drawing the mask adds no colour and multiplies what is there by one minus its alpha: where
    // the mask is opaque, the 0.6 darkness drops to 0, and where it is transparent, it stays.
    m_mask->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    m_mask->setVisible(false);
    return true;
}

void MainTeachManager::initTeachLayer() {
    const Node* houseUi = getJson()->getSubNode("houseUI");
    m_teachLayer = create<KVLayer>();
    m_teachLayer->setName("teachLayer");
    m_teachLayer->setPosition(getJson()->convertToNodeSpace(doIns()->getVisibleOrigin()));
    m_teachLayer->setContentSize(doIns()->getVisibleSize());
    getJson()->addChild(m_teachLayer, houseUi ? houseUi->getLocalZOrder() - 1 : 0);

    m_teachLayer->setMoveAble(true);
    m_teachLayer->setHorizontalMove(false);
    m_teachLayer->setVerticalMove(false);
    m_teachLayer->noClickMoveEffect();
    m_teachLayer->setOnTouchAble(
        [this](Node*, KVTouchEvent* event) { return onLayerTouchAble(event->touch.location); });
    // Off until the spot has closed; an earlier tap doesn't end the hint.
    m_teachLayer->setEnabled(false, true);
}

bool MainTeachManager::beginTeach() {
    if (getIsTeach() || !m_teachLayer) return false;

    schedule(kRenderTimer, [this](float) { updateRender(); });
    // Draws once before the overlay comes on, which would otherwise appear without the darkness in
    // it.
    updateRender();
    m_overlay->setVisible(true);
    m_mask->stopAllActions();
    m_mask->runAction(sequence(eased(Ease::SineOut, scaleTo(kClosingSeconds, kClosedScale)), call([this] {
                                   m_teachLayer->setEnabled(true, true);
                                   breathe();
                               })));
    return true;
}

void MainTeachManager::breathe() {
    const auto toScale = [](float scale) { return eased(Ease::SineInOut, scaleTo(kBreathSeconds, scale)); };
    m_mask->runAction(repeatForever(sequence(toScale(kBreathScale), toScale(kClosedScale))));
}

void MainTeachManager::updateRender() {
    // The exchange stores the new scale and yields the old one. `m_drawnScale` starts at 0 and the
    // mask at 8, so the first call draws.
    if (std::exchange(m_drawnScale, m_mask->getScale()) == m_mask->getScale()) return;
    m_overlay->beginWithClear(kDarkness);
    YVNode::visit_node(m_mask, false);
    m_overlay->end();
}

bool MainTeachManager::onLayerTouchAble(Vec2 location) {
    if (doIns()->getTeachRoom()->getSelfRectInWorld().contains(location)) {
        m_teachLayer->setEnabled(false, true);
        // The breathing repeats forever and would go on setting the scale against the opening.
        m_mask->stopAllActions();
        m_mask->runAction(sequence(scaleTo(kOpeningSeconds, kOpenScale), call([this] { endTeach(); })));
    }
    return false;
}

void MainTeachManager::endTeach() {
    m_overlay->setVisible(false);
    stopRendering();
    // A null event lets the page open the house although its touch is still off; that call also
    // saves that the hint is done.
    doIns()->onRoomTouchAble(doIns()->getTeachRoom(), nullptr);
}

void MainTeachManager::stopRendering() {
    unschedule(kRenderTimer);
    Renderer::instance().flush();
}

void MainTeachManager::onExit() {
    stopRendering();
    Node::onExit();
}

}  // namespace hollimo
