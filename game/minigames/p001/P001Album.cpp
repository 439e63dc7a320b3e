// The end: the child picks a photo from the album, it goes on stage, and the stars are given.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/dialogs/ZVModalDialog.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVHScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/minigames/p001/CatwalkRules.h"
#include "game/minigames/p001/P001.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/GameCommonFunc.h"

namespace hollimo {
namespace {

// Used both as the spacing of the album's items and as part of m_pageStep. The two must agree, or
// a click on an arrow would move the row by something other than one photo.
constexpr float kPhotoGap = 20;
constexpr float kPressTime = 0.1F;

/// Undoes the flight to the counter.
void straighten(Node* photo) {
    photo->setPosition({});
    photo->setRotation(0);
    photo->setOpacity(255);
    photo->setScale(1);
    if (Node* face = photo->getChildByName("face")) face->setVisible(true);
}

}  // namespace

// The board leaves the layout first, because a node has one parent at a time. It becomes the
// content of the dialog, which takes over its z order in "02". Nothing is shown yet: openAlbum
// does that when the show is over.
void P001::createAlbumDialog() {
    auto* board = part<KVLayer>("02/slide");
    board->removeFromParent(false);
    const int z = board->getLocalZOrder();
    m_albumDialog = create<ZVModalDialog>(board, true);
    // Closing by the escape key would skip the choice of a photo, and it is that choice which sets
    // the callback leading to showPhoto.
    m_albumDialog->setKeyEscapeClose(false);
    part("02")->addChild(m_albumDialog, z);
}

// Needs at least one item because of front(); checkCanEndShow comes here with two or more. A photo
// 200 wide gives a page step of 220.
void P001::openAlbum() {
    constexpr float kRowHeight = 190, kLastSpace = -18;
    for (const KVScrollItem* item : m_albumItems) straighten(item->getContentNode());
    m_pageStep = m_albumItems.front()->getContentNode()->getContentSize().width + kPhotoGap;

    Node* board = m_albumDialog->getContentNode();
    Node* placeholder = board->getChildByName("frame");
    // Read before the placeholder is removed: its box becomes the window of the album, and its z
    // order is passed on too.
    const Rect window = placeholder->getBoundingBox();
    m_album = create<KVHScrollLayer>();
    m_album->initWithItems(m_albumItems, window,
                           {.effectOpacity = 180, .effectColor = kPressedGray, .clip = true, .spacing = kPhotoGap});
    m_album->setPositionY(window.minY() + kRowHeight);
    m_album->setScrollFirstLastSpace(0, kLastSpace);
    m_album->setFirstPageLoaded(true);
    // Starts at the far end, so that onAlbumShown can slide the row back to the first photo.
    m_album->setPosition(m_album->getLastPagePosition());
    m_album->setCascadeOpacityEnabled(true);
    board->addChild(m_album, placeholder->getLocalZOrder(), "album");
    placeholder->removeFromParent();
    for (const char* arrow : {"left", "right"}) board->getChildByName(arrow)->setVisible(false);

    m_albumDialog->setOnDialogShown([this](ZVModalDialog*) { onAlbumShown(); });
    m_albumDialog->show(ZVModalDialogAnimationType::EaseBack);
    Common::sound.play("Common:popup");
}

void P001::onAlbumShown() {
    // Photos take touches from here on, once the dialog has been shown. The anchor goes to the
    // middle so that the press effect shrinks a photo around its centre.
    for (const KVScrollItem* item : std::exchange(m_albumItems, {})) {
        KVUtils::setNodeAnchorPoint(item->getContentNode(), kAnchorMiddle);
        KVBase* photo = item->getContentBase();
        photo->noClickMoveEffect();
        photo->setClickAble(true);
        photo->setOnTouchAble(handler(&P001::onScrollPhotoTouchAble));
        photo->setOnTouchEnded(handler(&P001::onScrollPhotoTouchEnded));
    }
    const Vec2 start{m_album->getFirstPagePosition().x, m_album->getPositionY()};
    // The arrows are set up after the slide, so their clicks can't start a second move during it.
    m_album->runAction(sequence(eased(Ease::SineOut, moveTo(0.5F, start)), call([this] { prepareAlbumArrows(); })));
}

void P001::prepareAlbumArrows() {
    constexpr int kPhotosInView = 3;
    auto* left = m_album->getParent()->getChildByName<KVSprite>("left");
    auto* right = m_album->getParent()->getChildByName<KVSprite>("right");
    const bool scrolls = m_album->getItemCount() > kPhotosInView;
    for (KVSprite* arrow : {left, right}) {
        arrow->noClickMoveEffect();
        arrow->setOnClick(handler(&P001::onClickLeftRight));
        if (!scrolls) arrow->removeFromParent();
    }
    // Checked repeatedly instead of after a click, because dragging the row changes what the
    // arrows should show as well.
    if (scrolls) m_album->schedule("checkLeftRightShow", [=, this](float) { checkLeftRightShow(left, right); });
}

void P001::checkLeftRightShow(Node* left, Node* right) {
    // Moves end a rounding error away from their goal.
    constexpr float kSlack = 0.5F;
    // With a maximum of 0 and a minimum of -440, position 0 shows the right arrow alone, -220
    // shows both, and -439.7 counts as the end and shows the left one alone.
    left->setVisible(m_album->getPositionX() < m_album->getMaxPosition() - kSlack);
    right->setVisible(m_album->getPositionX() > m_album->getMinPosition() + kSlack);
}

void P001::onClickLeftRight(KVSprite* arrow, KVTouchEvent* /*event*/) {
    if (!arrow->isVisible()) return;
    Common::sound.play("common:click");
    m_album->pauseScroll();
    // The arrow rests during the move, so quick clicks on it don't add up to a move beyond the end
    // of the row.
    arrow->setEnabled(false);
    const float step = arrow->getName() == "left" ? m_pageStep : -m_pageStep;
    m_album->runAction(sequence(moveBy(0.3F, {step, 0}), call([this, arrow] {
                                    m_album->resumeScroll();
                                    m_album->updateScrollPosition();
                                    arrow->setEnabled(true);
                                })));
}

bool P001::onScrollPhotoTouchAble(KVSprite* photo, KVTouchEvent* event) {
    // Photos scrolled out of the window still exist there, so a touch outside the album must not
    // pick one.
    if (!m_album->containsTouchLocation(event->touch)) return false;
    Common::sound.play("common:009");
    photo->runAction(scaleTo(kPressTime, 0.95F));
    return true;
}

void P001::onScrollPhotoTouchEnded(KVSprite* photo, KVTouchEvent* event) {
    // A quick tap ends before the press effect does, so that effect is stopped before the photo
    // grows back. A drag gets no further than this.
    photo->stopAllActions();
    photo->runAction(scaleTo(kPressTime, 1));
    if (!event->isClick()) return;
    m_albumDialog->setOnDialogClose([this, photo](ZVModalDialog*) { showPhoto(photo); });
    m_albumDialog->close();
    Common::sound.play("Common:close");
}

// The stage

void P001::showPhoto(KVSprite* photo) {
    part("02/show")->setVisible(true);
    // Null means that no photo was taken; the stage then appears with its picture left as it is.
    if (photo) part<KVSprite>("02/show/photo")->initWithTexture(photo->getTexture());
    Common::sound.play("P004:003");
    onLastFrame(getLayout()->playAnimationFramesOnly("show"), [this] { finishShow(); });
}

void P001::finishShow() {
    constexpr int kConfettiZ = 50;
    constexpr float kApplauseTime = 3;
    logDebug("game end");
    if (ParticleSystem* trail = getLayout()->getSubParticle("follow_plist")) trail->stopSystem();

    const Rect& screen = getVisibleRect();
    const auto shoot = [this](const char* file, Vec2 from) {
        return KVUtils::playParticle(file, getLayout(), kConfettiZ, true, false, from);
    };
    const ParticleSystem* confetti = shoot("particles/accomplish01.plist", {screen.midX(), screen.minY()});
    shoot("particles/accomplish02.plist", {screen.minX(), screen.midY()});
    if (Node* fromRight = shoot("particles/accomplish02.plist", {screen.maxX(), screen.midY()}))
        fromRight->setScaleX(-1);
    GameCommonFunc::playCheers();

    // The page finishes after the confetti's duration plus the applause: 2 seconds of confetti
    // make 5, and without confetti it is 3.
    gameFinish(GameNumber::HairSalon, CatwalkRules::countStars(m_photoCount, m_goodPhotos),
               (confetti ? confetti->getDuration() : 0) + kApplauseTime);
}

}  // namespace hollimo
