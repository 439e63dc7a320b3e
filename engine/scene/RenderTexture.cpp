/*
 * Sends drawing into an off-screen target and shows the result through a child sprite. A begin
 * must be matched by an end, and drawNode draws into whichever target has begun. With queue mode
 * off, each of these steps flushes the renderer. With auto drawing on, visit repaints the other
 * children into the target before it shows the sprite.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

bool RenderTexture::init(int width, int height, DepthStencil depthStencil) {
    m_target = makeRef<RenderTarget>(width, height, depthStencil);
    if (!m_target) return false;
    m_sprite = makeRef<Sprite>(getTexture());
    m_sprite->setFlippedY(true);
    addChild(m_sprite);
    clear({0, 0, 0, 0});
    return true;
}

bool RenderTexture::init(Size size, DepthStencil depthStencil) {
    return init(static_cast<int>(size.width), static_cast<int>(size.height), depthStencil);
}

void RenderTexture::begin() {
    Renderer::instance().beginTarget(m_target);
    flushUnlessQueued();
}

void RenderTexture::beginWithClear(Color4F color) {
    // Kept for redrawChildren, so any clear also changes the background of later automatic
    // redraws.
    m_clearColor = color;
    begin();
    Renderer::instance().clear(color);
    flushUnlessQueued();
}

void RenderTexture::drawNode(Node& node) {
    // The identity stands in for the parent's transform: the node's own position and scale count,
    // but those of its ancestors do not.
    node.visit(Renderer::instance(), kIdentity);
}

void RenderTexture::end() {
    Renderer::instance().endTarget();
    flushUnlessQueued();
}

void RenderTexture::clear(Color4F color) {
    beginWithClear(color);
    end();
}

void RenderTexture::flushUnlessQueued() const {
    if (!m_queued) Renderer::instance().flush();
}

RefPtr<Image> RenderTexture::newImage(bool upright) const {
    RefPtr<Image> image = makeRef<Image>();
    readImage(*image, upright);
    return image;
}

void RenderTexture::readImage(Image& image, bool upright) const {
    Renderer::instance().readTarget(*m_target, image, upright);
}

bool RenderTexture::restoreImage(const Image& image) {
    // Drawing that is still queued must land first, or it would later be painted over the restored
    // pixels.
    Renderer::instance().flush();
    return Size(image.getWidth(), image.getHeight()) == getTexture()->getContentSize() &&
           getTexture()->replacePixels(image);
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha) const {
    return newImage()->saveToFile(path, withAlpha);
}

void RenderTexture::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (!isVisible()) return;
    // Each redrawing starts afresh, so one that nobody will see can be left out.
    if (m_autoDraw && renderer.isPainting()) redrawChildren();
    // Node::visit is not called, which keeps the other children from being drawn straight to the
    // screen.
    m_sprite->visit(renderer, parentToWorld * getNodeToParentTransform());
}

void RenderTexture::redrawChildren() {
    sortAllChildren();
    beginWithClear(m_clearColor);
    for (Node* child : getChildren()) {
        // The sprite shows the very texture that is being drawn into, and GL leaves the result of
        // reading and writing it at once undefined.
        if (child != m_sprite) drawNode(*child);
    }
    end();
}

}  // namespace engine
