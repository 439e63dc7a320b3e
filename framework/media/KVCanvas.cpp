/*
 * Keeps a picture in a render texture and lets a pen, a sprite or another picture be painted into
 * it. Between beginDraw and endDraw the pen's stamps go to one of three places: the picture
 * itself, the stroke render shown above it, or the two renders of a double pen, which endDraw then
 * lays into the stroke render. endDraw tells these apart by m_openRender, so the two calls belong
 * in pairs. The stroke and pen renders are made when first needed, in the canvas's size, and
 * reused until a resize drops them.
 */
#include "framework/media/KVCanvas.h"

#include <cstdlib>

#include "engine/render/Renderer.h"
#include "framework/media/KVPenDouble.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr int kPictureZ = 0;
constexpr int kStrokeZ = 10;
constexpr int kFirstPenRenderZ = 98;
constexpr int kPenZ = 100;

}  // namespace

bool KVCanvas::init(float width, float height) {
    KVUtils::randomize();
    setCanvasSize(static_cast<int>(width), static_cast<int>(height));
    // setCanvasSize reports no failure itself; a render that could not be made shows as a null
    // m_render.
    return m_render != nullptr;
}

void KVCanvas::setCanvasSize(int width, int height) {
    const Size size(width, height);
    if (size == m_size) return;
    // The new render is made before any member changes, so a failure here leaves the old canvas
    // whole.
    const RefPtr<RenderTexture> render = addRender(size, kPictureZ);
    if (!render) return;
    m_size = size;
    m_touch.area = Rect({0, 0}, size);
    setContentSize(size);
    // The old picture has to be copied before the next line takes its render away.
    if (m_render) copyPicture(*m_render, *render);
    removeChild(std::exchange(m_render, render));

    // These are made anew, in the new size, when they are next needed.
    removeChild(std::exchange(m_strokeRender, nullptr));
    for (RefPtr<RenderTexture>& layer : m_penRenders) removeChild(std::exchange(layer, nullptr));
}

RefPtr<RenderTexture> KVCanvas::addRender(Size size, int z) {
    RefPtr<RenderTexture> render = makeRef<RenderTexture>(size);
    if (!render) return nullptr;
    render->setAnchorPoint(kAnchorMiddle);
    // Rounding down keeps the centre on whole units: a width of 101 gives 50, not 50.5.
    render->setPosition({std::floor(size.width / 2), std::floor(size.height / 2)});
    addChild(render, z);
    return render;
}

/// Makes the render if need be, hidden, and empties it. False when it can't be made.
bool KVCanvas::prepareScratch(RefPtr<RenderTexture>& render, int z) {
    if (!render) render = addRender(m_size, z);
    if (!render) return false;
    render->setVisible(false);
    clearRender(*render);
    return true;
}

void KVCanvas::prepareStrokeRenders() {
    auto* doublePen = dynamic_cast<KVPenDouble*>(m_pen.get());
    // An ordinary pen with neither preview nor smoothing needs no stroke render. As none is shown
    // then, beginDraw picks the picture itself.
    if (!doublePen && !m_touch.previewOnly && !m_touch.smooth) return;
    if (!prepareScratch(m_strokeRender, kStrokeZ)) return;
    m_strokeRender->setVisible(true);
    if (doublePen && prepareScratch(m_penRenders[0], kFirstPenRenderZ) &&
        prepareScratch(m_penRenders[1], kFirstPenRenderZ + 1)) {
        doublePen->setPenRender(m_penRenders[0], m_penRenders[1]);
    }
}

void KVCanvas::beginRender(RenderTexture& render) {
    render.setQueueMode(s_useRenderQueueMode);
    render.begin();
}

void KVCanvas::endRender(RenderTexture& render) {
    render.end();
    // Queue mode is switched back on after each pass, whatever s_useRenderQueueMode says; the
    // switch counts only while the canvas paints.
    render.setQueueMode(true);
}

void KVCanvas::clearRender(RenderTexture& render, Color4F color) {
    render.setQueueMode(s_useRenderQueueMode);
    render.clear(color);
    render.setQueueMode(true);
}

/// Lays one picture over the middle of another, pixel on pixel.
void KVCanvas::copyPicture(const RenderTexture& from, RenderTexture& to) {
    const RefPtr<Sprite> picture = makeRef<Sprite>(from.getTexture());
    // The margin may be negative. A picture 100 wide goes 30 into a canvas 160 wide; the other way
    // round it starts at -30, and 30 are cut off on each side.
    const Vec2 margin = to.getTexture()->getContentSize().center() - picture->getContentSize().center();
    picture->setFlippedY(true);
    picture->setAnchorPoint({0, 0});
    picture->setPosition({std::floor(margin.x), std::floor(margin.y)});
    beginRender(to);
    RenderTexture::drawNode(*picture);
    endRender(to);
    // The copy is painted now and not later in the frame, since setCanvasSize removes the source
    // right afterwards and undo passes one held only by a local.
    Renderer::instance().flush();
}

