/*
 * Saves pictures below the writable folder and finds the poster again. Saving and looking up build
 * the path from the same two constants, so they have to change together.
 */
#include "engine/scene/RenderTexture.h"
#include "framework/platform/KVUtils.h"
#include "game/data/GameUtil.h"

namespace hollimo {
namespace {

constexpr const char* kPosterFolder = "Game/Advertisement/";
constexpr const char* kPosterFile = "ads.png";

}  // namespace

void GameUtil::saveRenderTexture(const std::string& folder, const std::string& file, RenderTexture* texture) {
    // The folder needs its closing slash if `getWritableFolderPath` adds none, as the file name is
    // simply appended.
    if (texture) texture->saveToFile(KVUtils::getWritableFolderPath(folder) + file);
}

void GameUtil::saveLoadingAds(RenderTexture* texture) {
    saveRenderTexture(kPosterFolder, kPosterFile, texture);
}

std::string GameUtil::getLoadingAdsFile() {
    return KVUtils::getWritableFolderPath(kPosterFolder) + kPosterFile;
}

bool GameUtil::loadingAdsExist() {
    return KVUtils::fileExists(getLoadingAdsFile());
}

}  // namespace hollimo
