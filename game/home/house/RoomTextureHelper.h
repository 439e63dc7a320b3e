#pragma once

#include <string>

#include "framework/Namespace.h"
#include "game/data/Singleton.h"

namespace engine {
class RenderTexture;
}

namespace hollimo {

/// The files in which the houses keep their snapshots, such as "Game/HouseFile/House001/normal.png" in the writable
/// folder.
class RoomTextureHelper : public Singleton<RoomTextureHelper> {
public:
    enum class SaveType { Normal = 0 };

    static std::string tagToString(int house) { return "House" + to3Number(house) + "/"; }
    static std::string saveTypeToString(SaveType type) { return type == SaveType::Normal ? "normal" : ""; }
    /// Both make the folder.
    static std::string getFileFolder(int house);
    static std::string getSavePath(int house, SaveType type);

    static bool saveImage(int house, SaveType type, const RenderTexture* texture);
    static bool fileExists(int house, SaveType type);
    /// False, and an empty path, when nothing has been saved.
    static bool getImageFilePath(int house, SaveType type, std::string& path);
};

}  // namespace hollimo
