#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// An emitter of square particles, described by a property list. It emits from the moment it is on stage.
class ParticleSystem : public Node {
public:
    /// What the particles do when the emitter moves.
    enum class PositionType {
        Free,      ///< They stay where they are in the world. The default.
        Relative,  ///< They stay where they are in the emitter's parent.
        Grouped,   ///< They move along.
    };

    /// False, after a log line, when the file or its picture can't be read.
    bool init(const std::string& file);
    bool init(const ParticleSettings& settings, Texture* texture);

    /// Emits no more; the particles that are alive go on.
    void stopSystem() { m_active = false; }
    /// Clears the particles away and starts emitting afresh.
    void resetSystem();
    bool isActive() const { return m_active; }
    std::span<const Particle> getParticles() const { return m_particles; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    /// How long it emits, in seconds; negative for ever.
    float getDuration() const { return m_settings.duration; }
    float getLife() const { return m_settings.life.mean; }
    float getLifeVar() const { return m_settings.life.variance; }

    /// On: it leaves its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    void setPositionType(PositionType type) { m_positionType = type; }
    /// As for a picture with straight alpha, whichever way the texture is stored.
    void setBlendFunc(BlendFunc blend) { m_settings.blend = blend; }
    BlendFunc getBlendFunc() const { return m_settings.blend; }
    /// On: time passes only by calls of `update`, also after the node has moved to another parent.
    void setManualUpdate(bool manual);

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    void emit(float seconds);
    /// From the node's space to the one in which particles stay behind.
    Mat4 getTrailTransform() const;

    ParticleSettings m_settings;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_birthsDue = 0;
    bool m_active = true;
    bool m_hasEmitted = false;
    bool m_autoRemove = false;
    bool m_manualUpdate = false;
};

}  // namespace engine
