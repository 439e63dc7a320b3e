/*
 * Saves the last screenshot under a time-stamped name in the platform's album folder, and tells
 * the platform about it only once the file is written.
 */
#include "engine/io/FileUtils.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {

bool KVUtils::saveLastScreenShotToSystemAlbum(const std::string& name, bool jpg, bool unpremultiply) {
    const std::string album = FileUtils::withSlash(callaction_retstr(PlatformAction::AlbumFolder, name));
    // Slashes are dropped so that the name can't point into a subfolder: "a/b" becomes "ab".
    const std::string path = album + replaceAll(name, "/", "") + getSystemYMDHMS() + (jpg ? ".jpg" : ".png");
    if (album.empty() || !saveLastScreenShot(path, jpg, unpremultiply)) return false;

    callaction_void(PlatformAction::PhotoSaved, path);
    callaction_void(PlatformAction::AnnouncePhotoSaved);
    return true;
}

}  // namespace hollimo
