#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/skeleton/Affine.h"

namespace engine::skeletal {

struct AtlasRegion;

/// The vertices and triangles of an attachment. Linked meshes share one.
struct Shape {
    /// The share that one bone has in a weighted vertex.
    struct Influence {
        std::uint16_t vertex = 0;
        std::uint16_t bone = 0;
        float weight = 0;
    };

    size_t vertexCount = 0;
    /// One point a vertex in the space of the slot's bone or, when weighted, one an influence in its bone's space.
    std::vector<Vec2> points;
    std::vector<Influence> influences;
    /// Each vertex's place in the untrimmed picture, from (0, 0) top left to (1, 1) bottom right.
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;
};

/// What a slot can hold: a picture on a rectangle or a mesh, or an unseen outline for hit tests.
struct Attachment {
    enum class Kind { Region, Mesh, BoundingBox };

    /// The region's whole original picture, stretched over `size` around the placement.
    static std::unique_ptr<Attachment> makeRegion(std::string name, const AtlasRegion& region,
                                                  const Placement& placement, Size size);

    bool hasPicture() const { return region != nullptr; }
    /// Takes the shape's uvs to texture coordinates of the region's page.
    Affine getTextureMapping() const;

    Kind kind = Kind::Region;
    std::string name;
    std::shared_ptr<const Shape> shape;
    const AtlasRegion* region = nullptr;
    Color4F color{1, 1, 1, 1};
    Placement placement;  ///< Regions only.
    Size size;            ///< Regions only.
    /// For a linked mesh, the mesh whose deform keys move it too.
    const Attachment* deformSource = nullptr;
};

}  // namespace engine::skeletal
