/*
 * Takes a screenshot of a node, a render texture or a file and keeps it as the one last
 * screenshot, to be shown or saved later. Each capture first releases the previous one, then
 * stores either an image or a file path, never both. The texture is made on demand and kept in the
 * texture cache, so releasing has to clear the cache entry along with the stored data.
 */
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/View.h"
#include "framework/platform/KVGraphics.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

// All captured images share this key; if the old entry stayed, the next capture would be shown
// with the old texture.
constexpr const char* kTextureKey = "_K_KV_SC";

/// The last screenshot is one of these two.
RefPtr<Image> s_image;
std::string s_file;

/// Draws the node, enlarged by `scale`, so that `corner` comes to lie at the render's bottom left.
void drawShifted(RenderTexture& render, Node& node, Vec2 corner, float scale) {
    // The node may be part of the running scene, so what is changed for the drawing is put back at
    // the end.
    const Vec2 ownScale = node.getScaleXY(), ownPosition = node.getPosition(), ownAnchor = node.getAnchorPoint();
    node.setScaleXY(ownScale * scale);
    node.setAnchorPoint({0, 0});
    // For a node with a scale of 1, corner (10, 20) and scale 2 put it at (-20, -40), so that the
    // corner lands on (0, 0).
    node.setPosition(-corner * scale);
    // Takes the shifted position, so it has to follow setPosition; it is set back to zero after
    // the drawing.
    ParallaxNode::setGlobalOffset(-node.getPosition());

    render.beginWithClear({0, 0, 0, 0});
    RenderTexture::drawNode(node);
    render.end();
    Renderer::instance().flush();

    ParallaxNode::setGlobalOffset({0, 0});
    node.setAnchorPoint(ownAnchor);
    node.setPosition(ownPosition);
    node.setScaleXY(ownScale);
}

bool saveImage(const std::string& path, bool jpg, bool unpremultiply) {
    // A copy, so that the screenshot is the same however often it is saved.
    const RefPtr<Image> image = s_image->clone();
    if (unpremultiply) KVGraphics::unblendAlpha(*image);
    image->setPremultiplied(false);  // The caller has chosen: the pixels are written as they are now.
    return image->saveToFile(path, !jpg);
}

}  // namespace

Texture* KVUtils::captureScreen(Node* node, const Rect& rect, bool deviceSize) {
    // A width of 0 stands for the whole visible area, whatever else the rectangle holds.
    const Rect area = rect.size.width == 0 ? View::instance().getVisibleRect() : rect;
    const float scale = deviceSize ? View::instance().getScale() : 1;
    // Rounded to whole pixels: a width of 100.4 at scale 1.5 is 150.6 and becomes 151.
    const Size pixels(std::round(area.size.width * scale), std::round(area.size.height * scale));
    const RefPtr<RenderTexture> render = makeRef<RenderTexture>(pixels, DepthStencil::Depth24Stencil8);
    if (node && render) drawShifted(*render, *node, area.origin, scale);
    // Without a node the old screenshot is still released and the result is null.
    return captureScreenFromRender(node ? render.get() : nullptr);
}

Texture* KVUtils::captureScreenFromRender(const RenderTexture* render) {
    releaseLastScreenShot();
    if (render) s_image = render->newImage();
    return getLastScreenShotTexture();
}

Texture* KVUtils::captureScreenFromFile(const std::string& path) {
    releaseLastScreenShot();
    s_file = path;
    return getLastScreenShotTexture();
}

Texture* KVUtils::getLastScreenShotTexture() {
    TextureCache& cache = TextureCache::instance();
    // A screenshot from a file has no image here; the cache loads its texture by path.
    if (!s_image) return s_file.empty() ? nullptr : cache.addImage(s_file);
    Texture* texture = cache.getTextureForKey(kTextureKey);
    return texture ? texture : cache.addImage(*s_image, kTextureKey);
}

Image* KVUtils::getLastScreenShotImage() {
    // Still owned by s_image: the next capture or release drops that reference.
    return s_image;
}

void KVUtils::releaseLastScreenShot() {
    s_image.reset();
    TextureCache::instance().removeTextureForKey(kTextureKey);
    // Without this, capturing a file that has changed under the same path could return its earlier
    // texture.
    if (!s_file.empty()) TextureCache::instance().removeTextureForKey(s_file);
    s_file.clear();
}

bool KVUtils::saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply) {
    if (s_image) return saveImage(path, jpg, unpremultiply);
    if (s_file.empty()) return false;
    // The file is copied as it is, except when a JPEG is wanted from a PNG, which has to be
    // decoded and encoded again. The unpremultiply choice has no effect on either way.
    if (!jpg || !s_file.ends_with(".png")) return copyFile(FileUtils::instance().fullPathForFilename(s_file), path);
    const RefPtr<Image> image = makeRef<Image>(s_file);
    return image && image->saveToFile(path, false);
}

std::string KVUtils::saveLastScreenShot(bool jpg, bool unpremultiply) {
    // The name is fixed, so a later save in the same format goes to the same path.
    const std::string path = getTemporaryFolderPath() + "screenshot" + (jpg ? ".jpg" : ".png");
    return saveLastScreenShot(path, jpg, unpremultiply) ? path : "";
}

}  // namespace hollimo
