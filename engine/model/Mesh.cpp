/*
 * Poses one part's vertices on the CPU. Each pose starts afresh from the part's rest positions, so
 * nothing adds up between calls, and then either a single joint moves them all or a skin blends
 * them.
 */
#include "engine/model/Mesh.h"

namespace engine {

void Mesh::pose(std::span<const Mat4> jointsToModel) {
    m_positions = m_part->positions;
    if (m_part->skin) {
        bend(m_model->skins[*m_part->skin], jointsToModel);
        return;
    }
    for (Vec3& position : m_positions) position = jointsToModel[m_part->joint] * Vec4(position, 1);
}

Aabb Mesh::computeBox() const {
    Aabb box;
    for (const Vec3 position : m_positions) box.merge(position);
    return box;
}

void Mesh::bend(const Model::Skin& skin, std::span<const Mat4> jointsToModel) {
    std::vector<Mat4> moves;
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        // The inverse bind pose acts first, bringing a vertex into the joint's own space before
        // the joint's current transform carries it back.
        moves.push_back(jointsToModel[skin.joints[i]] * skin.inverseBindPoses[i]);
    }
    for (size_t vertex = 0; vertex < m_positions.size(); ++vertex) {
        Vec4 sum{0};
        for (int i = 0; i < Vec4::length(); ++i) {
            sum += moves[m_part->influences[vertex][i]] * Vec4(m_positions[vertex], 1) * m_part->weights[vertex][i];
        }
        m_positions[vertex] = sum;
    }
}

}  // namespace engine
