#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/ext/vector_uint4.hpp>

#include "engine/core/Color.h"
#include "engine/io/Data.h"
#include "engine/model/Animation3D.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a glTF 2.0 file (".gltf" or ".glb") holds. Every index in it has been checked.
struct Model : Ref {
    /// A node of the model's tree.
    struct Joint {
        Mat4 getTransform() const;

        std::string name;
        std::optional<size_t> parent;  ///< Always an earlier joint.
        Vec3 translation{0};
        Vec4 rotation{0, 0, 0, 1};
        Vec3 scale{1};
        std::optional<Mat4> matrix;  ///< Stands in place of those three.
    };

    struct Skin {
        std::vector<size_t> joints;
        std::vector<Mat4> inverseBindPoses;
    };

    /// Triangles of one material, carried by a joint or bent by a skin.
    struct Part {
        std::string name;
        size_t joint = 0;
        std::optional<size_t> skin;
        std::vector<Vec3> positions;
        std::vector<Vec2> texCoords;
        std::vector<glm::uvec4> influences;  ///< For each vertex, four of the skin's joints.
        std::vector<Vec4> weights;
        std::vector<uint16_t> indices;
        Color4F color{1, 1, 1, 1};
        RefPtr<Texture> texture;
    };

    /// Both answer null, after a log line, for a missing or malformed file. Other files are looked for beside `file`.
    static RefPtr<Model> load(const std::string& file);
    static RefPtr<Model> parse(Bytes bytes, const std::string& file);

    std::vector<Joint> joints;
    std::vector<Skin> skins;
    std::vector<Part> parts;
    std::vector<RefPtr<Animation3D>> animations;
};

}  // namespace engine
