// How the photo stage begins, how its time runs, and how it ends.
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/minigames/p003/P003.h"
#include "game/shell/kit/CountIn.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr const char* kClockTimer = "countdown";
// Also serves as a state: `isTimeUp` is true for as long as this timer is scheduled.
constexpr const char* kEndTimer = "checkCanEndPhoto";

}  // namespace

void P003::beginPhotoStage() {
    m_startPosition = m_barPanel->convertToNodeSpace(YVNode::world_pos(m_startMarker));
    // Has to come before the first `showItems`, since the three method pointers are null until
    // now. They are switched together, so that hint, stop and follow-up belong to the same mode.
    setGuided(sm_firstPlay);
    // The guided start schedules no clock, so the time stays at 45 until `startCountdown` is
    // called.
    if (!sm_firstPlay) return startCountdown();
    createTipFinger();
    showItems();
}

void P003::setGuided(bool guided) {
    m_tip = guided ? &P003::tipRandomItemFirstPlay : &P003::tipRandomItem;
    m_stopTip = guided ? &P003::stopTipFirstPlay : &P003::stopTip;
    m_afterPhoto = guided ? &P003::afterTakePhotoFirstPlay : &P003::afterTakePhoto;
}

void P003::startCountdown() {
    countDown321go([this] {
        schedule(kClockTimer, [this](float) { countdown(); }, {.interval = 1});
        showItems();
    });
}

void P003::countDown321go(std::function<void()> done) {
    constexpr Vec2 kAboveMiddle{0, 100};
    // The layout takes no touches during the count-in, and is enabled again just before `done`
    // starts the clock and the first turn.
    getLayout()->setEnabled(false, true);

    auto* counter = create<CountIn>();
    counter->setPosition(getWinSize().center() + kAboveMiddle);
    getLayout()->addChild(counter, kEffectZ, "counter");

    const auto showCount = [counter](const std::string& count) {
        counter->stamp(CountIn::getPicture(count), sequence(delay(0.6F), fadeOut(0.2F)));
    };
    counter->start(showCount, [this, done = std::move(done)] {
        getLayout()->setEnabled(true, true);
        done();
    });
}

void P003::countdown() {
    // The time is lowered before it is shown, so the first tick turns 45 into 44.
    GameCommonFunc::showTimeLeft(m_timeLabel, --m_timeLeft);
    if (m_timeLeft == 0) {
        unschedule(kClockTimer);
        // Reaching zero doesn't end the stage at once: this second timer keeps asking until a
        // photo in progress is finished.
        schedule(kEndTimer, [this](float) { checkCanEndPhoto(); });
    }
}

void P003::addCountdown() {
    constexpr int kBonusSeconds = 2;
    // The clock shows the bonus only with its next tick: 30 becomes 32 here, and 31 is what
    // appears.
    m_timeLeft += kBonusSeconds;

    // Each bonus gets a label of its own, so a second one can rise while the first is still
    // fading.
    Label* bonus = Label::createWithBitmapFont(m_bonusLabel->getString(), m_bonusLabel->getBitmapFontFile());
    if (!bonus) return;
    bonus->setPosition(m_bonusLabel->getPosition());
    bonus->setScale(0.5F);
    m_bonusLabel->getParent()->addChild(bonus, m_bonusLabel->getLocalZOrder());
    bonus->runAction(
        sequence(scaleTo(0.1F, 1), moveBy(0.5F, {0, 5}), spawn(moveBy(0.5F, {0, 80}), fadeOut(0.5F)), removeSelf()));
}

void P003::checkCanEndPhoto() {
    if (!m_canEndPhoto) return;
    // Stopped first, so that the stage can't be ended twice.
    unschedule(kEndTimer);
    endTakePhoto();
}

/// While the last photo is being finished; after that the bar is disabled.
bool P003::isTimeUp() const {
    return isScheduled(kEndTimer);
}

void P003::endTakePhoto() {
    constexpr float kLookAtPile = 2.5F;
    // Pending hints, a touch in progress and the arrival action are stopped before the bar is
    // disabled, so none of them runs on into the change of stage.
    stopAllActionsByTag(kDelayedHintTag);
    if (m_dragged) m_dragged->cancelThisTouch();
    stopActionByTag(kArrivalTag);
    m_barPanel->setEnabled(false, true);

    // Without a photo there is nothing to vote on, so the game ends here with no lamps.
    if (m_stock.getPhotoCount() == 0) return gameFinish(GameNumber::PhotoShow, 0, 0);
    changeStage(
        kLookAtPile, [this] { initVote(); }, [this] { beginVote(); });
}

}  // namespace hollimo
