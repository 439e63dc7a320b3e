/*
 * Builds rectangle attachments and maps their uvs into a page's texture. The uvs refer to the
 * untrimmed picture, so `makeQuad` needs only the region's sizes and offset; the page's size,
 * which may need its texture, is asked for only in `getTextureMapping`.
 */
#include "engine/skeleton/Attachment.h"

#include "engine/skeleton/Atlas.h"

namespace engine::skeletal {
namespace {

float ratio(float part, float whole) {
    return whole != 0 ? part / whole : 0;
}

/// Only the trimmed part of the picture is drawn, at the place that it has in the original.
Shape makeQuad(const AtlasRegion& region, const Placement& placement, Size size) {
    const auto [width, height] = region.originalSize;
    const float left = ratio(region.offset.x, width);
    const float right = ratio(region.offset.x + region.size.width, width);
    // Offsets count up from the bottom, uvs down from the top: a picture 50 high with 30 left at
    // offset 5 gives 0.9 and 0.3.
    const float bottom = 1 - ratio(region.offset.y, height);
    const float top = 1 - ratio(region.offset.y + region.size.height, height);
    const Affine frame = Affine::from(placement);

    Shape quad;
    quad.vertexCount = 4;
    quad.uvs = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (const Vec2 uv : quad.uvs) {
        quad.points.push_back(frame.apply({(uv.x - 0.5f) * size.width, (0.5f - uv.y) * size.height}));
    }
    quad.triangles = {0, 1, 2, 2, 3, 0};
    return quad;
}

}  // namespace

std::unique_ptr<Attachment> Attachment::makeRegion(std::string name, const AtlasRegion& region,
                                                   const Placement& placement, Size size) {
    auto attachment = std::make_unique<Attachment>();
    attachment->name = std::move(name);
    attachment->shape = std::make_shared<Shape>(makeQuad(region, placement, size));
    // Only the address is kept, so the region's atlas must outlive the attachment.
    attachment->region = &region;
    attachment->placement = placement;
    attachment->size = size;
    return attachment;
}

Affine Attachment::getTextureMapping() const {
    const Size original = region->originalSize;
    const Vec2 trimmedCorner{region->offset.x, original.height - region->size.height - region->offset.y};
    const Affine toTrimmed{{original.width, 0}, {0, original.height}, -trimmedCorner};
    // Turned, an 80 by 30 picture at (200, 100) covers 30 by 80 pixels, with its top left corner
    // at (200, 180) and its top right at (200, 100).
    const Affine toPage = region->rotated ? Affine{{0, -1}, {1, 0}, region->position + Vec2{0, region->size.width}}
                                          : Affine{{1, 0}, {0, 1}, region->position};
    const Size page = region->page->getSize();
    // Applied from right to left; a page of size zero gives zeros instead of a division by zero.
    return Affine{{ratio(1, page.width), 0}, {0, ratio(1, page.height)}, {}} * toPage * toTrimmed;
}

}  // namespace engine::skeletal
