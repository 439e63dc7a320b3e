/*
 * Collects the pictures behind a layout's fonts, particle systems, tile maps and skeleton atlases
 * by reading those files and passing the paths to `addImage`. A particle or tile map file that
 * can't be loaded just adds none.
 */
#include "framework/layout/PreloadJsonResourceInfo.h"

#include "engine/io/FileUtils.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/text/BitmapFont.h"
#include "engine/tilemap/TileMapData.h"
#include "framework/layout/JsonValues.h"

namespace hollimo {
namespace {

/// What doesn't exist is passed over in silence: it is reported when the layout is built.
bool exists(const std::string& path) {
    return !path.empty() && FileUtils::instance().isFileExist(path);
}

}  // namespace

void PreloadJsonResourceInfo::addImage(const std::string& path) {
    if (exists(path)) images.insert(path);
}

void PreloadJsonResourceInfo::addSkeleton(const std::string& json, const std::string& atlas) {
    // The map is keyed by the skeleton file, so a skeleton that is used twice has its atlas
    // scanned once.
    if (skeletons.emplace(json, atlas).second) KVLayerJsonPreload::parseAtlasFile(atlas, *this);
}

void PreloadJsonResourceInfo::addBitmapFont(const std::string& file) {
    // Tries the picture of the same name, "digits.png" for "digits.fnt", besides the pages that
    // the font lists.
    addImage(jsonValues::companionFile(file, ".fnt", ".png"));
    if (!exists(file)) return;
    for (const std::string& page : BitmapFont::listPageFiles(file)) addImage(page);
}

void PreloadJsonResourceInfo::addParticles(const std::string& file) {
    if (!exists(file)) return;
    if (const auto settings = ParticleSettings::load(file)) addImage(settings->textureFile);
}

void PreloadJsonResourceInfo::addTileMap(const std::string& file) {
    if (!exists(file)) return;
    if (const auto map = TileMapData::load(file)) {
        for (const TileSet& set : map->tileSets) addImage(set.imageFile);
    }
}

}  // namespace hollimo
