// How the row moves: under a finger, flung, and rolled.
#include "game/home/bar/DScrollLayer.h"

#include <utility>

#include "engine/scene/View.h"
#include "game/home/bar/DScrollDragManager.h"

namespace hollimo {
namespace {

// Enlarges the touch area about the row's centre: a height of 110 becomes 159.5, so a finger may
// miss the row by almost 25 points above or below.
constexpr float kTouchAreaScale = 1.45F;

// In points a second, and a second squared
constexpr float kSlowestFling = 100;
constexpr float kFastestFling = 2000;
// A fling at 600 points a second thus lasts 0.4 s and covers about 120 points.
constexpr float kDeceleration = 1500;

constexpr float kEntryRollTime = 0.5F;
constexpr float kRollBackTime = 1;

constexpr char kFlingTimer[] = "updateScrollAutoMove";
constexpr char kRollTimer[] = "updateRoll";

}  // namespace

bool DScrollLayer::init(int house, void* /*unused*/) {
    if (!KVLayer::init()) return false;
    m_house = house;
    initScrollBase();
    initItems();

    m_dragManager = create<DScrollDragManager>(this);
    m_dragManager->setVisible(false);
    addChild(m_dragManager);
    return true;
}

void DScrollLayer::initScrollBase() {
    // getRightEdge answers this width, so it has to be set before anything is measured against the
    // screen's edge.
    setContentSize({View::instance().getVisibleSize().width, kRowHeight});
    setMoveAbleRect({{}, getContentSize()});
}

// Dragging

void DScrollLayer::registerScrollTouch() {
    // Registering again replaces the old area instead of laying a second one over it.
    if (m_touchArea) m_touchArea->removeFromParent();
    m_touchArea = create<KVSprite>();
    m_touchArea->setContentSize(getContentSize() * kTouchAreaScale);
    m_touchArea->setPosition(getContentSize().center());
    m_touchArea->setVisible(false);
    m_touchArea->setInvisibleTouchAble(true);
    m_touchArea->noClickMoveEffect();
    m_touchArea->setOnTouchAble([this](Node*, KVTouchEvent* event) { return onScrollTouchAble(event); });
    m_touchArea->setOnWillMoveTo([this](Node*, KVTouchEvent* event) { return onScrollWillMoveTo(event); });
    m_touchArea->setOnTouchEnded([this](Node*, KVTouchEvent*) { onScrollTouchEnd(); });
    addChild(m_touchArea);

    for (DScrollItem* item : m_items) registerTouchToItem(item);
}

void DScrollLayer::registerTouchToItem(DScrollItem* item) {
    item->noClickMoveEffect();
    // The same finger drags the row, which lies below.
    item->setTouchSwallowsTouches(false);
    item->setOnTouchAble(m_touchAbleSelector);
    item->setOnWillMoveTo(m_willMoveToSelector);
    item->setOnTouchEnded(m_touchEndSelector);
}

void DScrollLayer::endScrollTouch(const Touch& touch) {
    if (m_touchArea) m_touchArea->endThisTouch(touch);
}

bool DScrollLayer::onScrollTouchAble(const KVTouchEvent* event) {
    if (m_paused) return false;
    // A touch catches a row that is flung or rolling. Surplus clones stay for now.
    stopScroll(false);
    m_sample = {.previousTime = event->elapsed, .time = event->elapsed};
    return true;
}

bool DScrollLayer::onScrollWillMoveTo(const KVTouchEvent* event) {
    if (!m_paused) {
        scrollBy(event->touch.getDelta().x);
        perScrollSpeed(event);
    }
    // The touch area itself must stay where it is; only the items have moved.
    return false;
}

// Moves that carry the same time are added up before dividing. After a touch at 100 ms, moves of
// 10 and 6 points, both at 116 ms, make 16 points in 0.016 s, or 1000 points a second.
void DScrollLayer::perScrollSpeed(const KVTouchEvent* event) {
    if (event->elapsed != m_sample.time) {
        m_sample.previousTime = std::exchange(m_sample.time, event->elapsed);
        m_sample.distance = 0;
    }
    m_sample.distance += event->touch.getDelta().x;

    // A move in the very millisecond of the touch-down says nothing about the speed.
    const float seconds = static_cast<float>(m_sample.time - m_sample.previousTime) / 1000;
    if (seconds > 0) m_sample.speed = std::clamp(m_sample.distance / seconds, -kFastestFling, kFastestFling);
}

void DScrollLayer::onScrollTouchEnd() {
    // The sample is emptied even when the row is paused, so that the next drag can't inherit its
    // speed.
    const float speed = std::exchange(m_sample, {}).speed;
    if (m_paused) return;
    stopScroll(false);
    if (std::abs(speed) < kSlowestFling) return;
    m_flingSpeed = speed;
    ocTouchEndScrollAutoMove(true);
}

void DScrollLayer::scrollBy(float distance) {
    shiftChain(m_head, Side::End, distance);
    // Filling after each shift is what makes the row endless: the end that has come short gets a
    // spare item from the other end or a clone.
    fillItem(nullptr);
}

// Flinging

void DScrollLayer::ocTouchEndScrollAutoMove(bool open) {
    if (open) {
        schedule(kFlingTimer, [this](float seconds) { updateScrollAutoMove(seconds); });
    } else {
        unschedule(kFlingTimer);
    }
}

void DScrollLayer::updateScrollAutoMove(float seconds) {
    scrollBy(m_flingSpeed * seconds);
    // Works on the amount and puts the direction back afterwards: -600 over a tick of 0.1 s moves
    // the row by -60 and leaves -450. Once nothing is left, stopScroll sets the speed to 0, so an
    // overshoot has no effect.
    const float speedLeft = std::abs(m_flingSpeed) - kDeceleration * seconds;
    m_flingSpeed = std::copysign(speedLeft, m_flingSpeed);
    if (speedLeft <= 0) stopScroll(true);
}

// Rolling

void DScrollLayer::prepRoll() {
    m_inEntryRoll = true;
    roll(getRightEdge(), kEntryRollTime);
}

void DScrollLayer::prepRollBack() {
    roll(-getRightEdge(), kRollBackTime);
}

void DScrollLayer::roll(float distance, float seconds) {
    if (m_paused) return;
    // Also keeps the speed below from being divided by zero.
    if (distance == 0 || seconds <= 0) return stopRoll();
    // Has to come before the new distance and speed are set, since it clears both.
    stopScroll(true);
    m_rollLeft = std::abs(distance);
    m_rollSpeed = distance / seconds;
    schedule(kRollTimer, [this](float elapsed) { updateRoll(elapsed); });
}

void DScrollLayer::updateRoll(float seconds) {
    // The last step is cut to what is left, so the roll doesn't overshoot. 1000 points in 0.5 s
    // make 32 for a tick of 0.016 s: 31 ticks cover 992 and the last one 8.
    const float step = std::min(std::abs(m_rollSpeed) * seconds, m_rollLeft);
    scrollBy(std::copysign(step, m_rollSpeed));
    m_rollLeft -= step;
    if (m_rollLeft <= 0) rollFinish();
}

void DScrollLayer::rollFinish() {
    stopScroll(true);
    // The flag is cleared before the call, so the selector can start an ordinary roll without
    // being called again at its end.
    if (std::exchange(m_inEntryRoll, false)) notify(m_prepareReadySelector, this);
}

// Stopping

void DScrollLayer::stopRoll() {
    unschedule(kRollTimer);
    m_rollLeft = m_rollSpeed = 0;
}

void DScrollLayer::stopScroll(bool clean) {
    ocTouchEndScrollAutoMove(false);
    m_flingSpeed = 0;
    stopRoll();
    if (clean) clearUpAllItems();
}

// Keeps the surplus clones, so the chain stays just as it was when it came to rest.
void DScrollLayer::pauseScroll() {
    m_paused = true;
    stopScroll(false);
}

}  // namespace hollimo
