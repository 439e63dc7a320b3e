#pragma once

#include <map>

#include "engine/model/Model.h"

namespace tinygltf {
class Model;
class Node;
struct Animation;
struct AnimationChannel;
struct Primitive;
struct Skin;
}  // namespace tinygltf

namespace engine {

/// Turns a parsed glTF document, none of whose indices and lengths can be trusted, into a model.
class GltfReader {
public:
    GltfReader(const tinygltf::Model& gltf, std::string& error) : m_gltf(gltf), m_error(error) {}

    /// Null, with the reason in the error text, for a malformed document.
    RefPtr<Model> read();

private:
    bool readJoints();
    void addJoint(size_t node, std::optional<size_t> parent);
    bool readSkin(const tinygltf::Skin& source);
    bool readParts(size_t node);
    bool readGeometry(const tinygltf::Primitive& source, Model::Part& part);
    bool readInfluences(const tinygltf::Primitive& source, Model::Part& part);
    bool readMaterial(int index, Model::Part& part);
    Texture* readTexture(int image);
    bool readAnimation(const tinygltf::Animation& source);
    bool readChannel(const tinygltf::Animation& source, const tinygltf::AnimationChannel& link, Animation3D& animation);

    /// Reads an accessor of `width` numbers an element into the first floats of each item.
    template <class T>
    bool readAccessor(int index, size_t width, std::vector<T>& items);
    Bytes readBufferView(int index) const;
    /// Notes the reason and answers false.
    bool fail(const char* reason);

    const tinygltf::Model& m_gltf;
    std::string& m_error;
    RefPtr<Model> m_model = makeRef<Model>();
    std::vector<size_t> m_jointOfNode;
    std::map<int, RefPtr<Texture>> m_textures;
    /// Parts may share accessors, so a small file could ask for any amount of memory.
    size_t m_bytesLeft = 256 << 20;
};

}  // namespace engine
