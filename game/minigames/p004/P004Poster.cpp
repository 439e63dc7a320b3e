// What lies on the poster: moving, scaling and turning it, taking it back, and a picture of it to share.
#include "engine/actions/Actions.h"
#include "framework/nodes/KVButton.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/minigames/p004/P004.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/Miniature.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

/// The finger's user tag while it shows how to move the photo.
constexpr float kTeachingToMove = 10;
/// How long an element takes to swell under the finger, and to settle again.
constexpr float kSwellTime = 0.1F;

void placeBelow(Node* button, Vec2 upperPosition, const Node* upper) {
    constexpr float kGap = 20;
    const float distance = (upper->getContentSize().height + button->getContentSize().height) / 2 + kGap;
    button->setPosition(upperPosition - Vec2{0, distance});
}

}  // namespace

void P004::initPhotoHandle() {
    constexpr int kIconCopyZ = 102;
    m_poster->setUserString(m_poster->getSpriteFileName());
    loadBackground(m_poster->getUserString());
    m_posterLayer->setClipArea(m_poster->getBoundingBox());

    m_iconCopies = create<Miniature>();
    getLayout()->addChild(m_iconCopies, kIconCopyZ);
    for (Bar& bar : m_bars) initScrollLayer(bar);

    registerClickEvent(m_undoButton, [this](Node*, KVTouchEvent*) { onResetClick(); });
    hideRevation();
}

/// When the picture is lost, the poster is blank but keeps its size.
void P004::loadBackground(const std::string& file) {
    m_poster->loadSpriteTexture(file, false);
    m_poster->setContentSize(m_posterLayer->getContentSize());
}

void P004::initRotAndScaleUI() {
    KVLayerJson* layout = getLayout();
    layout->addChild(m_editFrame);
    m_editFrame->setRevotionCallBack([this] { showNextAndRevotion(); });

    layout->noClickMoveEffect();
    layout->setClickAble(true);
    layout->setOnTouchAble([this](Node*, KVTouchEvent* event) {
        m_editFrame->hideHandle(event->touch);
        // The finger is let go of, so that a hand resting on the screen doesn't lock the other one out.
        return false;
    });
}

// The photo comes first, and teaches how everything is placed

void P004::stepTwo() {
    Common::sound.play("P004:aside_diyRole");
    GameCommonFunc::setElementEnable("revocation", m_stage, true);
    if (!m_photo) return enableNextBtn(true);

    if (auto* render = create<RenderTexture>(m_photo->getContentSize())) {
        render->begin();
        YVNode::visit_node(m_photo, true);
        render->end();
        m_photoPixels = render->newImage();
    }
    m_photo->setUserTag(1);
    playDiyTeach(m_photo);
}

void P004::playDiyTeach(KVSprite* element) {
    constexpr Vec2 kStroke{100, 0};
    constexpr float kPause = 0.2F;
    element->setEnabled(true);
    if (UIFrameSprite::s_teachDone) {
        m_editFrame->setTargetSprite(element);
        m_editFrame->spShowUIFrame(element->getPositionInNode(m_stage), kFrameTime);
        return;
    }
    const Vec2 from = element->getPositionInNode(getLayout());
    GameCommonFunc::startFingerTip(m_finger, from, from + kStroke, kPause, true);
    m_finger->setUserTag(kTeachingToMove);
    invalidHandle(false);
    InteractiveAnimation::idleDefault(element, ZVAniTypeIdle::Breathing);
}

void P004::stopDiyTeach(KVSprite* element) {
    if (m_finger->getUserTag() != kTeachingToMove) return;
    InteractiveAnimation::stopIdle(element);
    GameCommonFunc::stopFingerTip(m_finger);
    m_finger->setUserTag(0);
}

/// Everything that could interrupt the teaching.
void P004::invalidHandle(bool enabled) {
    getLayout()->setEnabled(enabled);
    m_undoButton->setEnabled(enabled);
    enabled ? enableNextBtn(true) : disableNextBtn(false, false);
}

// Moving an element

