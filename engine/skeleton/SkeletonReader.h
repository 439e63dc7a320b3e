#pragma once

#include <span>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {
class Json;
}

namespace engine::skeletal {

/// Turns skeleton JSON into skeleton data, checking every name and index so that the runtime need not.
/// It makes no GL call, and may run on any thread.
class SkeletonReader {
public:
    /// `scale` multiplies every position and size.
    explicit SkeletonReader(Atlas& atlas, float scale = 1) : m_atlas(atlas), m_scale(scale) {}

    /// Both answer null on failure, and `getError` says why.
    RefPtr<SkeletonData> readFile(const std::string& file);
    RefPtr<SkeletonData> read(const Json& root, const std::string& file);

    const std::string& getError() const { return m_error; }

private:
    static constexpr size_t kMaxBones = 1024;
    static constexpr size_t kMaxSlots = 1024;
    static constexpr size_t kMaxVertices = 16384;

    /// A mesh that borrows the shape of one that may come later in the file.
    struct Link {
        Attachment* mesh;
        size_t slot;
        const Json* json;
    };

    bool readBones(const Json& bones);
    bool readSlots(const Json& slots);
    void readEvents(const Json& events);
    void warnOfConstraints(const Json& root) const;

    bool readSkins(const Json& skins);
    bool readSkinSlot(Skin& skin, const Json& attachments);
    std::unique_ptr<Attachment> readAttachment(const Json& json);
    std::unique_ptr<Attachment> readRegion(const Json& json, const AtlasRegion& region);
    std::shared_ptr<Shape> readMeshShape(const Json& json);
    std::shared_ptr<Shape> readOutlineShape(const Json& json);
    bool readVertices(std::span<const float> numbers, Shape& shape);
    bool readWeightedVertices(std::span<const float> numbers, Shape& shape);
    bool resolveLink(const Link& link);

    bool readAnimation(const Json& json);
    bool readBoneTimelines(const Json& json);
    bool readSlotTimelines(const Json& json);
    bool readDeformTimelines(const Json& json);
    bool readDeform(const Json& key, const Shape& shape, Deform& deform);
    bool readDrawOrder(const Json& key, std::vector<std::uint16_t>& order);
    bool readEventKey(const Json& key, Event& event);
    template <class Kind, class ReadValue>
    bool addTimeline(Kind timeline, const Json& keys, ReadValue readValue);
    bool skipUnknown(const char* what, const std::string& name) const;

    Placement readPlacement(const Json& json) const;
    bool readColor(const Json& json, Color4F& color);
    bool findBone(const std::string& name, size_t& index);
    bool findSlot(const std::string& name, size_t& index);
    /// Notes the reason and answers false.
    bool fail(const char* reason, const std::string& subject = {});

    Atlas& m_atlas;
    float m_scale;
    std::string m_error;
    RefPtr<SkeletonData> m_data;
    std::vector<Link> m_links;
    std::vector<Timeline> m_timelines;
};

}  // namespace engine::skeletal
