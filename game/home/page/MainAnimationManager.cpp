/*
 * Moves the clouds and decides what is heard: the music, the birdsong or the sound box's tune. The
 * bugles hold the town's choice between music and birdsong. Entering a house and playing the sound
 * box change the sound but leave that choice alone, so that stopSoundBox can bring it back.
 * Bugles, screen and clouds that the layout lacks are skipped.
 */
#include "game/home/page/MainAnimationManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "game/home/page/P032.h"
#include "game/home/page/P032Sound.h"
#include "game/shell/kit/YVGet.h"

namespace hollimo {
namespace {

constexpr int kCloudCount = 4;

/// Either the music plays, or the birds sing.
void playMusic(bool on) {
    on ? UtilSoundKey::resumeBackgroundMusic() : UtilSoundKey::pauseBackgroundMusic();
    P032Sound::getInstance()->playEnvironmentalAudio(!on);
}

void showMusic(KVSkeletonAnimation* skeleton, bool on) {
    if (skeleton) skeleton->playAnimation(on ? "aniRun" : "aniIdle", true);
}

}  // namespace

bool MainAnimationManager::init(P032* page) {
    if (!MainManager::init(page)) return false;
    m_bugles = {getJson()->getSubSkeleton("bugle_L"), getJson()->getSubSkeleton("bugle_R")};
    m_screen = getJson()->getSubSkeleton("screen");
    for (KVSkeletonAnimation* bugle : m_bugles) {
        if (!bugle) continue;
        bugle->noClickMoveEffect();
        bugle->setMoveAble(true);
        bugle->setHorizontalMove(false);
        bugle->setOnTouchAble([this](Node*, KVTouchEvent*) { return onBugleTouchAble(); });
    }

    const KVLayer* sky = getJson()->getSubLayer("skyLayer");
    for (int cloud = 1; cloud <= kCloudCount; ++cloud) cloundAction(YVGet::kv_sprite(format("%02d", cloud), sky));
    return true;
}

void MainAnimationManager::cloundAction(Node* cloud) {
    if (!cloud) return;
    const float halfWidth = cloud->getContentSize().width / 2;
    const Vec2 beyondTheSky{cloud->getParent()->getContentSize().width + halfWidth, cloud->getPositionY()};
    // The time doesn't depend on the way left, so the first trip, from where the layout put the
    // cloud, can be slower: in a sky 2000 wide a cloud 200 wide goes from 1000 to 2100, and later
    // from -100 to 2100.
    const float tripSeconds = randomFloat(180, 240);
    const float restSeconds = randomFloat(5, 15);

    cloud->stopAllActions();
    // The cloud jumps back to the left edge while hidden. The next trip starts from this callback,
    // so the rounds don't nest.
    cloud->runAction(sequence(moveTo(tripSeconds, beyondTheSky), hide(), after(restSeconds, [=, this] {
                                  cloud->setPositionX(-halfWidth);
                                  cloud->setVisible(true);
                                  cloundAction(cloud);
                              })));
}

bool MainAnimationManager::onBugleTouchAble() {
    if (!doIns()->getTouchOn() || doIns()->hasRoomWithStatus(RoomScaleStatus::Big)) return false;

    const bool on = m_bugleStatus == SoundStatus::Off;
    m_bugleStatus = on ? SoundStatus::On : SoundStatus::Off;
    setBugleOpen(on);
    showMusic(m_screen, on);
    playMusic(on);
    P032Sound::getInstance()->play(UtilSoundKey::m_button);
    return false;
}

// Changes what the bugles show, not m_bugleStatus or the sound.
void MainAnimationManager::setBugleOpen(bool on) {
    for (KVSkeletonAnimation* bugle : m_bugles) showMusic(bugle, on);
}

void MainAnimationManager::enterRoomOpenBackGroundMusic() {
    playMusic(true);
}

// One state serves the whole town, so the number of the house has no effect.
bool MainAnimationManager::setSoundBoxOpen(int /*house*/) {
    if (m_soundBoxStatus == SoundStatus::On) {
        silenceSoundBox();
        UtilSoundKey::resumeBackgroundMusic();
        return false;
    }
    m_soundBoxPlayKey = "BGM:BGM_begin";
    P032Sound::getInstance()->play(m_soundBoxPlayKey);
    UtilSoundKey::pauseBackgroundMusic();
    m_soundBoxStatus = SoundStatus::On;
    return true;
}

void MainAnimationManager::stopSoundBox() {
    silenceSoundBox();
    playMusic(m_bugleStatus == SoundStatus::On);
}

void MainAnimationManager::silenceSoundBox() {
    // The key is given up together with the tune, so a second call doesn't stop the same tune
    // again.
    P032Sound::stop(std::exchange(m_soundBoxPlayKey, {}));
    m_soundBoxStatus = SoundStatus::Off;
}

}  // namespace hollimo