void P004::registerTargetEvent(KVSprite* element) {
    element->setEnabled(false);
    element->noClickMoveEffect();
    // The poster clips its elements: one flung beyond its edge would be lost, and take the frame's handle along.
    element->setMoveAbleRect(m_poster->getContentRectInNode());
    element->setOnTouchAble([=, this](Node*, KVTouchEvent* event) { return onTargetTouchAble(element, event->touch); });
    element->setOnWillMoveTo([this](Node*, KVTouchEvent* event) { return onTargetWillMoveTo(*event); });
    element->setOnMoving([=, this](Node*, KVTouchEvent* event) { onTargetMoving(element, event->touch); });
    element->setOnTouchEnded([=, this](Node*, KVTouchEvent*) { onTargetTouchEnded(element); });
}

bool P004::onTargetTouchAble(KVSprite* element, const Touch& touch) {
    // Ornaments are still enabled while the scanner comes in, when there is no way on but scanning.
    if (m_choiceInFlight || m_step == Step::Scan || !m_poster->containsTouchLocation(touch)) return false;
    if (element == m_photo) {
        if (!isPhotoOpaqueAt(touch.location)) return false;
        stopDiyTeach(element);
    }
    KVSprite* framed = m_editFrame->getTargetSprite();
    if (const int count = static_cast<int>(m_ornaments.size()); element != framed && count >= 2) {
        element->setLocalZOrder(count);
        if (framed) framed->setLocalZOrder(count - 1);
    }
    liftElement(element, touch);
    showUI(element, touch.location);
    return true;
}

bool P004::isPhotoOpaqueAt(Vec2 worldPoint) const {
    if (!m_photoPixels) return true;
    const Vec2 point = m_photo->convertToNodeSpace(worldPoint);
    const int row = m_photoPixels->getHeight() - 1 - static_cast<int>(std::floor(point.y));
    return m_photoPixels->getPixel(static_cast<int>(std::floor(point.x)), row).a != 0;
}

/// The element swells, and from now on turns about the point under the finger.
void P004::liftElement(KVSprite* element, const Touch& touch) {
    constexpr float kSwelling = 1.05F;
    // One that is touched again before it has settled must not keep the swelling.
    if (element == m_touched && element->getNumberOfRunningActions() > 0) element->setScale(m_touchedScale);
    element->stopAllActions();

    const Vec2 point = element->convertToNodeSpace(touch.location);
    const Size size = element->getContentSize();
    KVUtils::setNodeAnchorPoint2(element, {point.x / size.width, point.y / size.height});
    m_touched = element;
    m_touchedScale = element->getScale();
    element->runAction(scaleTo(kSwellTime, kSwelling * m_touchedScale));
}

void P004::showUI(KVSprite* element, Vec2 worldPoint) {
    constexpr float kMargin = 100;
    worldPoint.y = std::clamp(worldPoint.y, getVisibleRect().minY() + kMargin, getVisibleRect().maxY() - kMargin);
    if (element == m_editFrame->getTargetSprite()) m_editFrame->stop();
    m_editFrame->setTargetSprite(element);
    m_editFrame->spShowUIFrame(m_stage->convertToNodeSpace(worldPoint), kFrameTime);
}

bool P004::onTargetWillMoveTo(const KVTouchEvent& event) {
    m_editFrame->changePosition(m_stage->convertToNodeSpace(m_poster->convertToWorldSpace(event.position)));
    return true;
}

void P004::onTargetMoving(KVSprite* element, const Touch& touch) {
    if (m_poster->containsTouchLocation(touch)) return;
    element->cancelThisTouch();
    element->stopAllActions();
    element->setScale(m_touchedScale);
    afterElementMoved();
}

void P004::onTargetTouchEnded(KVSprite* element) {
    element->stopAllActions();
    element->runAction(scaleTo(kSwellTime, m_touchedScale));
    afterElementMoved();
}

/// The first time, the child is now shown the frame's handle, and the way on opens only when that has been tried.
void P004::afterElementMoved() {
    m_editFrame->setCanPlay(true);
    m_editFrame->playUiTeach();
    showNextAndRevotion();
}

