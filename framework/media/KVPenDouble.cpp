/*
 * Repeats on a second, plain pen what this one is told to paint. The overrides here run the KVPen
 * version first and then make the same call on m_second, so each pen keeps its own stamps, last
 * point and pass. init creates m_second and must come before these calls. Smooth lines need no
 * override, since KVPen::drawSmoothLine goes through the virtual drawLine and Bézier calls.
 */
#include "framework/media/KVPenDouble.h"

namespace hollimo {

bool KVPenDouble::init(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile) {
    KVPen::init(brushFile);
    // Reaches this pen alone, as setPenOpacity isn't virtual; the second keeps the opacity of its
    // own brush.
    setPenOpacity(opacity);
    m_second = makeRef<KVPen>(secondBrushFile);
    addChild(m_second, 1);
    return true;
}

void KVPenDouble::setPenRender(RenderTexture* first, RenderTexture* second) {
    setDrawContinuousLineRender(first);
    m_second->setDrawContinuousLineRender(second);
}

void KVPenDouble::setPenSize(float size) {
    KVPen::setPenSize(size);
    m_second->setPenSize(size);
}

void KVPenDouble::setDrawStep(float step) {
    KVPen::setDrawStep(step);
    m_second->setDrawStep(step);
}

void KVPenDouble::resetBatchIndex() {
    KVPen::resetBatchIndex();
    m_second->resetBatchIndex();
}

void KVPenDouble::beginDrawContinuousLine() {
    KVPen::beginDrawContinuousLine();
    m_second->beginDrawContinuousLine();
}

void KVPenDouble::endDrawContinuousLine() {
    KVPen::endDrawContinuousLine();
    m_second->endDrawContinuousLine();
}

void KVPenDouble::drawLine(Vec2 from, Vec2 to) {
    KVPen::drawLine(from, to);
    m_second->drawLine(from, to);
}

void KVPenDouble::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    KVPen::drawBezier(start, control1, control2, end);
    m_second->drawBezier(start, control1, control2, end);
}

void KVPenDouble::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) {
    KVPen::drawQuadraticBezier(start, control, end);
    m_second->drawQuadraticBezier(start, control, end);
}

}  // namespace hollimo
