/*
 * Converts a parsed glTF file into a Model: nodes become joints, and skins, animations and
 * triangle meshes follow. The joints come first, because everything after them translates node
 * indices through m_jointOfNode, and the skins come before the meshes that are checked against
 * them. All numbers pass through readAccessor, which checks ranges and charges their size to
 * m_bytesLeft, a budget shared with the decoded textures. The first failure stores its reason in
 * m_error and ends the reading, so no half-read model gets out.
 */
#include "engine/model/GltfReader.h"

#include <bit>
#include <cstring>
#include <limits>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>
#include <glm/vector_relational.hpp>
#include <tiny_gltf.h>

#include "engine/io/Image.h"
#include "engine/io/ImageCodec.h"

namespace engine {
namespace {

using Channel = Animation3D::Channel;

// The highest index is then 65535, the greatest that 16 bits can hold.
constexpr size_t kMaxVertices = 65536;
constexpr size_t kMaxParts = 4096;

template <class T>
const T* itemAt(const std::vector<T>& items, int index) {
    // tinygltf marks an absent reference with -1, which gives null here just as an index past the
    // end does.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

int attributeOf(const tinygltf::Primitive& primitive, const char* name) {
    const auto attribute = primitive.attributes.find(name);
    // With -1 a required attribute fails in readAccessor, while a caller can test for an optional
    // one first.
    return attribute != primitive.attributes.end() ? attribute->second : -1;
}

template <class T>
float readNumber(const uint8_t* bytes, bool normalized) {
    T number;
    // Copied bytewise, since the data may not be aligned for T.
    std::memcpy(&number, bytes, sizeof number);
    const auto value = static_cast<float>(number);
    // Signed types reach one step further down than up: the byte -128 would give -1.008 and is
    // held at -1.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.F) : value;
}

float readComponent(const uint8_t* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readNumber<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readNumber<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readNumber<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readNumber<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readNumber<float>(bytes, false);
        default: return readNumber<uint32_t>(bytes, false);
    }
}

}  // namespace

// Reads `width` components per element into a T, which may have room for more: a translation of
// three numbers fills a Vec4 and leaves w at 0.
template <class T>
bool GltfReader::readAccessor(int index, size_t width, std::vector<T>& items) {
    const tinygltf::Accessor* accessor = itemAt(m_gltf.accessors, index);
    if (!accessor || accessor->sparse.isSparse ||
        tinygltf::GetNumComponentsInType(accessor->type) != static_cast<int>(width)) {
        return fail("an accessor is missing, sparse or of the wrong type");
    }
    const Bytes view = readBufferView(accessor->bufferView);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor->componentType);
    const size_t elementSize = width * componentSize;
    // A missing view is empty and fails here, which is what allows the next step to index
    // bufferViews. The offset is tested before it is subtracted, as the unsigned difference would
    // wrap around.
    if (componentSize <= 0 || accessor->byteOffset > view.size() || elementSize > view.size() - accessor->byteOffset) {
        return fail("an accessor lies outside its buffer");
    }
    const size_t stride = std::max(m_gltf.bufferViews[accessor->bufferView].byteStride, elementSize);
    // The last element needs no full stride. A view of 100 bytes with offset 4, elements of 12 and
    // stride 16 has room for 84 / 16 + 1 = 6, the last ending at byte 96.
    const size_t room = (view.size() - accessor->byteOffset - elementSize) / stride + 1;
    // Dividing the budget, instead of multiplying the count, can't overflow. As a count of 0 fails
    // too, callers may rely on at least one item.
    if (accessor->count == 0 || accessor->count > std::min(room, m_bytesLeft / sizeof(T))) {
        return fail("an accessor is empty or too long");
    }
    m_bytesLeft -= accessor->count * sizeof(T);

    items.resize(accessor->count);
    for (size_t i = 0; i < items.size(); ++i) {
        std::array<float, sizeof(T) / sizeof(float)> numbers{};  // NOLINT(*-sizeof-expression): T may be float
        for (size_t j = 0; j < width; ++j) {
            numbers[j] = readComponent(&view[accessor->byteOffset + i * stride + j * componentSize], *accessor);
            if (!std::isfinite(numbers[j])) return fail("an accessor holds what is no number");
        }
        items[i] = std::bit_cast<T>(numbers);
    }
    return true;
}