void P004::showNextAndRevotion() {
    if (!UIFrameSprite::s_teachDone) return;
    enableNextBtn(true);
    showRevocation();
    getLayout()->setEnabled(true);
}

KVSprite* P004::getTitle() const {
    return YVGet::kv_sprite("title", m_poster);
}

// Undo. The button's user tag is 1 once it has come out in this step.

void P004::showRevocation() {
    if (m_undoButton->getUserTag() != 0) return m_undoButton->setEnabled(true);
    m_undoButton->setUserTag(1);
    m_undoButton->setEnabled(false);
    m_undoButton->setVisible(true);
    onLastFrame(playTimeline("revocation01"), [this] { m_undoButton->setEnabled(!m_choiceInFlight); });
}

void P004::hideRevation() {
    m_undoButton->setUserTag(0);
    m_undoButton->setVisible(false);
    m_undoButton->setEnabled(false);
}

void P004::onResetClick() {
    m_undoButton->setEnabled(false);
    Common::sound.play("P005:fly");
    setChosenIcon(nullptr);
    m_editFrame->hideUIFrame(true, kFrameTime);
    switch (m_step) {
        case Step::PlacePhoto: return resetPhoto();
        case Step::Background:
            loadBackground(m_poster->getUserString());
            return playEffect("particles/st02.plist", m_poster);
        case Step::Title: playEffect("particles/st01.plist", getTitle()); return removeTitle();
        case Step::Ornaments: return removeOrnaments();
        default: break;
    }
}

void P004::resetPhoto() {
    m_photo->stopAllActions();
    m_photo->setAnchorPoint(kAnchorMiddle);
    m_photo->restoreSavedPosition();
    m_photo->restoreSavedScale();
    m_photo->restoreSavedRotation();
    playEffect("particles/st01.plist", m_photo);
}

void P004::removeTitle() {
    if (KVSprite* title = getTitle()) title->removeFromParent();
}

void P004::removeOrnaments() {
    greyOrnamentIcons(false);
    for (KVSprite* ornament : std::exchange(m_ornaments, {})) {
        playEffect("particles/st03.plist", ornament);
        ornament->removeFromParent();
    }
}

// A picture to share

void P004::addCaptureBtn() {
    constexpr int kCaptureZ = 100;
    m_captureButton = create<KVSprite>("button/camera.png");
    if (!m_captureButton) return;
    m_stage->addChild(m_captureButton, kCaptureZ, "capture");
    registerClickEvent(m_captureButton, [this](Node*, KVTouchEvent*) { onCaptureClick(); });
    placeBelow(m_captureButton, getBackButton()->getPositionInNode(m_stage), getBackButton());
    placeBelow(m_undoButton, m_captureButton->getPosition(), m_captureButton);
}

void P004::onCaptureClick() {
    onSnapshotBefore();
    Common::sound.play(UtilSoundKey::m_camera);
    openSnapshotDialog(captureTexture());
}

/// The poster in its room, without bars, buttons and frame.
Texture* P004::captureTexture() {
    Node* room = YVGet::node("bg", m_stage);
    auto* photo = room ? create<RenderTexture>(room->getContentSize(), DepthStencil::Depth24Stencil8) : nullptr;
    RenderTexture* poster = renderPoster();
    if (!photo || !poster) return nullptr;

    poster->setPosition(m_poster->getPositionInNode(m_stage));
    Node* watermark = addWatermark();
    photo->begin();
    for (Node* part : {room, YVGet::node("floor", m_stage), static_cast<Node*>(poster), watermark}) {
        YVNode::visit_node(part, false);
    }
    photo->end();
    if (watermark) watermark->removeFromParent();
    return KVUtils::captureScreenFromRender(photo);
}

RenderTexture* P004::renderPoster() const {
    auto* render = create<RenderTexture>(m_poster->getContentSize());
    if (!render) return nullptr;
    render->begin();
    YVNode::visit_node(m_poster, true);
    render->end();
    return render;
}

}  // namespace hollimo
