#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/layout/KVLayerJsonPreload.h"

namespace hollimo {

/// One request to the preloader.
struct PreloadInfo {
    /// A layout or, with an atlas, a skeleton.
    std::string file;
    std::string atlasFile = {};
    void* userData = nullptr;
    KVPreloadCallback callback = {};
    /// The layouts that the outermost request has led to so far; shared with the tasks of its nested layouts.
    std::shared_ptr<std::set<std::string>> layoutsQueued = {};
};

/// A request with what it has turned out to need. It belongs to one thread at a time.
struct PreloadJsonResourceInfo {
    enum class Stage { Queued, Scanned, SkeletonsLoaded };

    PreloadInfo task;
    Stage stage = Stage::Queued;
    std::set<std::string> images = {};
    /// The atlas of each skeleton.
    std::map<std::string, std::string> skeletons = {};
    std::set<std::string> nestedLayouts = {};

    /// Only a file that exists, so that nothing waits for one that doesn't.
    void addImage(const std::string& path);
    /// With the pages of its atlas.
    void addSkeleton(const std::string& json, const std::string& atlas);
    /// These three add the pictures that the file names.
    void addBitmapFont(const std::string& file);
    void addParticles(const std::string& file);
    void addTileMap(const std::string& file);
};

}  // namespace hollimo
