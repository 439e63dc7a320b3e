/*
 * Turns lines and curves into evenly spaced brush stamps. Curves are cut into short straight
 * pieces for stampLine, which sets stamps one m_drawStep apart, measured from m_lastPoint; stamp
 * then dresses a sprite and draws it. Passes nest through m_passDepth, and only the outermost one
 * resets m_lastPoint, so joined pieces keep their spacing. A continuous line holds one pass open
 * from beginDrawContinuousLine to endDrawContinuousLine, and paints into m_lineRender when that is
 * set.
 */
#include "engine/core/Random.h"
#include "framework/media/KVCanvas.h"
#include "framework/media/KVPen.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

/// Far from any canvas: the last point of a pass in which nothing has been drawn.
constexpr Vec2 kNoPoint{-99999, -99999};

// A result of 0 puts both controls on the point itself, so a sharp corner stays a corner. An angle
// of 60 degrees gives (60 - 15) / 90 of a third, which is a sixth.
float findSmoothing(Vec2 before, Vec2 point, Vec2 after) {
    constexpr float kSharpAngle = 15, kWideAngle = 135, kRampDegrees = 90, kFullSmoothing = 1.0F / 3;
    const float angle =
        KVUtils::subDegree(KVUtils::twoPointDegreeNormal(before, point), KVUtils::twoPointDegreeNormal(after, point));
    if (angle <= kSharpAngle) return 0;
    return angle >= kWideAngle ? kFullSmoothing : (angle - kSharpAngle) / kRampDegrees * kFullSmoothing;
}

}  // namespace

void KVPen::beginDraw() {
    if (RenderTexture* render = getOwnRender()) {
        render->setQueueMode(KVCanvas::isUseRenderQueueMode());
        render->begin();
    }
    beginDrawStep();
}

void KVPen::endDraw() {
    if (RenderTexture* render = getOwnRender()) {
        render->end();
        render->setQueueMode(true);
    }
    endDrawStep();
}

void KVPen::beginDrawStep() {
    if (m_passDepth++ > 0) return;
    m_atPassStart = true;
    m_lastPoint = kNoPoint;
}

void KVPen::beginDrawContinuousLine() {
    m_continuous = true;
    m_firstStampPending = m_autoRotate;
    // Makes the next call open a fresh pass. The depth of 1 that it leaves lasts until the line
    // ends, so each drawLine in between merely nests and m_lastPoint carries over from frame to
    // frame.
    m_passDepth = 0;
    beginDrawStep();
}

void KVPen::endDrawContinuousLine() {
    if (!m_continuous) return;
    if (std::exchange(m_firstStampPending, false)) {
        // The stroke never moved, so any direction will do.
        constexpr int kReach = 10;
        beginDraw();
        stamp(m_lastPoint, m_lastPoint, m_lastPoint + Vec2{KVUtils::randomInt(kReach), KVUtils::randomInt(kReach)});
        endDraw();
    }
    // Has to follow the waiting stamp, because getOwnRender gives m_lineRender only while this is
    // set.
    m_continuous = false;
    endDrawStep();
}

void KVPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    stampLine(from, to);
    endDraw();
}

void KVPen::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    beginDraw();
    stampCurve(start, control1, control2, end);
    endDraw();
}

void KVPen::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) {
    // The same curve written as a cubic: each control lies two thirds of the way from its end to
    // the quadratic one. From (0, 0) over (3, 6) to (6, 0), they are (2, 4) and (4, 4).
    const Vec2 control1 = start + (control - start) * 2 / 3;
    // Named with its class to bypass an override: KVPenDouble passes the quadratic call to its
    // second pen itself, and a virtual call here would make that pen paint the curve twice.
    KVPen::drawBezier(start, control1, control1 + (end - start) / 3, end);
}

void KVPen::drawSmoothLine(std::span<const Vec2> points, float smoothing) {
    if (points.empty()) return;
    beginDraw();
    // A single point becomes a line of no length. Both curve methods below rely on getting more
    // than two points.
    if (points.size() <= 2) {
        drawLine(points.front(), points.back());
    } else if (points.front() == points.back()) {
        // The repeated last point is dropped, since drawClosedCurve wraps round to the first by
        // itself.
        drawClosedCurve(points.first(points.size() - 1), smoothing);
    } else {
        drawOpenCurve(points, smoothing);
    }
    endDraw();
}

void KVPen::drawClosedCurve(std::span<const Vec2> points, float smoothing) {
    const auto at = [points](size_t i) { return points[i % points.size()]; };
    const auto controlsAt = [&](size_t i) {
        // Adding the size before taking 1 keeps the unsigned index from going below zero at i = 0;
        // with four points, the one before 0 is 3.
        return computeControlPoint(at(i + points.size() - 1), at(i), at(i + 1), smoothing);
    };
    for (size_t i = 0; i < points.size(); ++i)
        drawBezier(at(i), controlsAt(i).outgoing, controlsAt(i + 1).incoming, at(i + 1));
}