RefPtr<Model> GltfReader::read() {
    // Each step runs only if those before it succeeded.
    bool complete =
        readJoints() && std::ranges::all_of(m_gltf.skins, [this](const auto& skin) { return readSkin(skin); }) &&
        std::ranges::all_of(m_gltf.animations, [this](const auto& animation) { return readAnimation(animation); });
    for (size_t node = 0; complete && node < m_gltf.nodes.size(); ++node) complete = readParts(node);
    return complete ? m_model : nullptr;
}

/// Takes the roots first and then each joint's children, so that parents come before their children.
bool GltfReader::readJoints() {
    const std::vector<tinygltf::Node>& nodes = m_gltf.nodes;
    std::vector<bool> isChild(nodes.size());
    for (const tinygltf::Node& node : nodes) {
        for (const int child : node.children) {
            // With one parent at most, no node can be added twice below, so the loop over the
            // children must end.
            if (!itemAt(nodes, child) || isChild[child]) return fail("a child is missing or has two parents");
            isChild[child] = true;
        }
    }

    m_jointOfNode.resize(nodes.size());
    std::vector<size_t> order;
    const auto add = [&](size_t node, std::optional<size_t> parent) {
        order.push_back(node);
        addJoint(node, parent);
    };
    for (size_t node = 0; node < nodes.size(); ++node) {
        if (!isChild[node]) add(node, std::nullopt);
    }
    // The order grows while it is walked. It runs in step with the model's joints, so a position
    // in it is also the joint's index. If node 2 is the parent of node 0 and node 1 stands alone,
    // the order is 1, 2, 0.
    for (size_t joint = 0; joint < order.size(); ++joint) {
        for (const int child : nodes[order[joint]].children) add(child, joint);
    }
    // In a cycle every node is a child, so none of them is reached from a root and the order stays
    // short.
    return order.size() == nodes.size() || fail("the nodes form a cycle");
}

void GltfReader::addJoint(size_t node, std::optional<size_t> parent) {
    const tinygltf::Node& source = m_gltf.nodes[node];
    m_jointOfNode[node] = m_model->joints.size();
    Model::Joint& joint = m_model->joints.emplace_back();
    // Animation channels refer to joints by name, so a nameless node gets one from its index, such
    // as "#3".
    joint.name = source.name.empty() ? "#" + std::to_string(node) : source.name;
    joint.parent = parent;
    // An array of another size, as when the file gives none, leaves the joint's default in place.
    if (source.translation.size() == 3) joint.translation = glm::make_vec3(source.translation.data());
    if (source.rotation.size() == 4) joint.rotation = glm::make_vec4(source.rotation.data());
    if (source.scale.size() == 3) joint.scale = glm::make_vec3(source.scale.data());
    if (source.matrix.size() == 16) joint.matrix = Mat4(glm::make_mat4(source.matrix.data()));
}

bool GltfReader::readSkin(const tinygltf::Skin& source) {
    Model::Skin& skin = m_model->skins.emplace_back();
    for (const int node : source.joints) {
        if (!itemAt(m_gltf.nodes, node)) return fail("a skin's joint is missing");
        skin.joints.push_back(m_jointOfNode[node]);
    }
    // Bind poses are optional; without them each joint gets the identity.
    if (source.inverseBindMatrices < 0) {
        skin.inverseBindPoses.assign(skin.joints.size(), kIdentity);
        return true;
    }
    return readAccessor(source.inverseBindMatrices, 16, skin.inverseBindPoses) &&
           (skin.inverseBindPoses.size() >= skin.joints.size() || fail("a skin has too few bind poses"));
}

