#include "engine/model/Model.h"

#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/model/GltfReader.h"

namespace engine {
namespace {

bool isBinary(Bytes bytes) {
    return asText(bytes).starts_with("glTF");
}

/// In a binary file the JSON is the first chunk, behind the file's header and its own.
std::string_view jsonOf(Bytes bytes) {
    constexpr size_t kLengthAt = 12;
    constexpr size_t kJsonAt = 20;
    if (!isBinary(bytes) || bytes.size() < kJsonAt) return asText(bytes);
    uint32_t length = 0;
    std::memcpy(&length, &bytes[kLengthAt], sizeof length);
    return asText(bytes).substr(kJsonAt, length);
}

tinygltf::FsCallbacks resourceFiles() {
    return {[](const std::string& name, void*) { return FileUtils::instance().isFileExist(name); },
            [](const std::string& name, void*) { return name; },
            [](Data* data, std::string*, const std::string& name, void*) {
                *data = FileUtils::instance().getDataFromFile(name);
                return !data->empty();
            },
            nullptr, nullptr};
}

/// Keeps a picture undecoded. The bytes of one in a buffer view have not been checked yet, so they are left there.
bool keepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const uint8_t* bytes, int size,
               void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

bool parseGltf(Bytes bytes, const std::string& folder, tinygltf::Model& gltf, std::string& error) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(resourceFiles());
    parser.SetImageLoader(keepImage, nullptr);
    std::string warnings;
    const auto size = static_cast<unsigned>(bytes.size());
    try {
        return isBinary(bytes)
                   ? parser.LoadBinaryFromMemory(&gltf, &error, &warnings, bytes.data(), size, folder)
                   : parser.LoadASCIIFromString(&gltf, &error, &warnings, asText(bytes).data(), size, folder);
    } catch (const std::exception& exception) {
        error = exception.what();
        return false;
    }
}

}  // namespace

Mat4 Model::Joint::getTransform() const {
    if (matrix) return *matrix;
    const glm::quat turn = glm::normalize(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    return glm::scale(glm::translate(kIdentity, translation) * glm::mat4_cast(turn), scale);
}

RefPtr<Model> Model::load(const std::string& file) {
    const Data bytes = FileUtils::instance().getDataFromFile(file);
    if (bytes.empty() && !FileUtils::instance().isFileExist(file)) return nullptr;
    return parse(bytes, file);
}

RefPtr<Model> Model::parse(Bytes bytes, const std::string& file) {
    // The library recurses as deep as the document nests; our own reader refuses what is too deep for that.
    if (!Json::parse(jsonOf(bytes), file)) return nullptr;

    tinygltf::Model gltf;
    std::string error;
    RefPtr<Model> model =
        parseGltf(bytes, FileUtils::getFolderOf(file), gltf, error) ? GltfReader(gltf, error).read() : nullptr;
    if (!model) logError("%s: %s", file.c_str(), error.substr(0, error.find('\n')).c_str());
    return model;
}

}  // namespace engine