void KVPen::drawOpenCurve(std::span<const Vec2> points, float smoothing) {
    const auto controlsAt = [&](size_t i) {
        return computeControlPoint(points[i - 1], points[i], points[i + 1], smoothing);
    };
    // The end pieces have a neighbour on one side only, hence one control and a quadratic curve.
    // With three points this is 1, the loop is skipped and the two end pieces make up the curve.
    const size_t lastInner = points.size() - 2;
    drawQuadraticBezier(points[0], controlsAt(1).incoming, points[1]);
    for (size_t i = 1; i < lastInner; ++i) {
        drawBezier(points[i], controlsAt(i).outgoing, controlsAt(i + 1).incoming, points[i + 1]);
    }
    drawQuadraticBezier(points[lastInner], controlsAt(lastInner).outgoing, points.back());
}

KVPen::ControlPoints KVPen::computeControlPoint(Vec2 before, Vec2 point, Vec2 after, float smoothing) {
    if (smoothing == kAutomaticSmoothing) smoothing = findSmoothing(before, point, after);
    const double armBefore = point.distance(before), bothArms = armBefore + point.distance(after);
    // Splits the smoothing by the lengths of the arms, so the shorter side gets the shorter
    // handle. For 0, 30 and 90 on a line with a smoothing of 1/3, the share is 1/9 and the
    // controls lie at 20 and 50. Coinciding points would divide by zero, so they take 0.
    const float share = bothArms > 0 ? static_cast<float>(smoothing * armBefore / bothArms) : 0;
    return {point + (before - after) * share, point - (before - after) * (smoothing - share)};
}

void KVPen::stampCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    constexpr int kUnitsPerPiece = 4;
    const float legs = start.distance(control1) + control1.distance(control2) + control2.distance(end);
    // The legs are never shorter than the curve, so the pieces average at most about 4 units. Legs
    // of 10 give two pieces, at 0 and 0.5, and the call after the loop goes on to the end; below 4
    // there is only that call.
    const int pieces = static_cast<int>(legs) / kUnitsPerPiece;
    Vec2 previous = start;
    for (int i = 0; i < pieces; ++i) {
        const Vec2 point =
            bezierPoint(start, control1, control2, end, static_cast<float>(i) / static_cast<float>(pieces));
        if (stampLine(previous, point)) previous = point;
    }
    stampLine(previous, end);
}

/// False when the line is too short to count; short lines add up.
bool KVPen::stampLine(Vec2 from, Vec2 to) {
    const bool opensPass = std::exchange(m_atPassStart, false);
    const bool stampsStart = opensPass && !m_autoRotate;
    // From here on, `from` no longer matters: later lines of the pass start at the last stamp.
    if (opensPass) m_lastPoint = from;
    const Vec2 start = m_lastPoint;
    const float distance = start.distance(to);

    if (distance < m_drawStep) {
        if (stampsStart) stamp(to, start, to);
        if (opensPass) m_lastPoint = to;
        return opensPass;
    }
    // With a step of 5, a first line from 0 to 12 stamps at 0, 5 and 10; a next one to 18 starts
    // at 10 and stamps at 15. The distance is at least one step here, so dividing by it is sound.
    for (int i = stampsStart ? 0 : 1; static_cast<float>(i) * m_drawStep <= distance; ++i) {
        const Vec2 point = start + (to - start) * (static_cast<float>(i) * m_drawStep) / distance;
        if (std::exchange(m_firstStampPending, false)) stamp(start, start, point);
        stamp(point, m_lastPoint, point);
        m_lastPoint = point;
    }
    return true;
}

void KVPen::stamp(Vec2 position, Vec2 from, Vec2 to) {
    KVPenSprite& sprite = takeStamp();
    sprite.setPosition(position);
    if (m_randomColor || m_smoothColor) sprite.setColor(m_randomColor ? getPenRandomColor() : getNextSmoothPenColor());
    if (m_randomRotation) {
        // A random turn takes precedence over turning along the stroke, as a random colour does
        // over the ring.
        sprite.setRotation(static_cast<float>(m_rotationRange - KVUtils::randomInt(2 * m_rotationRange)));
    } else if (m_autoRotate) {
        sprite.setRotation(-KVUtils::twoPointDegreeNormal(to, from));
    }
    if (m_minSize != m_maxSize) sprite.setScale(std::lerp(m_minSize, m_maxSize, randomUnit()));
    RenderTexture::drawNode(sprite);
}

KVPenSprite& KVPen::takeStamp() {
    const KVPenSprite& brush = getBrush();
    // Outside queue mode a stamp is painted at once, so one sprite serves them all. In queue mode
    // painting comes later, and each stamp needs a sprite that keeps its own position and look
    // until then.
    if (!KVCanvas::isUseRenderQueueMode()) return getBrush();
    if (m_stampsInUse == m_stamps.size()) {
        KVPenSprite& copy = *m_stamps.emplace_back(makeRef<KVPenSprite>());
        copy.initWithTexture(brush.getTexture());
        copy.setScale(brush.getScale());
        copy.setOpacity(brush.getOpacity());
        copy.setColor(brush.getColor());
        copy.setRotation(brush.getRotation());
        copy.setBlendFunc(brush.getBlendFunc());
    }
    return *m_stamps[m_stampsInUse++];
}

}  // namespace hollimo
