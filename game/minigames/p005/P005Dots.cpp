// The clapperboard opens the first audition: two patterns of dots, each joined by one line.
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/media/KVCanvas.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/minigames/p005/P005.h"
#include "game/shell/kit/WhiteFlash.h"

namespace hollimo {
namespace {

constexpr int kPatternsToDraw = 2;
constexpr float kFirstTipWait = 3, kTipWait = 5;
constexpr float kPulseTime = 0.1F;

bool isOn(const Touch& touch, Vec2 dot) {
    constexpr float kReach = 30;
    return touch.location.distance(dot) < kReach;
}

void pulse(Node* dot) {
    // The scale is multiplied, so pulses add up: two of them make 1.1 x 1.1 = 1.21. The first dot
    // can be picked up repeatedly, which is why onTouchScreenEnded1() sets it back to its saved
    // scale.
    dot->runAction(eased(Ease::CubicOut, scaleBy(kPulseTime, 1.1F)));
}

void playNoteOfDot(size_t number) {
    Common::sound.play(format("P005:point_%02zu", number));
}

/// A canvas is as large as the screen and nearly all clear, so only the part that has been drawn on is painted.
void showOnly(KVCanvas* canvas, const Rect& part) {
    // The sprite's position counts from the middle of the canvas. On a canvas of 1000 x 600, a
    // part centred on (600, 300) goes to (100, 0), so the drawing stays in place however small the
    // part is.
    Sprite* picture = canvas->getCanvasSprite();
    picture->initWithTexture(picture->getTexture(), part, false);
    picture->setPosition(part.center() - canvas->getContentSize().center());
}

void wipe(KVCanvas* canvas) {
    // Clearing the pixels isn't enough: the part shown must be emptied too, since drawLine() takes
    // it for the area drawn on so far.
    canvas->clear(0, 0, 0, 0);
    showOnly(canvas, {});
}

void drawLine(KVCanvas* canvas, Vec2 from, Vec2 to) {
    canvas->beginDraw();
    canvas->drawLine(from, to);
    canvas->endDraw();

    // The margin leaves room for the pen's width. A line from (100, 50) to (200, 50) claims x from
    // 84 to 216 and y from 34 to 66.
    constexpr float kPenReach = 16;
    const auto around = [](Vec2 point) {
        return Rect(std::round(point.x) - kPenReach, std::round(point.y) - kPenReach, 2 * kPenReach, 2 * kPenReach);
    };
    const Rect line = around(from).united(around(to)), earlier = canvas->getCanvasSprite()->getTextureRect();
    // An empty area is left out, as uniting with it could stretch the part to the canvas's corner.
    // The intersection below then keeps the part within the texture.
    const Rect drawn = earlier.size.isEmpty() ? line : line.united(earlier);
    showOnly(canvas, drawn.intersection({{0, 0}, canvas->getContentSize()}));
}

}  // namespace

// The clapperboard

void P005::switchToStage() {
    setTipSomething([this] { tipDrawLine(); });
    const auto whileWhite = [this] {
        getLayout()->setVisible(true);
        m_towerScene->setVisible(false);
        for (Node* pattern : getLayout()->getSubNode("pointLayer")->getChildren()) {
            pattern->setVisible(false);
            // A pattern needs at least two dots, for the touch handlers take it for granted that
            // there is a next one after the first.
            if (pattern->getChildrenCount() > 1) m_patterns.emplace_back(pattern);
        }
    };
    m_white->flash(WhiteFlash::kSceneChangeTime, whileWhite, [this] { awaitAction(); });
}

/// The board claps at a touch anywhere, or by itself.
void P005::awaitAction() {
    constexpr float kPatience = 3;
    KVSkeletonAnimation* board = getLayout()->getSubSkeleton("director");
    if (!board) return beginAudition1();

    auto* listener = create<TouchListener>();
    listener->onBegan = [this, board](const Touch&) {
        // This calls off the wait for the board to clap by itself, and must come before
        // movieBoard(), which runs actions of its own on the board.
        board->stopAllActions();
        movieBoard(board);
        return false;
    };
    EventDispatcher::instance().addListener(listener, board);
    board->runActionDelay(kPatience, [this, board] { movieBoard(board); });
}

void P005::movieBoard(KVSkeletonAnimation* board) {
    constexpr float kSoundDelay = 0.3F, kDropTime = 0.5F;
    board->runActionDelay(kSoundDelay, [] { Common::sound.play("P005:003"); });
    // With the listener gone, further touches can't start the clap again while it plays.
    EventDispatcher::instance().removeListenersOf(board);
    board->playAnimation("aniAction");

    const Vec2 belowTheScreen{board->getPositionX(), -board->getBoundingBox().size.height};
    board->runAction(
        sequence(after(board->getAnimationDuration("aniAction"), [] { Common::sound.play("P003:itemIn"); }),
                 eased(Ease::BackIn, moveTo(kDropTime, belowTheScreen)), hide(), call([this] { beginAudition1(); })));
}

// The patterns

void P005::beginAudition1() {
    Common::sound.play("P005:aside_playmagic");
    createTipFinger();
    const int performerZ = m_performer->getParent()->getLocalZOrder();
    m_linesCanvas = addCanvas(performerZ + 1);
    m_dragCanvas = addCanvas(performerZ + 2);
    // If a canvas is lacking or there are too few patterns, the dots are skipped and the fireflies
    // come at once.
    if (!m_linesCanvas || !m_dragCanvas || m_patterns.size() < kPatternsToDraw) return beginAudition2();

    auto* listener = create<TouchListener>();
    listener->onBegan = std::bind_front(&P005::onTouchScreenBegan1, this);
    listener->onMoved = std::bind_front(&P005::onTouchScreenMoved1, this);
    listener->onEnded = listener->onCancelled = std::bind_front(&P005::onTouchScreenEnded1, this);
    // The listener hangs on the patterns' parent, so one serves both patterns, and finishPattern()
    // finds it there to remove it.
    EventDispatcher::instance().addListener(listener, getLayout()->getSubNode("pointLayer"));
    showPoints([this] { delayTipSomething(kFirstTipWait); });
}

KVCanvas* P005::addCanvas(int z) {
    auto* canvas = create<KVCanvas>(getWinSize().width, getWinSize().height);
    if (!canvas) return nullptr;
    canvas->setPen(create<KVPen>("game/P005_movie/connecter.png"));
    wipe(canvas);
    getLayout()->addChild(canvas, z);
    return canvas;
}

void P005::showPoints(std::function<void()> then) {
    constexpr float kTimePerDot = 0.2F;
    m_pattern = takeOne(m_patterns);
    m_pattern->setVisible(true);
    m_dotIndex = 1;

    float wait = 0;
    // The order of the children is the order in which the dots are joined. Their positions are
    // kept in world space, to be compared with touches directly. Each dot starts to appear when
    // the one before it is done, the fifth after 0.8 seconds.
    for (Node* dot : m_pattern->getChildren()) {
        dot->setOpacity(0);
        dot->runAction(sequence(delay(wait), fadeIn(kTimePerDot)));
        m_dots.push_back({dot, m_pattern->convertToWorldSpace(dot->getPosition())});
        wait += kTimePerDot;
    }
    // The first dot can be picked up while the others still appear, but the line gets no further
    // until m_ready is set. A finger that is drawing by then needs no tip.
    runActionDelay(wait, [this, then = std::move(then)] {
        m_ready = true;
        if (!m_drawingFinger) then();
    });
}

/// The finger traces what is left of the pattern, again and again.
void P005::tipDrawLine() {
    constexpr float kTimePerLine = 0.8F, kRest = 0.8F;
    KVSkeletonAnimation* finger = getTipFinger();
    std::vector<TimedAction*> steps{call([finger] { finger->setToSetupPose(); }), place(getReachedDot().position),
                                    fadeIn(kTipFadeTime)};
    // With the line at the second of five dots, m_dotIndex is 2, and the finger goes from there to
    // the third, fourth and fifth.
    for (size_t next = m_dotIndex; next < m_dots.size(); ++next) {
        steps.push_back(moveTo(kTimePerLine, m_dots[next].position));
    }
    steps.push_back(sequence(fadeOut(kTipFadeTime), delay(kRest)));
    finger->runAction(repeatForever(sequence(steps)));
}

bool P005::onTouchScreenBegan1(const Touch& touch) {
    if (isIdleFinger(touch)) return true;
    createTouchPar();
    if (m_touchParticles) m_touchParticles->setPosition(touch.location);
    if (m_dotIndex > 0) pickUpLine(touch);
    return true;
}

void P005::onTouchScreenMoved1(const Touch& touch) {
    if (isIdleFinger(touch)) return;
    if (m_touchParticles) m_touchParticles->setPosition(touch.location);
    if (!m_ready || m_dotIndex == 0) return;
    // A finger that came down beside the dot can still pick up the line by sliding onto it.
    if (!m_drawingFinger) return pickUpLine(touch);

    // The loose end of the line is drawn afresh for each move. Lines between joined dots are on
    // the other canvas and stay.
    wipe(m_dragCanvas);
    if (isOn(touch, m_dots[m_dotIndex].position)) {
        joinNextDot();
    } else {
        drawLine(m_dragCanvas, getReachedDot().position, touch.location);
    }
}

void P005::onTouchScreenEnded1(const Touch& touch) {
    if (isIdleFinger(touch)) return;
    removeTouchPar();
    // After a finished pattern this is 0 and m_dots may be empty, so nothing below may run then.
    if (m_dotIndex == 0) return;
    if (const KVBase* first = convertToKVBase(m_dots.front().node); first && m_dotIndex == 1) {
        first->nodeInstance()->runAction(eased(Ease::CubicOut, scaleTo(kPulseTime, first->getSavedScale())));
    }
    m_drawingFinger.reset();
    wipe(m_dragCanvas);
    delayTipSomething(kTipWait);
}

void P005::pickUpLine(const Touch& touch) {
    // m_dotIndex must be at least 1 here, and both callers see to that.
    const Dot& dot = getReachedDot();
    if (!isOn(touch, dot.position)) return;
    if (m_dotIndex == 1) {
        // A line from the dot to itself leaves a single mark, which the next move wipes away.
        drawLine(m_dragCanvas, dot.position, dot.position);
        pulse(dot.node);
    }
    playNoteOfDot(m_dotIndex);
    m_drawingFinger = touch.id;
    stopTipSomething();
    stopDelayTipSomething();
}

void P005::joinNextDot() {
    const Dot& next = m_dots[m_dotIndex];
    pulse(next.node);
    // The line must be drawn before m_dotIndex goes up, while getReachedDot() is still the dot it
    // starts from. Going from 2 to 3, it joins the second dot to the third and plays note 3.
    drawLine(m_linesCanvas, getReachedDot().position, next.position);
    playNoteOfDot(++m_dotIndex);
    if (m_dotIndex == m_dots.size()) finishPattern();
}

void P005::finishPattern() {
    constexpr float kTimeToAdmire = 0.4F, kFadeTime = 0.5F;
    // The zero keeps the touch handlers from drawing or picking up a line until showPoints() lays
    // out the next pattern.
    m_dotIndex = 0;
    m_drawingFinger.reset();
    m_ready = false;
    removeTouchPar();
    stopDelayTipSomething();
    const bool isLast = ++m_patternsDone == kPatternsToDraw;
    if (isLast) EventDispatcher::instance().removeListenersOf(m_pattern->getParent());

    runAction(sequence(
        after(kTimeToAdmire, [isLast] { Common::sound.play(isLast ? "P005:005" : "P005:004"); }),
        spawn(targeted(m_pattern, fadeOut(kFadeTime)), targeted(m_linesCanvas->getCanvasSprite(), fadeOut(kFadeTime))),
        call([this] { leavePattern(); })));
}

void P005::leavePattern() {
    m_pattern->removeFromParent();
    m_dots.clear();
    if (m_patternsDone < kPatternsToDraw) {
        // The fade has left the canvas transparent. It is wiped before it becomes visible again,
        // or the old line would flash up.
        wipe(m_linesCanvas);
        m_linesCanvas->getCanvasSprite()->setOpacity(255);
        showPoints([this] { delayTipSomething(kTipWait); });
        return;
    }
    getLayout()->removeSubNode("pointLayer");
    m_patterns.clear();
    std::exchange(m_linesCanvas, nullptr)->removeFromParent();
    std::exchange(m_dragCanvas, nullptr)->removeFromParent();
    beginAudition2();
}

void P005::createTouchPar() {
    constexpr int kSparklesZ = 61;
    if (m_touchParticles) return;
    m_touchParticles = create<ParticleSystem>("particles/blink_draw.plist");
    getLayout()->addChild(m_touchParticles, kSparklesZ);
}

void P005::removeTouchPar() {
    // The member is emptied at once, so the next touch gets new sparkles while the old ones die
    // down. The local pointer keeps those alive through the calls below.
    if (const RefPtr<ParticleSystem> sparkles = std::exchange(m_touchParticles, nullptr)) {
        sparkles->stopSystem();
        sparkles->setAutoRemoveOnFinish(true);
    }
}

}  // namespace hollimo
