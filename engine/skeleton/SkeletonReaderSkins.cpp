#include <algorithm>

#include "engine/io/Json.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine::skeletal {
namespace {

constexpr const char* kDefaultSkin = "default";

bool isMesh(const std::string& type) {
    return type == "mesh" || type == "weightedmesh" || type == "skinnedmesh";
}

bool isLinkedMesh(const std::string& type) {
    return type == "linkedmesh" || type == "weightedlinkedmesh";
}

std::string typeOf(const Json& attachment) {
    return attachment.getString("type", "region");
}

std::string nameOf(const Json& attachment) {
    return attachment.getString("name", attachment.getName());
}

std::vector<Vec2> toPoints(std::span<const float> numbers, float scale) {
    std::vector<Vec2> points;
    points.reserve(numbers.size() / 2);
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        points.push_back({numbers[i] * scale, numbers[i + 1] * scale});
    }
    return points;
}

bool isIndex(float number, size_t count) {
    return number >= 0 && number < static_cast<float>(count);
}

}  // namespace

bool SkeletonReader::readSkins(const Json& skins) {
    if (skins.isArray()) {
        return fail("the skins are not listed by name");
    }
    m_links.clear();
    for (const Json& json : skins) {
        Skin& skin = m_data->skins.emplace_back(json.getName());
        if (!std::ranges::all_of(json, [&](const Json& attachments) { return readSkinSlot(skin, attachments); })) {
            return false;
        }
    }
    m_data->defaultSkin = m_data->findSkin(kDefaultSkin);
    return std::ranges::all_of(m_links, [this](const Link& link) { return resolveLink(link); });
}

bool SkeletonReader::readSkinSlot(Skin& skin, const Json& attachments) {
    size_t slot = 0;
    if (!findSlot(attachments.getName(), slot)) {
        return false;
    }
    for (const Json& json : attachments) {
        const std::string type = typeOf(json);
        if (type != "region" && type != "boundingbox" && !isMesh(type) && !isLinkedMesh(type)) {
            skipUnknown("an attachment", type);
            continue;
        }
        std::unique_ptr<Attachment> attachment = readAttachment(json);
        if (!attachment || !readColor(json, attachment->color)) {
            return false;
        }
        Attachment* added = skin.add(slot, json.getName(), std::move(attachment));
        if (added && isLinkedMesh(type)) {
            m_links.push_back({added, slot, &json});
        }
    }
    return true;
}

std::unique_ptr<Attachment> SkeletonReader::readAttachment(const Json& json) {
    const std::string type = typeOf(json);
    auto attachment = std::make_unique<Attachment>();
    attachment->name = nameOf(json);
    if (type == "boundingbox") {
        attachment->kind = Attachment::Kind::BoundingBox;
        attachment->shape = readOutlineShape(json);
        return attachment->shape ? std::move(attachment) : nullptr;
    }

    const std::string path = json.getString("path", attachment->name);
    attachment->region = m_atlas.findRegion(path);
    if (!attachment->region) {
        fail("no such atlas region", path);
        return nullptr;
    }
    if (type == "region") {
        return readRegion(json, *attachment->region);
    }
    attachment->kind = Attachment::Kind::Mesh;
    if (isLinkedMesh(type)) {
        return attachment;
    }
    attachment->shape = readMeshShape(json);
    return attachment->shape ? std::move(attachment) : nullptr;
}

std::unique_ptr<Attachment> SkeletonReader::readRegion(const Json& json, const AtlasRegion& region) {
    const Size size{json.getFloat("width", region.originalSize.width) * m_scale,
                    json.getFloat("height", region.originalSize.height) * m_scale};
    return Attachment::makeRegion(nameOf(json), region, readPlacement(json), size);
}

std::shared_ptr<Shape> SkeletonReader::readMeshShape(const Json& json) {
    auto shape = std::make_shared<Shape>();
    shape->uvs = toPoints(json["uvs"].asFloats(), 1);
    shape->vertexCount = shape->uvs.size();
    if (!readVertices(json["vertices"].asFloats(), *shape)) {
        return nullptr;
    }
    const std::vector<float> corners = json["triangles"].asFloats();
    const auto isVertex = [&](float corner) { return isIndex(corner, shape->vertexCount); };
    if (corners.size() % 3 != 0 || corners.size() > 6 * kMaxVertices || !std::ranges::all_of(corners, isVertex)) {
        fail("bad triangles in mesh", json.getName());
        return nullptr;
    }
    shape->triangles.assign(corners.begin(), corners.end());
    return shape;
}

std::shared_ptr<Shape> SkeletonReader::readOutlineShape(const Json& json) {
    const std::vector<float> numbers = json["vertices"].asFloats();
    auto shape = std::make_shared<Shape>();
    shape->vertexCount = json.has("vertexCount") ? std::max(json.getInt("vertexCount"), 0) : numbers.size() / 2;
    return readVertices(numbers, *shape) ? shape : nullptr;
}

/// Plain vertices are two numbers each; any other length means that they are weighted.
bool SkeletonReader::readVertices(std::span<const float> numbers, Shape& shape) {
    if (shape.vertexCount > kMaxVertices) {
        return fail("too many vertices");
    }
    if (numbers.size() != 2 * shape.vertexCount) {
        return readWeightedVertices(numbers, shape) || fail("bad vertices");
    }
    shape.points = toPoints(numbers, m_scale);
    return true;
}

/// Each vertex is its number of bones, then for each of them: bone, x, y, weight.
bool SkeletonReader::readWeightedVertices(std::span<const float> numbers, Shape& shape) {
    constexpr size_t kInfluenceLength = 4;
    for (size_t vertex = 0; vertex < shape.vertexCount; ++vertex) {
        if (numbers.empty() || numbers[0] < 1 || !isIndex(numbers[0], (numbers.size() - 1) / kInfluenceLength + 1)) {
            return false;
        }
        const auto boneCount = static_cast<size_t>(numbers[0]);
        numbers = numbers.subspan(1);
        for (size_t i = 0; i < boneCount; ++i, numbers = numbers.subspan(kInfluenceLength)) {
            if (!isIndex(numbers[0], m_data->bones.size())) {
                return false;
            }
            shape.influences.push_back(
                {static_cast<std::uint16_t>(vertex), static_cast<std::uint16_t>(numbers[0]), numbers[3]});
            shape.points.push_back(Vec2{numbers[1], numbers[2]} * m_scale);
        }
    }
    return numbers.empty();
}

bool SkeletonReader::resolveLink(const Link& link) {
    const std::string parentName = link.json->getString("parent");
    const Skin* skin = m_data->findSkin(link.json->getString("skin", kDefaultSkin));
    const Attachment* parent = skin ? skin->find(link.slot, parentName) : nullptr;
    // A parent without a shape is itself waiting for one: a cycle, or a chain in the wrong order.
    if (!parent || parent->kind != Attachment::Kind::Mesh || !parent->shape) {
        return fail("no such parent mesh", parentName);
    }
    link.mesh->shape = parent->shape;
    if (link.json->getBool("deform", link.json->getBool("ffd", true))) {
        link.mesh->deformSource = parent;
    }
    return true;
}

}  // namespace engine::skeletal
