/*
 * Ages, emits and draws the particles of one emitter. Each update moves the living ones, drops the
 * dead and only then adds new ones. A birthplace is stored in the trail space that the position
 * type selects, and `draw` maps it back into the node's space, which is how particles can stay
 * behind a moving emitter.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Builds the corners from two half-edges. With size 10 and spin 0, `right` is (5, 0) and `up` is
// (0, 5). The angle is negated because spin runs clockwise, and v is 1 at the bottom corners
// because the picture's first row is its top.
Quad makeParticleQuad(Vec2 centre, float size, float spin, Color4B color) {
    const Vec2 right = Vec2{size / 2, 0}.rotated(-toRadians(spin));
    const Vec2 up{-right.y, right.x};
    return {{{centre - right - up, color, {0, 1}},
             {centre + right - up, color, {1, 1}},
             {centre - right + up, color, {0, 0}},
             {centre + right + up, color, {1, 0}}}};
}

}  // namespace

bool ParticleSystem::init(const std::string& file) {
    const auto settings = ParticleSettings::load(file);
    return settings && init(*settings, TextureCache::instance().addImage(settings->textureFile));
}

// A null texture gives false, yet the settings are kept. Such a system must not be drawn with
// particles in it, since `draw` uses the texture unconditionally.
bool ParticleSystem::init(const ParticleSettings& settings, Texture* texture) {
    m_settings = settings;
    m_texture = texture;
    setPosition(settings.position);
    return texture != nullptr;
}

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = 0;
    m_birthsDue = 0;
    m_hasEmitted = false;
    m_active = true;
}

void ParticleSystem::setManualUpdate(bool manual) {
    m_manualUpdate = manual;
    if (manual) {
        unscheduleUpdate();
    } else {
        // After the ordinary updates, so that particles are born where the emitter has moved to in this frame.
        scheduleUpdate(1);
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Applies the stored choice again each time the node enters, so that scheduling agrees with
    // it.
    setManualUpdate(m_manualUpdate);
}

void ParticleSystem::update(float seconds) {
    // One that was stopped before it showed anything has not finished: it waits to be reset.
    if (!m_active && !m_hasEmitted) {
        return;
    }
    for (Particle& particle : m_particles) {
        particle.advance(m_settings, seconds);
    }
    std::erase_if(m_particles, [](const Particle& particle) { return !particle.isAlive(); });
    if (m_active) {
        emit(seconds);
    }
    // Comes after `emit`, which may just have ended the emission, and last, so that no member is
    // touched once the node has left its parent.
    if (m_autoRemove && !m_active && m_particles.empty()) {
        removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    m_elapsed += seconds;
    m_active = m_settings.duration < 0 || m_elapsed < m_settings.duration;

    // A burst shorter than a frame still gets a whole frame's particles, or it might show none at all.
    const auto room = static_cast<float>(m_settings.maxParticles - getParticleCount());
    // Fractions carry over: at 50 a second and 60 frames a second, 0.83 is due after the first
    // frame and 1.67 after the second, which bears one and keeps 0.67. The cap by room stops a
    // full system from saving up births for a later burst.
    m_birthsDue = std::min(room, m_birthsDue + m_settings.particlesPerSecond * seconds);
    const Vec2 birthplace = transformPoint(getTrailTransform(), {});
    for (; m_birthsDue >= 1; --m_birthsDue) {
        Particle particle(m_settings, birthplace);
        // One born without any life uses up its birth but is not kept, and does not count as
        // having been shown.
        if (particle.isAlive()) {
            particle.advance(m_settings, 0);
            m_particles.push_back(particle);
            m_hasEmitted = true;
        }
    }
}

Mat4 ParticleSystem::getTrailTransform() const {
    switch (m_positionType) {
        case PositionType::Free: return getNodeToWorldTransform();
        case PositionType::Relative: return getNodeToParentTransform();
        default: return kIdentity;
    }
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& toWorld) {
    if (m_particles.empty() || !renderer.isPainting()) {
        return;
    }
    const bool premultiplied = m_texture->hasPremultipliedAlpha();
    // An unrotated, unscaled `Free` emitter that bore a particle at x = 100 and moved to 130 draws
    // it at -30 in its own space, which is still 100 in the world.
    const Mat4 fromTrail = inverted(getTrailTransform());
    const Color4F tint = toColor4F(withAlpha(getDisplayedColor(), getDisplayedOpacity()));

    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    for (const Particle& particle : m_particles) {
        const Color4B color = toColor4B(particle.getColor() * tint);
        quads.push_back(makeParticleQuad(transformPoint(fromTrail, particle.getBirthplace()) + particle.getOffset(),
                                         particle.getSize(), particle.getSpin(),
                                         vertexColor(color.rgb(), color.a, premultiplied)));
    }

    BlendFunc blend = m_settings.blend;
    // The colours already contain their alpha, so `SrcAlpha` would apply it twice. Only the local
    // copy changes, and `getBlendFunc` keeps answering what was set.
    if (premultiplied && blend.src == BlendFactor::SrcAlpha) {
        blend.src = BlendFactor::One;
    }
    renderer.drawQuads({m_texture, blend}, quads, toWorld, getGlobalZOrder());
}

}  // namespace engine
