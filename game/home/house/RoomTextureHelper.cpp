/*
 * Derives a snapshot's path from the house number and the type, so that saving, checking and
 * reading meet at the same file.
 */
#include "game/home/house/RoomTextureHelper.h"

#include "engine/scene/RenderTexture.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

std::string RoomTextureHelper::getFileFolder(int house) {
    return KVUtils::getWritableFolderPath("Game/HouseFile/" + tagToString(house));
}

std::string RoomTextureHelper::getSavePath(int house, SaveType type) {
    return getFileFolder(house) + saveTypeToString(type) + ".png";
}

bool RoomTextureHelper::saveImage(int house, SaveType type, const RenderTexture* texture) {
    // A null texture ends here with false, before the path is asked for and the folder made.
    return texture && texture->saveToFile(getSavePath(house, type));
}

bool RoomTextureHelper::fileExists(int house, SaveType type) {
    return KVUtils::fileExists(getSavePath(house, type));
}

bool RoomTextureHelper::getImageFilePath(int house, SaveType type, std::string& path) {
    path = fileExists(house, type) ? getSavePath(house, type) : "";
    return !path.empty();
}

}  // namespace hollimo
