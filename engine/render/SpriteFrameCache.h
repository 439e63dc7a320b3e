#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the sprite sheets that have been read, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Reads a sheet's property list (formats 0 to 3). Without `imageFile` the picture is the one that the sheet
    /// names, or else the PNG beside it. False, with a log line, when either can't be read.
    bool addSpriteFramesWithFile(const std::string& sheetFile, const std::string& imageFile = {});
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    /// Null, and reported as missing, for an unknown name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    /// Drops the frames that nothing else holds.
    void removeUnusedSpriteFrames();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
};

}  // namespace engine
