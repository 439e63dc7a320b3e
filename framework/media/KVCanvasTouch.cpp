/*
 * Turns touches into strokes of the pen. doTouchBegan saves the picture for undo, readies the
 * stroke render and stamps the first point; doTouchMoved draws from the last point to the new one;
 * doTouchEnded closes the stroke, which keeps, drops or redraws what the stroke render shows.
 * m_drawing is up for the whole stroke and stops touchBegan from accepting a second finger. A
 * smooth stroke also gathers its points, which are thinned to key points for the curve at the end.
 */
#include "framework/media/KVCanvas.h"
#include "framework/media/KVPenDouble.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

/// In a smooth stroke, moves shorter than this are the finger's trembling.
constexpr float kMinSmoothMove = 5;

/// A stroke has a corner where it has turned by more than this, after running for longer than that.
constexpr float kCornerDegrees = 5;
constexpr float kMinRunLength = 10;

/// The inner point of the stretch whose two arms are closest together; its last point when it has no inner one.
Vec2 findSharpestCorner(std::span<const Vec2> stretch) {
    Vec2 corner = stretch.back();
    float smallestAngle = INFINITY;
    for (size_t i = 1; i + 1 < stretch.size(); ++i) {
        // Both headings are taken with the inner point second, so on a straight run they are 180
        // degrees apart, and the sharper the turn, the smaller the difference.
        const float angle = KVUtils::subDegree(KVUtils::twoPointDegreeNormal(stretch[i - 1], stretch[i]),
                                               KVUtils::twoPointDegreeNormal(stretch[i + 1], stretch[i]));
        // Of equally sharp corners the first one stays.
        if (angle >= smallestAngle) continue;
        smallestAngle = angle;
        corner = stretch[i];
    }
    return corner;
}

}  // namespace

void KVCanvas::setTouchDrawEnabled(bool enabled, bool previewOnly, bool smooth, bool tapsOnly) {
    m_touch.enabled = enabled;
    m_touch.previewOnly = previewOnly;
    m_touch.smooth = smooth;
    m_touch.tapsOnly = tapsOnly;
}

void KVCanvas::setTouchDrawOffset(Vec2 offset, bool afterConversion) {
    m_touch.offset = offset;
    m_touch.offsetAfterConversion = afterConversion;
}

void KVCanvas::onEnter() {
    KVLayer::onEnter();
    addTouchEventListener(true, false);
}

void KVCanvas::onExit() {
    removeTouchEventListener();
    KVLayer::onExit();
    // No finger's lifting will be heard any more.
    if (std::exchange(m_drawing, false) && m_pen) endContinuousLine();
}

bool KVCanvas::isTouchableNow() const {
    return m_touch.enabled && isEnabled() && !m_drawing;
}

Vec2 KVCanvas::toCanvasPoint(const Touch& touch) const {
    const Vec2 point = m_touch.offsetAfterConversion ? convertToNodeSpace(touch.location) + m_touch.offset
                                                     : convertToNodeSpace(touch.location + m_touch.offset);
    // Flipping mirrors the point within the canvas's height: at a height of 100, y = 30 becomes
    // 70.
    return {point.x, m_touch.flipY ? m_size.height - point.y : point.y};
}

