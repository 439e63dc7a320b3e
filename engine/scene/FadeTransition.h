#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A change of scene through a colour: the old scene fades to it in the first half of the time, the new one out of it.
class FadeTransition : public Ref {
public:
    FadeTransition(float seconds, Scene* scene, Color3B color = kBlack)
        : m_scene(scene), m_seconds(seconds), m_color(color) {}

    Scene* getScene() const { return m_scene; }
    void advance(float seconds) { m_elapsed += seconds; }
    bool showsNewScene() const { return m_elapsed >= m_seconds / 2; }
    bool isDone() const { return m_elapsed >= m_seconds; }
    /// The colour that covers the scene now.
    Color4B getVeil() const { return withAlpha(m_color, toByte(255 * (1 - std::abs(2 * m_elapsed / m_seconds - 1)))); }

private:
    RefPtr<Scene> m_scene;
    float m_seconds;
    float m_elapsed = 0;
    Color3B m_color;
};

}  // namespace engine
