#pragma once

#include <span>

#include "engine/model/Aabb.h"
#include "engine/model/Model.h"

namespace engine {

/// One part of a 3D sprite's model, in the sprite's current pose.
class Mesh {
public:
    Mesh(const Model& model, const Model::Part& part) : m_model(&model), m_part(&part), m_texture(part.texture) {}

    const std::string& getName() const { return m_part->name; }
    const Model::Part& getPart() const { return *m_part; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture) { m_texture = texture; }

    /// Takes the pose given by each joint's transform to the model's space.
    void pose(std::span<const Mat4> jointsToModel);
    /// In the model's space, as is the box.
    const std::vector<Vec3>& getPositions() const { return m_positions; }
    Aabb computeBox() const;

private:
    void bend(const Model::Skin& skin, std::span<const Mat4> jointsToModel);

    const Model* m_model;
    const Model::Part* m_part;
    RefPtr<Texture> m_texture;
    std::vector<Vec3> m_positions;
    bool m_visible = true;
};

}  // namespace engine