bool KVCanvas::touchBegan(const Touch& touch) {
    if (!isTouchableNow() || !(m_touch.outside || m_touch.area.contains(toCanvasPoint(touch)))) return false;
    KVLayer::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void KVCanvas::touchMoved(const Touch& touch) {
    if (!m_touch.enabled) return;
    KVLayer::touchMoved(touch);
    doTouchMoved(touch);
}

void KVCanvas::touchEnded(const Touch& touch) {
    // A stroke during which drawing was switched off must still end, or no other could ever begin.
    KVLayer::touchEnded(touch);
    if (m_drawing) doTouchEnded(touch);
}

void KVCanvas::doTouchBegan(const Touch& touch) {
    if (!m_pen) return;
    m_drawing = true;
    notify(m_callbacks.began, touch);
    // The callback may have taken the pen away. m_drawing stays up even so, until doTouchEnded
    // lowers it.
    if (!m_pen) return;
    // Saved after the callback and before the first stamp, so an undo keeps what the callback
    // painted and removes the whole stroke.
    pushUndo();
    m_lastPoint = toCanvasPoint(touch);
    if (m_touch.smooth) {
        m_strokePoints = {m_lastPoint};
        m_keyPoints.clear();
        // Kept before the first stamp, so that redrawStrokeAsCurve can start from the same colour.
        m_pen->backupPenColor();
    }
    // This has to come before beginDraw, which chooses its target by whether the stroke render is
    // shown.
    prepareStrokeRenders();
    m_pen->beginDrawContinuousLine();
    beginDraw();
    drawPoint(m_lastPoint);
    endDraw();
    notify(m_callbacks.beganAfter, touch);
}

void KVCanvas::doTouchMoved(const Touch& touch) {
    if (!m_pen || m_touch.tapsOnly) return;
    const Vec2 point = toCanvasPoint(touch);
    if (m_touch.smooth) {
        // m_lastPoint stays where it is when a move is dropped, so slow movement adds up: two
        // moves of 3 in one direction draw a line of 6 at the second.
        if (point.distance(m_lastPoint) < kMinSmoothMove) return;
        m_strokePoints.push_back(point);
    }
    beginDraw();
    drawLine(m_lastPoint, point);
    endDraw();
    m_lastPoint = point;
    notify(m_callbacks.drawing, touch);
}

void KVCanvas::doTouchEnded(const Touch& touch) {
    if (m_pen) {
        endContinuousLine();
        notify(m_callbacks.ended, touch);
    }
    m_drawing = false;
}

void KVCanvas::endContinuousLine() {
    // False for a stroke painted straight onto the picture, which has nothing to merge, and for a
    // preview, which is to vanish.
    const bool keepsStroke = isStrokeShown() && !m_touch.previewOnly;
    if (keepsStroke && m_touch.smooth) redrawStrokeAsCurve();
    // Before the merging, since a pen that turns along the stroke stamps a tap only now.
    endPenLine();
    if (keepsStroke) copyPicture(*m_strokeRender, *m_render);
    // Hiding is enough to drop a preview, since prepareScratch empties the render before its next
    // use. It also sends later drawing to the picture again.
    if (m_strokeRender) m_strokeRender->setVisible(false);
    if (auto* doublePen = dynamic_cast<KVPenDouble*>(m_pen.get())) doublePen->setPenRender(nullptr, nullptr);
}

void KVCanvas::redrawStrokeAsCurve() {
    computeBezierCurveKeyPoint(m_strokePoints, m_keyPoints);
    // The freehand line is ended first; prepareStrokeRenders then wipes it from the stroke render,
    // so only the curve is left to be merged.
    endPenLine();
    m_pen->restorePenColor();
    prepareStrokeRenders();
    m_pen->beginDrawContinuousLine();
    beginDraw();
    drawSmoothLine(m_keyPoints);
    endDraw();
}

void KVCanvas::endPenLine() {
    // Such a pen may still stamp while it ends its line, so a render has to be open around the
    // call.
    const bool mayStamp = m_pen->isPenAutoRotate();
    if (mayStamp) beginDraw();
    m_pen->endDrawContinuousLine();
    if (mayStamp) endDraw();
}

// Compares the heading of a run's first step with the heading from its start to the current point,
// and adds a corner once they differ enough over a long enough run. For (0,0), (6,0), (12,0),
// (12,6), (12,12) the heading at (12,6) is about 27 degrees off after a run of 18. The sharpest
// point between is (12,0), so the result is (0,0), (12,0), (12,12).
void KVCanvas::computeBezierCurveKeyPoint(std::span<const Vec2> points, std::vector<Vec2>& out) {
    if (points.size() <= 2) {
        out.assign(points.begin(), points.end());
        return;
    }
    out = {points.front()};
    size_t start = 0;
    float runLength = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        runLength += points[i].distance(points[i - 1]);
        const float firstHeading = KVUtils::twoPointDegreeNormal(points[start + 1], points[start]);
        const float heading = KVUtils::twoPointDegreeNormal(points[i], points[start]);
        if (KVUtils::subDegree(heading, firstHeading) <= kCornerDegrees || runLength <= kMinRunLength) continue;
        out.push_back(findSharpestCorner(points.subspan(start + 1, i - start)));
        // The next run starts at the point where the turn was noticed, not at the corner just
        // added.
        start = i;
        runLength = 0;
    }
    out.push_back(points.back());
}

// NOLINTNEXTLINE(*-unnecessary-value-param): the copy outlives a callback that replaces itself
void KVCanvas::notify(DrawCallback callback, const Touch& touch) {
    if (callback) callback(this, touch);
}

}  // namespace hollimo