bool GltfReader::readParts(size_t node) {
    const tinygltf::Node& source = m_gltf.nodes[node];
    if (source.mesh < 0) return true;
    const tinygltf::Mesh* mesh = itemAt(m_gltf.meshes, source.mesh);
    // A skin of -1 means none and passes, since ssize makes the comparison signed.
    if (!mesh || source.skin >= std::ssize(m_gltf.skins)) return fail("a node's mesh or skin is missing");

    for (const tinygltf::Primitive& primitive : mesh->primitives) {
        // Points, lines, strips and fans are left out without failing the model.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
        if (m_model->parts.size() == kMaxParts) return fail("too many meshes");
        Model::Part& part = m_model->parts.emplace_back();
        part.name = mesh->name;
        part.joint = m_jointOfNode[node];
        if (source.skin >= 0) part.skin = source.skin;
        // The geometry goes first, as readInfluences compares its counts with the positions. It
        // also needs part.skin, set just above.
        if (!readGeometry(primitive, part) || !readInfluences(primitive, part) ||
            !readMaterial(primitive.material, part)) {
            return false;
        }
    }
    return true;
}

bool GltfReader::readGeometry(const tinygltf::Primitive& source, Model::Part& part) {
    if (!readAccessor(attributeOf(source, "POSITION"), 3, part.positions)) return false;
    const size_t count = part.positions.size();
    if (count > kMaxVertices) return fail("a mesh has too many vertices");

    const int texCoords = attributeOf(source, "TEXCOORD_0");
    if (texCoords >= 0 && !readAccessor(texCoords, 2, part.texCoords)) return false;
    // Leaves one entry per vertex, whether the coordinates were absent, too few or too many.
    part.texCoords.resize(count);

    // Without indices the vertices form triangles in the order in which they are stored.
    if (source.indices < 0) {
        part.indices.resize(count);
        std::iota(part.indices.begin(), part.indices.end(), 0);
        return true;
    }
    // Floats are exact for whole numbers up to 16777216, far beyond kMaxVertices, so no valid
    // index is changed.
    std::vector<float> indices;
    if (!readAccessor(source.indices, 1, indices)) return false;
    // Tested before the conversion to integers, because signed components can be negative.
    if (std::ranges::min(indices) < 0 || std::ranges::max(indices) >= static_cast<float>(count)) {
        return fail("a triangle's vertex is missing");
    }
    part.indices.assign(indices.begin(), indices.end());
    return true;
}

bool GltfReader::readInfluences(const tinygltf::Primitive& source, Model::Part& part) {
    if (!part.skin) return true;
    std::vector<Vec4> joints;
    if (!readAccessor(attributeOf(source, "JOINTS_0"), 4, joints) ||
        !readAccessor(attributeOf(source, "WEIGHTS_0"), 4, part.weights)) {
        return false;
    }
    // These indices count within the skin's own joint list, not the model's. With 3 joints, 0 to 2
    // are allowed in all four places, even where the weight is 0.
    const Vec4 jointCount(static_cast<float>(m_model->skins[*part.skin].joints.size()));
    const auto areInSkin = [&](Vec4 four) {
        return glm::all(glm::greaterThanEqual(four, Vec4(0))) && glm::all(glm::lessThan(four, jointCount));
    };
    if (joints.size() != part.positions.size() || part.weights.size() != joints.size() ||
        !std::ranges::all_of(joints, areInSkin)) {
        return fail("a mesh does not fit its skin");
    }
    part.influences.assign(joints.begin(), joints.end());
    return true;
}

bool GltfReader::readMaterial(int index, Model::Part& part) {
    // No material leaves the part's default colour and no texture.
    if (index < 0) return true;
    const tinygltf::Material* material = itemAt(m_gltf.materials, index);
    if (!material) return fail("a material is missing");
    const tinygltf::PbrMetallicRoughness& surface = material->pbrMetallicRoughness;
    if (surface.baseColorFactor.size() == 4) {
        const Vec4 color = glm::make_vec4(surface.baseColorFactor.data());
        part.color = {color.r, color.g, color.b, color.a};
    }
    if (surface.baseColorTexture.index < 0) return true;
    const tinygltf::Texture* texture = itemAt(m_gltf.textures, surface.baseColorTexture.index);
    part.texture = texture ? readTexture(texture->source) : nullptr;
    return part.texture || fail("a texture is missing, damaged or too large");
}

