/*
 * Plays and draws a skeleton as a scene node. Each init ends in the one that takes data, which has
 * to run before the methods that use m_data or m_skeleton, as they dereference both unchecked. An
 * update advances the animation state, writes its pose into the skeleton and recomputes the bones;
 * draw then only reads that pose, slot by slot. Track events pass through two virtual hooks, first
 * to the entry's listeners and then to the node's. Names are looked up in the shared data, and
 * unknown ones are reported in one place.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {

using namespace skeletal;

namespace {

// Additive keeps the texture's own source factor and replaces only the destination. Multiply and
// Screen ignore the texture's factors: an opaque 0.5 over 0.8 gives 0.5 * 0.8 = 0.4 with Multiply
// and 0.5 + 0.8 * 0.5 = 0.9 with Screen.
BlendFunc blendFuncOf(BlendMode mode, const Texture& texture) {
    const BlendFunc normal = texture.getBlendFunc();
    switch (mode) {
        case BlendMode::Additive: return {normal.src, BlendFactor::One};
        case BlendMode::Multiply: return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
        case BlendMode::Screen: return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
        default: return normal;
    }
}

}  // namespace

bool SkeletonAnimation::init(SkeletonData* data) {
    // Empty data stands in for null, so the lookups can use m_data without a check, and its lack
    // of bones keeps reportUnknown quiet.
    m_data = data ? RefPtr(data) : makeRef<SkeletonData>();
    m_skeleton.emplace(*m_data);
    if (m_data->atlas) {
        // Reading the data makes no GL call, so getting the textures is left to this point.
        m_data->atlas->fetchTextures();
    }
    m_state.setListener([this](TrackEntry& entry, const TrackEvent& event) {
        onTrackEntryEvent(entry, event);
        onAnimationStateEvent(event);
    });
    return true;
}

bool SkeletonAnimation::init(const std::string& jsonFile, Atlas& atlas, float scale) {
    const std::optional<Json> json = Json::load(jsonFile);
    if (!json) return false;
    SkeletonReader reader(atlas, scale);
    const RefPtr<SkeletonData> data = reader.read(*json, jsonFile);
    if (!data) {
        logError("%s: %s", jsonFile.c_str(), reader.getError().c_str());
    }
    // The local reference keeps the data alive until m_data holds its own.
    return data && init(data.get());
}

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    std::string error;
    // This reference lasts until the call below returns; after that the atlas is kept by the data
    // that was read over it.
    const RefPtr<Atlas> atlas = Atlas::load(atlasFile, error);
    if (!atlas) {
        logError("%s: %s", atlasFile.c_str(), error.c_str());
    }
    return atlas && init(jsonFile, *atlas, scale);
}

bool SkeletonAnimation::setSkin(const std::string& name) {
    const Skin* skin = m_data->findSkin(name);
    // An empty name that matches no skin goes on as null, which takes the skin off. Any other
    // unknown name is refused before the skeleton is touched.
    if (!skin && !name.empty()) {
        reportUnknown("skin", name);
        return false;
    }
    m_skeleton->setSkin(skin);
    return true;
}

std::string SkeletonAnimation::getSkinName() const {
    return m_skeleton->getSkin() ? m_skeleton->getSkin()->getName() : std::string();
}

Rect SkeletonAnimation::getBoundingBox() const {
    const Rect bounds = m_skeleton->computeBounds();
    const auto cornerAt = [this](Vec2 point) { return Rect{getPosition() + point.scaled(getScaleXY()), {}}; };
    // Uniting the two mapped corners puts them in order again when a negative scale swaps them: at
    // position 100 with scale -2, a box from -10 to 30 maps to 120 and 40, and the result runs
    // from 40 to 120.
    return cornerAt(bounds.origin).united(cornerAt({bounds.maxX(), bounds.maxY()}));
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = requireAnimation(name);
    return animation ? m_state.setAnimation(track, *animation, loop) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* animation = requireAnimation(name);
    return animation ? m_state.addAnimation(track, *animation, loop, delay) : nullptr;
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float duration) {
    const Animation* outgoing = requireAnimation(from);
    // Both names are looked up before either is tested, so two unknown names give two reports.
    const Animation* incoming = requireAnimation(to);
    if (outgoing && incoming) {
        m_state.setMix(*outgoing, *incoming, duration);
    }
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    const Animation* animation = requireAnimation(name);
    return animation ? animation->getDuration() : 0;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float seconds) {
    // The order matters: the pose must be taken at the new time, and the world transforms must
    // follow the pose, or the drawing would lag a frame behind. At a time scale of 0.5, 0.2
    // seconds advance the animations by 0.1.
    m_state.update(seconds * m_timeScale);
    m_state.apply(*m_skeleton);
    m_skeleton->updateWorldTransform();
}

void SkeletonAnimation::draw(Renderer& renderer, const Mat4& toWorld) {
    if (!renderer.isPainting()) {
        return;
    }
    // The draw order holds indices into the slots, so a change of order leaves the slots
    // themselves in place.
    for (const size_t index : m_skeleton->getDrawOrder()) {
        drawSlot(renderer, toWorld, m_skeleton->getSlots()[index]);
    }
}

// An override that doesn't call this one silences the entry's listeners, while the node's still
// hear the event.
void SkeletonAnimation::onTrackEntryEvent(TrackEntry& entry, const TrackEvent& event) {
    entry.listeners.notify(event);
}

void SkeletonAnimation::onAnimationStateEvent(const TrackEvent& event) {
    m_listeners.notify(event);
}

const Animation* SkeletonAnimation::requireAnimation(const std::string& name) const {
    const Animation* animation = m_data->findAnimation(name);
    if (!animation) {
        reportUnknown("animation", name);
    }
    return animation;
}

void SkeletonAnimation::reportUnknown(const char* kind, const std::string& name) const {
    // A skeleton that couldn't be read has been reported as that, and lacks everything.
    if (m_data->bones.empty()) return;
    logWarning("%s: no %s \"%s\"", m_data->file.c_str(), kind, name.c_str());
    reportMissing(m_data->file + ": " + kind + " " + name);
}

void SkeletonAnimation::drawSlot(Renderer& renderer, const Mat4& toWorld, const Slot& slot) const {
    const Attachment* attachment = slot.getAttachment();
    // The region is followed only once hasPicture has answered true; a slot without an attachment
    // or picture ends here.
    Texture* texture = attachment && attachment->hasPicture() ? attachment->region->page->getTexture() : nullptr;
    if (!texture) {
        return;
    }
    const Color4B tint = toColor4B(getTint(slot));
    // Alpha is tested after rounding to a byte, so a tint too faint to show costs no vertices.
    if (tint.a == 0) {
        return;
    }

    // The renderer copies what it is given, so all skeletons can share these buffers.
    static std::vector<Vec2> s_positions;
    // Being shared, the buffers allow only one drawSlot at a time: it must not run on two threads
    // or call itself.
    static std::vector<Vertex> s_vertices;
    const Color4B color = vertexColor(tint.rgb(), tint.a, texture->hasPremultipliedAlpha());
    const Affine toTexture = attachment->getTextureMapping();
    // Nothing empties s_positions here, so computeVertices has to replace what the previous slot
    // left in it.
    m_skeleton->computeVertices(slot, s_positions);
    s_vertices.clear();
    // Positions and uvs run in parallel, so the shape needs a uv for each computed position.
    for (size_t i = 0; i < s_positions.size(); ++i) {
        s_vertices.push_back({s_positions[i], color, toTexture.apply(attachment->shape->uvs[i])});
    }
    renderer.drawTriangles(makeMaterial(texture, blendFuncOf(slot.getData().blendMode, *texture)), s_vertices,
                           attachment->shape->triangles, toWorld, getGlobalZOrder());
}

// Multiplies the colours of node, slot and attachment: a half-opaque node, a slot alpha of 0.5 and
// an attachment alpha of 1 give 0.25. The slot must have an attachment.
Color4F SkeletonAnimation::getTint(const Slot& slot) const {
    return toColor4F(withAlpha(getDisplayedColor(), getDisplayedOpacity())) * slot.color * slot.getAttachment()->color;
}

}  // namespace engine
