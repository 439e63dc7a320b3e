/*
 * Shows a model by keeping its own copy of the joints and one mesh for each part, while the model
 * itself stays shared and unchanged. Setting up or posing rewrites the joints' local transforms,
 * chains them into model space and hands the result to the meshes, which recompute their vertices.
 * Drawing only queues a command, which later paints the visible meshes from the positions they
 * hold by then.
 */
#include "engine/model/Sprite3D.h"

#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/StandardPrograms.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Uniforms.h"

namespace engine {
namespace {

void feed(GLuint attribute, GLint floatsPerVertex, const void* data) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floatsPerVertex, GL_FLOAT, GL_FALSE, 0, data);
}

}  // namespace

bool Sprite3D::init(Model* model) {
    if (!model) return false;
    m_model = model;
    m_joints = model->joints;
    m_meshes.clear();
    // A mesh keeps bare pointers to the model and its part, so the reference in m_model must last
    // as long as the meshes do.
    for (const Model::Part& part : model->parts) m_meshes.emplace_back(*model, part);
    poseMeshes();
    return true;
}

void Sprite3D::setTexture(const std::string& file) {
    if (Texture* texture = TextureCache::instance().addImage(file)) {
        for (Mesh& mesh : m_meshes) mesh.setTexture(texture);
    }
}

void Sprite3D::pose(const Animation3D& animation, float time) {
    using Property = Animation3D::Channel::Property;
    for (const Animation3D::Channel& channel : animation.channels) {
        const auto joint = std::ranges::find(m_joints, channel.joint, &Model::Joint::name);
        // Joints are matched by name, so an animation may name some that this model lacks. Joints
        // without a channel keep what an earlier pose gave them.
        if (joint == m_joints.end()) continue;
        switch (channel.property) {
            case Property::Translation: joint->translation = channel.sample(time); break;
            case Property::Rotation: joint->rotation = channel.sample(time); break;
            case Property::Scale: joint->scale = channel.sample(time); break;
        }
    }
    poseMeshes();
}

Aabb Sprite3D::computeModelBox() const {
    Aabb box;
    for (const Mesh& mesh : m_meshes) {
        if (mesh.isVisible()) box.merge(mesh.computeBox());
    }
    return box;
}

Rect Sprite3D::getBoundingBox() const {
    const Aabb box = computeModelBox().transformed(getNodeToParentTransform());
    // With no visible vertices there is no extent to report, so the answer is a rectangle without
    // size at the node's position.
    if (box.isEmpty()) return {getPosition(), {}};
    return {box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y};
}

void Sprite3D::draw3D(Renderer& renderer, const Mat4& toScreen) {
    // The command runs after this call has returned, so it holds a reference to the sprite and its
    // own copy of the matrix.
    const auto command = [self = RefPtr(this), &renderer, toScreen] {
        glEnable(GL_DEPTH_TEST);
        for (const Mesh& mesh : self->m_meshes) {
            if (mesh.isVisible()) self->paint(renderer, mesh, toScreen);
        }
        glDisable(GL_DEPTH_TEST);
    };
    renderer.addCustomCommand(command, getGlobalZOrder());
}

void Sprite3D::poseMeshes() {
    std::vector<Mat4> jointsToModel;
    for (const Model::Joint& joint : m_joints) {
        // One pass is enough because a parent comes before its children, so its entry is already
        // in the list.
        jointsToModel.push_back((joint.parent ? jointsToModel[*joint.parent] : kIdentity) * joint.getTransform());
    }
    for (Mesh& mesh : m_meshes) mesh.pose(jointsToModel);
}

void Sprite3D::paint(Renderer& renderer, const Mesh& mesh, const Mat4& toScreen) const {
    Texture* texture = mesh.getTexture();
    const Material material = makeMaterial(texture, texture ? texture->getBlendFunc() : kBlendPremultiplied);
    const StandardProgram standard = texture ? StandardProgram::TextureColor : StandardProgram::Color;
    Program* program = texture && material.program ? material.program : getStandardProgram(standard);
    if (!program) return;
    program->use(renderer.getProjection() * toScreen);
    // The uniforms belong to the material's own program, so they are left out when a standard one
    // was chosen instead.
    if (program == material.program && material.uniforms) material.uniforms->apply(*program);
    if (texture) texture->bind();
    renderer.applyBlendFunc(material.blend);

    const Model::Part& part = mesh.getPart();
    const Color4B tint = toColor4B(part.color * toColor4F(withAlpha(getDisplayedColor(), getDisplayedOpacity())));
    const Color4F color = toColor4F(vertexColor(tint.rgb(), tint.a, material.blend == kBlendPremultiplied));
    // With no buffers bound, GL takes the pointers below as addresses in client memory; otherwise
    // it would read them as offsets into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // While the colour array is off, every vertex gets the one constant colour set next.
    glDisableVertexAttribArray(Program::kColorAttribute);
    glVertexAttrib4f(Program::kColorAttribute, color.r, color.g, color.b, color.a);
    feed(Program::kPositionAttribute, 3, mesh.getPositions().data());
    feed(Program::kTexCoordAttribute, 2, part.texCoords.data());

    const auto count = static_cast<GLsizei>(part.indices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, part.indices.data());
    renderer.countDrawCall();
    // The arrays may be gone by the next draw call.
    glDisableVertexAttribArray(Program::kPositionAttribute);
    glDisableVertexAttribArray(Program::kTexCoordAttribute);
}

}  // namespace engine
