#include "framework/layout/PreloadJsonResourceInfo.h"

#include "engine/io/FileUtils.h"

namespace hollimo {

void PreloadJsonResourceInfo::addImage(const std::string& path) {
    if (!path.empty() && FileUtils::instance().isFileExist(path)) images.insert(path);
}

void PreloadJsonResourceInfo::addSkeleton(const std::string& json, const std::string& atlas) {
    if (skeletons.emplace(json, atlas).second) KVLayerJsonPreload::parseAtlasFile(atlas, *this);
}

}  // namespace hollimo
