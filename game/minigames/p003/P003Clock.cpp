// How the photo stage begins, how its time runs, and how it ends.
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Common.h"
#include "game/minigames/p003/P003.h"
#include "game/shell/kit/YVNode.h"

namespace hollimo {
namespace {

constexpr const char* kClockTimer = "countdown";
constexpr const char* kEndTimer = "checkCanEndPhoto";

/// One second of the 3-2-1-go.
TimedAction* showCount(KVSprite* counter, const char* count) {
    const auto load = [counter, count] {
        counter->loadSpriteTexture(format("game/P002_scooter/counter/%s.png", count), false);
        counter->setScale(1.5F);
    };
    return sequence(call(load), spawn(scaleTo(0.2F, 1), fadeIn(0.2F)), delay(0.6F), fadeOut(0.2F));
}

}  // namespace

void P003::beginPhotoStage() {
    m_startPosition = m_barPanel->convertToNodeSpace(YVNode::world_pos(m_startMarker));
    setGuided(sm_firstPlay);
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
    getLayout()->setEnabled(false, true);
    Common::sound.play("P002:aside_countdown");

    auto* counter = create<KVSprite>();
    counter->setPosition(getWinSize().center() + kAboveMiddle);
    counter->setOpacity(0);
    getLayout()->addChild(counter, kEffectZ, "counter");

    std::vector<TimedAction*> steps;
    for (const char* count : {"3", "2", "1", "go"}) steps.push_back(showCount(counter, count));
    counter->runAction(sequence(sequence(steps), removeSelf(), call([this] { getLayout()->setEnabled(true, true); }),
                                call(std::move(done))));
}

void P003::countdown() {
    constexpr int kHurryFrom = 9;
    constexpr Color3B kHurryColor{255, 0, 0};
    constexpr float kPulse = 1.1F;

    m_timeLabel->setString(std::to_string(--m_timeLeft));
    m_timeLabel->setColor(m_timeLeft > kHurryFrom ? kWhite : kHurryColor);
    if (m_timeLeft <= kHurryFrom) {
        m_timeLabel->runAction(sequence(scaleBy(0.15F, kPulse), scaleBy(0.15F, 1 / kPulse)));
        Common::sound.play("common:013");
    }
    if (m_timeLeft == 0) {
        unschedule(kClockTimer);
        schedule(kEndTimer, [this](float) { checkCanEndPhoto(); });
    }
}

void P003::addCountdown() {
    constexpr int kBonusSeconds = 2;
    m_timeLeft += kBonusSeconds;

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
    unschedule(kEndTimer);
    endTakePhoto();
}

/// While the last photo is being finished; after that the bar is disabled.
bool P003::isTimeUp() const {
    return isScheduled(kEndTimer);
}

void P003::endTakePhoto() {
    constexpr float kLookAtPile = 2.5F;
    stopAllActionsByTag(kDelayedHintTag);
    if (m_dragged) m_dragged->cancelThisTouch();
    stopActionByTag(kArrivalTag);
    m_barPanel->setEnabled(false, true);

    if (m_stock.getPhotoCount() == 0) return gameFinish(GameNumber::PhotoShow, 0, 0);
    changeStage(
        kLookAtPile, [this] { initVote(); }, [this] { beginVote(); });
}

}  // namespace hollimo