Texture* GltfReader::readTexture(int image) {
    const tinygltf::Image* source = itemAt(m_gltf.images, image);
    // Kept per image, so materials that share one also share the texture, and it is decoded and
    // charged once.
    RefPtr<Texture>& texture = m_textures[image];
    if (source && !texture) {
        Image picture;
        // The encoded picture lies either in a buffer view or in the bytes that tinygltf holds for
        // the image.
        const Bytes bytes = source->bufferView >= 0 ? readBufferView(source->bufferView) : source->image;
        // The budget is compared with the decoded size, which can be far greater than that of the
        // encoded bytes.
        if (!decodeImage(bytes, picture, m_error) || picture.getData().size() > m_bytesLeft) return nullptr;
        m_bytesLeft -= picture.getData().size();
        picture.convertAlpha(true);
        texture = makeRef<Texture>(picture);
    }
    return texture;
}

bool GltfReader::readAnimation(const tinygltf::Animation& source) {
    const auto animation = makeRef<Animation3D>();
    animation->name = source.name;
    m_model->animations.push_back(animation);
    return std::ranges::all_of(source.channels,
                               [&](const auto& link) { return readChannel(source, link, *animation); });
}

bool GltfReader::readChannel(const tinygltf::Animation& source, const tinygltf::AnimationChannel& link,
                             Animation3D& animation) {
    Channel channel;
    if (link.target_path == "rotation") {
        channel.property = Channel::Property::Rotation;
    } else if (link.target_path == "scale") {
        channel.property = Channel::Property::Scale;
    } else if (link.target_path != "translation") {
        // Other targets, such as morph weights, are skipped and count as success.
        return true;
    }
    const tinygltf::AnimationSampler* sampler = itemAt(source.samplers, link.sampler);
    if (!sampler || !itemAt(m_gltf.nodes, link.target_node)) return fail("an animation's sampler or node is missing");
    channel.joint = m_model->joints[m_jointOfNode[link.target_node]].name;
    // Anything else, "LINEAR" included, stays at the channel's default.
    if (sampler->interpolation == "STEP") channel.interpolation = Channel::Interpolation::Step;
    if (sampler->interpolation == "CUBICSPLINE") channel.interpolation = Channel::Interpolation::CubicSpline;

    const size_t width = channel.property == Channel::Property::Rotation ? 4 : 3;
    // A spline stores two tangents beside each value, so 5 keys need 15 values.
    const size_t valuesPerKey = channel.interpolation == Channel::Interpolation::CubicSpline ? 3 : 1;
    if (!readAccessor(sampler->input, 1, channel.times) || !readAccessor(sampler->output, width, channel.values)) {
        return false;
    }
    // Equal times pass as sorted, and Channel::sample can deal with them.
    if (!std::ranges::is_sorted(channel.times) || channel.values.size() != valuesPerKey * channel.times.size()) {
        return fail("an animation's keys are out of order or incomplete");
    }
    // The animation lasts until the latest key of its channels. There is a last key, because
    // readAccessor refuses an empty list.
    animation.duration = std::max(animation.duration, channel.times.back());
    animation.channels.push_back(std::move(channel));
    return true;
}

/// Empty unless the view exists and lies within its buffer.
Bytes GltfReader::readBufferView(int index) const {
    const tinygltf::BufferView* view = itemAt(m_gltf.bufferViews, index);
    const tinygltf::Buffer* buffer = view ? itemAt(m_gltf.buffers, view->buffer) : nullptr;
    // Subtracting after the offset test avoids a wrap: in a buffer of 100 bytes, offset 90 leaves
    // 10, so a length of 20 gives an empty view.
    if (!buffer || view->byteOffset > buffer->data.size() ||
        view->byteLength > buffer->data.size() - view->byteOffset) {
        return {};
    }
    return Bytes(buffer->data).subspan(view->byteOffset, view->byteLength);
}

// Returns false so that callers can report and leave in one expression. A later reason replaces an
// earlier one.
bool GltfReader::fail(const char* reason) {
    m_error = reason;
    return false;
}

}  // namespace engine