void KVCanvas::setPen(KVPen* pen) {
    if (pen == m_pen) return;
    // What the old pen has painted of a stroke stays, and the new one paints the rest straight onto the picture.
    if (m_pen && m_pen->isDrawContinuousLine()) endContinuousLine();
    removeChild(std::exchange(m_pen, pen));
    addChild(pen, kPenZ);
}

void KVCanvas::beginDraw() {
    if (!m_pen) return;
    const bool inStroke = m_pen->isDrawContinuousLine() && isStrokeShown();
    // The second pen render is made only after the first, so its presence stands for both.
    // Returning with m_openRender null is what sends endDraw to its merging branch.
    if (inStroke && m_pen->isDoublePen() && m_penRenders[1]) return;
    m_openRender = inStroke ? m_strokeRender : m_render;
    beginRender(*m_openRender);
}

void KVCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

void KVCanvas::endDraw() {
    if (m_openRender) {
        endRender(*std::exchange(m_openRender, nullptr));
    } else if (m_pen && isStrokeShown() && m_penRenders[1]) {
        // The stroke render is rebuilt from both layers on every pass, the first below the second.
        // Without the clearing, translucent parts would grow denser with each move.
        clearRender(*m_strokeRender);
        for (const RenderTexture* layer : m_penRenders) copyPicture(*layer, *m_strokeRender);
    }
    if (!m_pen || !s_useRenderQueueMode) return;
    // In queue mode the stamps are still waiting here. They have to be painted before the pen's
    // batch index starts again.
    Renderer::instance().flush();
    m_pen->resetBatchIndex();
}

void KVCanvas::drawLine(Vec2 from, Vec2 to) {
    if (m_pen) m_pen->drawLine(from, to);
}

void KVCanvas::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    if (m_pen) m_pen->drawBezier(start, control1, control2, end);
}

void KVCanvas::drawSmoothLine(std::span<const Vec2> points, float smoothing) {
    if (m_pen) m_pen->drawSmoothLine(points, smoothing);
}

void KVCanvas::clear(float r, float g, float b, float a) {
    clearRender(*m_render, {r, g, b, a});
}

void KVCanvas::clearWithRandomColor() {
    // lrand48 gives 0 up to 2^31 - 1, so dividing by 2^31 yields a channel from 0 to 1; 2^30
    // becomes 0.5.
    const auto channel = [] { return std::ldexp(static_cast<float>(::lrand48()), -31); };
    const int count = static_cast<int>(m_randomColors.size());
    clearRender(*m_render, count > 0 ? toColor4F(withAlpha(m_randomColors[KVUtils::randomInt(count)]))
                                     : Color4F{channel(), channel(), channel(), 1});
}

void KVCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    if (!sprite) return;
    sprite->setPosition(position);
    beginRenderVisit();
    RenderTexture::drawNode(*sprite);
    endRenderVisit();
}

void KVCanvas::beginRenderVisit() {
    beginRender(*m_render);
}

void KVCanvas::endRenderVisit(bool renderAtOnce) {
    endRender(*m_render);
    if (renderAtOnce) Renderer::instance().flush();
}

void KVCanvas::cloneTo(KVCanvas* other) const {
    if (!other || other == this) return;
    // The canvases may differ in size, and the copy covers only the middle, so the other's old
    // picture would show around it or through it.
    clearRender(*other->m_render);
    copyPicture(*m_render, *other->m_render);
    other->setPen(m_pen ? m_pen->clone() : nullptr);
}

KVCanvas* KVCanvas::clone(bool copyCallbacks, bool subNodes) {
    auto* copy = create<KVCanvas>(m_size.width, m_size.height);
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyCallbacks);
    cloneTo(copy);
    copy->m_touch = m_touch;
    copy->m_touch.offsetAfterConversion = true;
    // Only the limit is handed on; with no images given, the copy starts with an empty undo stack.
    copy->setEnableUndo(isEnableUndo(), m_undoLimit);
    if (copyCallbacks) copy->m_callbacks = m_callbacks;
    cloneSubNodes(this, copy, copyCallbacks, subNodes);
    return copy;
}

}  // namespace hollimo
