// The photo studio: the performer strikes one pose after another, and the child works the camera and the lamps.
#include "engine/actions/Actions.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/minigames/p004/P004.h"
#include "game/shell/kit/InteractiveAnimation.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/pages/Loading.h"

namespace hollimo {
namespace {

// Runs the photo session, in which a click on the camera draws the performer into a texture. That
// texture serves twice: as the photo on the poster, which later steps edit, and as a thumbnail
// that flies to the pinboard. The camera and the next button stay locked from the click until
// changePhoto has swapped the pinned print, so one photo is finished before another starts.
// initPhotograph must run before stepOne, and endPhotos closes the session for good by removing
// the studio.
constexpr const char* kNarration = "P004:aside_choosePose";

/// The part of the camera, or of a lamp, that takes touches.
Node* touchAreaOf(Node* sprite) {
    return YVGet::node("kuq", sprite);
}

void limitTouchArea(KVSprite* sprite) {
    // The area's box is in the sprite's own space, as the touch rectangle is. Without such a child
    // the sprite keeps its usual touch area.
    if (const Node* area = touchAreaOf(sprite)) sprite->setCustomizeTouchRect(area->getBoundingBox());
}

}  // namespace

void P004::initPhotograph() {
    constexpr float kRoleScale = 0.8F;
    m_cameraCase->setVisible(true);
    m_role = GameCommonFunc::createRole(m_roleLayer);
    m_role->setShadowVisible(false);
    m_role->setScale(kRoleScale);
    m_role->normalStandby();
    m_photoTexture = create<RenderTexture>(m_scope->getContentSize());
    m_poses = {"aniPose01",  "aniPose02", "aniPose03",   "aniCheer01", "aniCheer02",
               "aniCheer03", "aniWeary",  "aniSayhello", "aniIncite"};
}

void P004::stepOne() {
    // The flash lies one above the thumbnail's order of 100 in the same studio, so it covers a
    // print that has just been made.
    constexpr int kFlashZ = 101, kFingerZ = 100;
    constexpr float kFirstFocusWait = 3;
    Common::sound.play(kNarration);
    m_flash = create<WhiteFlash>();
    m_studio->addChild(m_flash, kFlashZ);

    m_finger = KVSkeletonAnimation::createWithFile(GameUtil::kFingerSkeleton);
    m_finger->setVisible(false);
    // The finger hangs on the layout and not on the studio, because the poster step still teaches
    // with it after the studio is gone.
    getLayout()->addChild(m_finger, kFingerZ, "finger");
    m_editFrame->setFingerTip(m_finger);

    initCamera();
    for (const char* name : {"flashlight01", "flashlight02", "flashlight03"}) {
        KVSprite* lamp = YVGet::kv_sprite(name, m_studio);
        if (lamp) registerClickEvent(lamp, [lamp](Node*, KVTouchEvent*) { onSwitchLight(lamp); });
    }

    m_role->setCompleteListener([this](int, int) { onAnimationComplete(); });
    m_role->playAnimation(takeOne(m_poses));
    showCameraCase(kFirstFocusWait);
}

void P004::initCamera() {
    // The tag counts the photos taken; createPhoto raises it.
    m_camera->setUserTag(0);
    m_camera->setClickAble(true);
    m_camera->noClickMoveEffect();
    m_camera->saveCurrentScale();
    limitTouchArea(m_camera);
    m_camera->setOnTouchAble([this](Node*, KVTouchEvent*) { return onCameraTouchAble(); });
    m_camera->setOnTouchEnded([this](Node*, KVTouchEvent* event) { onCameraTouchEnded(*event); });

    // The finger points at the middle of the touch area, so limitTouchArea must have run before.
    m_finger->setPosition(getLayout()->convertToNodeSpace(m_camera->getTouchRectInWorld().center()));
    playTeach();
}

// Lamps and poses

void P004::registerClickEvent(KVSprite* sprite, KVTouchCallback onClick) {
    // Tag 0 is the starting state of what is clicked: a lamp that is off, or an undo button that
    // has not come out yet.
    sprite->setUserTag(0);
    sprite->noClickMoveEffect();
    sprite->setEnabled(true);
    limitTouchArea(sprite);
    sprite->setOnClick(std::move(onClick));
}

void P004::onSwitchLight(KVSprite* lamp) {
    // The tag is the only record of the lamp's state, so it must change together with the texture:
    // the first click adds the suffix and sets 1, the second takes it off and sets 0.
    const bool on = lamp->getUserTag() == 0;
    on ? lamp->loadSpriteTextureAddSuffix("_", "s") : lamp->loadSpriteTextureRemoveSuffix("_");
    lamp->setUserTag(on ? 1 : 0);
    Common::sound.play(on ? "P004:009" : "P004:008");
}

/// The pose that has ended returns to the list only when the next has been drawn, so none follows itself.
void P004::onAnimationComplete() {
    const std::string next = takeOne(m_poses);
    m_poses.push_back(m_role->getAnimationName());
    m_role->playAnimation(next);
}

// Hints

void P004::playTeach() {
    constexpr float kPatience = 15;
    // The very first hint comes at once; later ones wait 15 seconds without a touch on the camera.
    // The flag is static, so it isn't reset with the game object.
    const float wait = std::exchange(s_firstTeach, false) ? 0 : kPatience;
    m_finger->runAction(sequence(delay(wait), show(), call([this] { m_finger->playAnimation("aniTap", true); })));
    InteractiveAnimation::idle(m_camera, ZVAniTypeIdle::Breathing, wait);
}

void P004::stopTeach() {
    GameCommonFunc::stopFingerTip(m_finger);
    InteractiveAnimation::stopIdle(m_camera);
}

/// The viewfinder closes in on the performer.
void P004::showCameraCase(float wait) {
    m_cameraCase->runAction(sequence(delay(wait), call([this] { playTimeline("case01"); }), show()));
}

void P004::hideCameraCase() {
    // Also cancels a showCameraCase that is still waiting, which would otherwise bring the
    // viewfinder back after it was hidden.
    m_cameraCase->stopAllActions();
    m_cameraCase->setVisible(false);
    getLayout()->stopAllAnimation();
}

// A photo

bool P004::onCameraTouchAble() {
    // Any touch ends the hint, even one that turns out not to be a click, so onCameraTouchEnded
    // starts the wait anew in both cases.
    stopTeach();
    return true;
}

void P004::onCameraTouchEnded(const KVTouchEvent& event) {
    constexpr float kFlashTime = 0.3F;
    if (event.isClick()) {
        hideCameraCase();
        m_camera->setEnabled(false);
        m_flash->setOpacity(255);
        m_flash->runAction(fadeOut(kFlashTime));
        createPhoto();
        Common::sound.play(UtilSoundKey::m_camera);
    }
    playTeach();
}

void P004::createPhoto() {
    m_camera->setUserTag(m_camera->getUserTag() + 1);
    disableNextBtn(false, false);
    // Without a texture there is nothing to show, but changePhoto must still run to unlock the
    // camera and the next button.
    if (!m_photoTexture) return changePhoto(nullptr);

    // The ground has to be transparent: isPhotoOpaqueAt later lets touches through wherever the
    // photo's alpha is 0.
    m_photoTexture->beginWithClear({0, 0, 0, 0});
    // Shifts the performer from the studio's space to the texture's: standing at (500, 300) with
    // the viewfinder's corner at (400, 200), the performer is drawn at (100, 100).
    YVNode::visit_node(m_role, m_role->getPosition() - m_scope->getBoundingBox().origin);
    m_photoTexture->end();
    Texture* photo = GameCommonFunc::getTextureByRenderTexture(m_photoTexture);
    putPhotoOnPoster(photo);
    sendThumbnail(photo);
}

void P004::putPhotoOnPoster(Texture* photo) {
    if (m_photo) m_photo->removeFromParent();
    m_photo = KVSprite::createWithTexture(photo);
    m_photo->setPosition(m_poster->getContentSize().center());
    m_poster->addChild(m_photo, 0, "roleMember");
    registerTargetEvent(m_photo);
    // Saved only after the photo is centred, since this is the state resetPhoto returns to on
    // undo.
    m_photo->saveCurrentProperties();
}

/// The print shows large for a moment, then spins away to the pinboard.
void P004::sendThumbnail(Texture* photo) {
    constexpr int kThumbnailZ = 100;
    constexpr float kLargeScale = 1.2F, kShrinking = 0.3F, kLookTime = 1, kFlightTime = 0.5F, kSpin = 720;

    KVSprite* thumbnail = KVSprite::createWithTexture(photo);
    thumbnail->setBlendFunc(kBlendStraight);
    thumbnail->setPosition(m_studio->convertToNodeSpace(m_scope->getWorldBoundingBox().center()));
    thumbnail->setScale(kLargeScale);
    m_studio->addChild(thumbnail, kThumbnailZ, "thumbnail");
    if (auto* border = create<Sprite>("game/P004_poster/border.png")) {
        border->setPosition(thumbnail->getContentSize().center());
        thumbnail->addChild(border, -1);
    }

    const Vec2 target = YVGet::child_pos_to_node("point", m_studio, thumbnail) + getDesignOffset();
    if (Node* trail = YVParticle::add_by_node("particles/follow.plist", thumbnail, kThumbnailZ - 1)) {
        const Vec2 lowerEdge{0, -thumbnail->getContentSize().height * kShrinking / 2};
        trail->setVisible(false);
        trail->runAction(sequence(delay(kLookTime), show(), moveTo(kFlightTime, target + lowerEdge)));
        // The thumbnail carries its trail along, so that changePhoto can find and end it.
        thumbnail->setUserRef(trail);
    }
    // The print rests for 1 second, then flies for half a second, shrinking from 1.2 to 1.2 × 0.3
    // = 0.36 and turning twice. The trail waits and flies for the same times, so the two must be
    // changed together.
    thumbnail->runAction(
        sequence(after(kLookTime, [] { Common::sound.play("P004:003"); }),
                 spawn(moveTo(kFlightTime, target), scaleBy(kFlightTime, kShrinking), rotateBy(kFlightTime, kSpin)),
                 call([this, thumbnail] { changePhoto(thumbnail); })));
}

// The thumbnail is null when no photo could be made; the earlier print is taken down all the same.
void P004::changePhoto(KVSprite* thumbnail) {
    constexpr int kSparkleZ = 10;
    constexpr float kTrailTime = 0.5F, kNextFocusWait = 2;
    Common::sound.play("P004:004");
    if (auto* trail = dynamic_cast<ParticleSystem*>(thumbnail ? thumbnail->getUserRef() : nullptr)) {
        // Stops new particles only; those in the air get half a second to fade before the trail is
        // removed.
        trail->stopSystem();
        trail->runAction(sequence(delay(kTrailTime), removeSelf()));
    }

    if (m_currentPhotoSparkle) m_currentPhotoSparkle->removeFromParent();
    if (m_currentPhoto) m_currentPhoto->removeFromParent();
    m_currentPhoto = thumbnail;
    m_currentPhotoSparkle = YVParticle::add_by_node("particles/change05.plist", thumbnail, kSparkleZ);

    m_camera->setEnabled(true);
    showCameraCase(kNextFocusWait);
    enableNextBtn(true);
}

void P004::endPhotos() {
    // The finger and camera outlive the studio, so their hints have to be stopped by hand.
    stopTeach();
    hideCameraCase();
    // Must precede removeStudio: a click after it would reach createPhoto with the performer
    // already null.
    m_camera->setEnabled(false);
    Common::sound.stop(kNarration);
    removeStudio();
}

/// Like the dress-up board, it never comes back. The camera is kept for its count of photos.
void P004::removeStudio() {
    std::exchange(m_studio, nullptr)->removeFromParent();
    m_roleLayer = nullptr;
    m_role = nullptr;
    m_photoTexture = nullptr;
    Loading::purgeCaches();
}

}  // namespace hollimo
