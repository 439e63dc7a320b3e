// The three items are in place: a flash, and the photo flies to the pile.
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/minigames/p003/P003.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {

// Photographs the scene once its last marked item is placed, and moves the turn on. The flash
// covers the layout, and its callback leads to takePhoto(), which renders the scene before hiding
// the items. sendToPile() flies the print to a pile, while a timer of equal length calls whatever
// m_afterPhoto points to.
void P003::flash() {
    auto* white = create<WhiteFlash>();
    getLayout()->addChild(white, kEffectZ);
    Common::sound.play("Common:camera");
    white->flash(0.2F, {}, [this, white] {
        white->removeFromParent();
        takePhoto();
    });
}

void P003::takePhoto() {
    constexpr int kPointsPerPhoto = 10, kMostPhotoPoints = 70;
    if (m_score < kMostPhotoPoints) m_score += kPointsPerPhoto;

    // The items must still be visible while the picture is rendered, so they are hidden only
    // afterwards.
    sendToPile(createRenderTextureFromGiraffePhoto());
    for (Node* item : m_targetItems) item->setVisible(false);
    m_stock.recordPhoto(std::exchange(m_targetItems, {}));
}

/// Null when the photo has no picture.
RenderTexture* P003::createRenderTextureFromGiraffePhoto() {
    const Size size = m_giraffePhoto->getContentSize();
    auto* photo = create<RenderTexture>(size, DepthStencil::Depth24Stencil8);
    if (!photo) return nullptr;
    photo->beginWithClear({0, 0, 0, 0});
    YVNode::visit_node(m_giraffePhoto, size.center());
    photo->end();
    return photo;
}

void P003::sendToPile(RenderTexture* photo) {
    constexpr float kFlightTime = 0.5F;
    constexpr float kPileScale = 0.3F;
    // Started ahead of the null check, so that the turn goes on even without a picture.
    // m_canEndPhoto has been false since the last item snapped into place.
    runAction(after(kFlightTime, [this] {
        m_canEndPhoto = true;
        (this->*m_afterPhoto)();
    }));
    if (!photo) return;

    m_photoLayer->addChild(photo, m_giraffeLayer->getLocalZOrder());
    Sprite* print = photo->getSprite();
    print->setPosition(m_giraffePhoto->getPositionWorld());
    KVUtils::playParticle("particles/photoTail.plist", print);
    // Photos go round the piles in turn: with three piles, a count of 4 would give index 1.
    Pile& pile = m_piles[m_stock.getPhotoCount() % m_piles.size()];
    pile.photos.push_back(photo);
    discardBuriedPhoto(pile);
    // One full turn backwards, give or take 15 degrees, leaves each print slightly askew.
    print->runAction(spawn(eased(Ease::SineOut, moveTo(kFlightTime, pile.position)),
                           rotateBy(kFlightTime, static_cast<float>(randomBetween(-375, -345))),
                           eased(Ease::SineOut, scaleTo(kFlightTime, kPileScale))));
}

/// Every photo takes two megabytes, and of the lowest in a deep pile hardly a corner shows.
void P003::discardBuriedPhoto(Pile& pile) {
    constexpr size_t kDeepestPile = 3;
    // Checked after each push, so at most one photo is too many: the fourth drives out the first.
    if (pile.photos.size() <= kDeepestPile) return;
    pile.photos.front()->removeFromParent();
    pile.photos.erase(pile.photos.begin());
}

void P003::afterTakePhoto() {
    showItems();
    addCountdown();
}

void P003::afterTakePhotoFirstPlay() {
    startCountdown();
    sm_firstPlay = false;
    getTipFinger()->removeFromParent();
    setGuided(false);
}

}  // namespace hollimo
