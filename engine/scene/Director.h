#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Application;
class FadeTransition;
class Node;
class Scene;

/// Runs the frames and changes the scenes. The host calls it; sizes are the `View`'s.
class Director {
public:
    static Director& instance();

    // For the game

    /// During a transition, the scene that is leaving. Null before the first frame.
    Scene* getRunningScene() const { return m_scene; }
    /// The scene that a transition under way brings.
    Scene* getIncomingScene() const;
    /// Takes effect in the next frame, or when the transition under way has ended; the last request counts.
    void replaceScene(Scene* scene);
    /// Both scenes are on stage for the length of the transition, and no touch or key reaches either.
    void replaceScene(FadeTransition* transition);

    /// Stops and restarts the frame loop; no time passes for the game in between.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    /// The seconds from frame to frame that the host should keep to.
    double getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    uint64_t getFrameCount() const { return m_frameCount; }

    /// Asks the host to end the program.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// The same, for a game that can't go on.
    void endInFailure() { m_ended = m_failed = true; }
    bool hasFailed() const { return m_failed; }

    // For the host

    bool launch(Application& application);
    /// Lets the time since the last frame pass and draws; does nothing while the frame loop is stopped.
    /// Without `paint` the screen is left alone, while render targets are still drawn to.
    void runFrame(bool paint = true);
    /// Draws without letting time pass.
    void drawFrame(bool paint = true);
    /// A node of the host's that is drawn over every scene; null for none.
    void setOverlay(Node* overlay);
    /// Cancels the fingers that are down, tells the application and flushes the store.
    void enterBackground();
    void enterForeground();
    /// The clean exit: takes the scenes off stage, waits for the loaders and flushes the store.
    void shutDown();

private:
    Director() = default;

    void measureFrame();
    void advanceScenes();
    void beginTransition();
    void finishTransition();

    Application* m_application = nullptr;
    RefPtr<Scene> m_scene;
    RefPtr<FadeTransition> m_transition;
    RefPtr<FadeTransition> m_requested;
    RefPtr<Node> m_overlay;
    double m_frameInterval = 1.0 / 60;
    double m_lastFrameTime = 0;
    float m_deltaTime = 0;
    uint64_t m_frameCount = 0;
    bool m_animating = true;
    bool m_inBackground = false;
    bool m_ended = false;
    bool m_failed = false;
};

}  // namespace engine
