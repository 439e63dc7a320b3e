#pragma once

#include "engine/model/Mesh.h"
#include "engine/model/Node3D.h"
#include "engine/render/Shaded.h"

namespace engine {

/// A 3D model in the scene, unlit and drawn with the depth test. Move it with `animate3D`.
class Sprite3D : public Node3D, public Shaded {
public:
    /// False, after a log line, when the file can't be read.
    bool init(const std::string& modelFile) { return init(Model::load(modelFile).get()); }
    bool init(Model* model);

    /// Lays one picture over all meshes; a file that can't be read changes nothing.
    void setTexture(const std::string& file);
    std::span<Mesh> getMeshes() { return m_meshes; }

    /// Puts the joints that the animation moves where they are at that time.
    void pose(const Animation3D& animation, float time);

    /// The box around the visible meshes, in the model's own space.
    Aabb computeModelBox() const;
    /// That box as seen from the front, in the parent's space.
    Rect getBoundingBox() const override;

protected:
    void draw3D(Renderer& renderer, const Mat4& toScreen) override;

private:
    void poseMeshes();
    void paint(Renderer& renderer, const Mesh& mesh, const Mat4& toScreen) const;

    RefPtr<Model> m_model;
    std::vector<Model::Joint> m_joints;
    std::vector<Mesh> m_meshes;
};

}  // namespace engine
