/*
 * Drives the game frame by frame: it measures time, updates sound, actions and scheduled work,
 * moves the scene change along, draws, and drains the autorelease pool. A scene change starts as a
 * stored request, which a later frame turns into the current transition; when that is done, its
 * scene becomes the running one. Input is off from the beginning of a transition to its finish.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

/// After a hitch the game goes on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 0.1;

void takeOffStage(Node* node) {
    if (!node) return;
    // The pool keeps the node alive through both calls, even if its owner has already let go of
    // it.
    autorelease(node)->onExit();
    node->cleanup();
}

}  // namespace

Director& Director::instance() {
    static auto& director = *new Director;
    return director;
}

bool Director::launch(Application& application) {
    m_application = &application;
    const bool launched = application.didFinishLaunching();
    // Read after the launch, so that the time spent loading does not count towards the first
    // frame.
    m_lastFrameTime = Clock::seconds();
    return launched;
}

void Director::startAnimation() {
    // A call while the loop is running leaves the time alone, or the current frame would be cut
    // short.
    if (!std::exchange(m_animating, true)) m_lastFrameTime = Clock::seconds();
}

void Director::runFrame(bool paint) {
    if (!m_animating || m_ended) return;
    measureFrame();
    AudioEngine::instance().update(m_deltaTime);
    ActionRunner::instance().update(m_deltaTime);
    Scheduler::instance().update(m_deltaTime);
    advanceScenes();
    drawFrame(paint);
    AutoreleasePool::drain();
}

void Director::measureFrame() {
    const double now = Clock::seconds();
    // A gap of 0.25 seconds counts as 0.1, and a clock that went backwards as 0.
    m_deltaTime = static_cast<float>(std::clamp(now - std::exchange(m_lastFrameTime, now), 0.0, kLongestFrame));
    ++m_frameCount;
}

// Scenes

Scene* Director::getIncomingScene() const {
    return m_transition ? m_transition->getScene() : nullptr;
}

void Director::replaceScene(Scene* scene) {
    // Even a plain change goes through a transition, of length zero, so both kinds share one path.
    replaceScene(create<FadeTransition>(0.F, scene));
}

void Director::replaceScene(FadeTransition* transition) {
    if (transition && transition->getScene()) m_requested = transition;
}

void Director::advanceScenes() {
    if (m_transition) {
        m_transition->advance(m_deltaTime);
    } else if (m_requested) {
        // A new transition is not advanced in the frame that begins it, but one without length is
        // already done and finishes below at once.
        beginTransition();
    }
    if (m_transition && m_transition->isDone()) finishTransition();
}

void Director::beginTransition() {
    const RefPtr<FadeTransition> transition = std::exchange(m_requested, nullptr);
    // A request for the scene that is already running is dropped before input is disabled.
    if (transition->getScene() == m_scene) return;
    m_transition = transition;
    EventDispatcher::instance().setInputEnabled(false);
    if (m_scene) m_scene->onExitTransitionDidStart();
    // Without a fade, the old scene has left before the new one comes.
    if (transition->isDone()) takeOffStage(std::exchange(m_scene, nullptr));
    transition->getScene()->onEnter();
}

void Director::finishTransition() {
    takeOffStage(m_scene);
    // The exchanged pointer lives to the end of this statement, so the transition still holds its
    // scene while it is being stored.
    m_scene = std::exchange(m_transition, nullptr)->getScene();
    EventDispatcher::instance().setInputEnabled(true);
    m_scene->onEnterTransitionDidFinish();
}

void Director::setOverlay(Node* overlay) {
    takeOffStage(std::exchange(m_overlay, overlay));
    if (!overlay) return;
    overlay->onEnter();
    overlay->onEnterTransitionDidFinish();
}

// Drawing

void Director::drawFrame(bool paint) {
    const View& view = View::instance();
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(view.getViewport(), view.getProjection(), paint);
    // The transition decides which of the two scenes is drawn; only one is in any frame.
    Scene* scene = m_transition && m_transition->showsNewScene() ? m_transition->getScene() : m_scene.get();
    if (scene) scene->visit(renderer, kIdentity);

    // No global z of the scene's reaches above the veil and the overlay.
    renderer.beginGroup(std::numeric_limits<float>::max());
    if (m_transition) makeRef<ColorLayer>(m_transition->getVeil())->visit(renderer, kIdentity);
    if (m_overlay) m_overlay->visit(renderer, kIdentity);
    renderer.endGroup();
    renderer.endFrame();
}

// Leaving

void Director::enterBackground() {
    // The flag makes repeated calls harmless, so the application hears of each change once.
    if (std::exchange(m_inBackground, true)) return;
    EventDispatcher::instance().cancelAllTouches();
    if (m_application) m_application->didEnterBackground();
    // Comes after the application's own handler, so that what it stores there is written too.
    KeyValueStore::instance().flush();
}

void Director::enterForeground() {
    if (!std::exchange(m_inBackground, false)) return;
    if (m_application) m_application->willEnterForeground();
    EventDispatcher::instance().dispatchCustomEvent({"event_come_to_foreground"});
}

void Director::shutDown() {
    end();
    setOverlay(nullptr);
    // Leaving in mid-transition, both scenes are on stage and both must exit; a null one is
    // skipped.
    takeOffStage(getIncomingScene());
    takeOffStage(m_scene);
    m_scene.reset();
    m_transition.reset();
    m_requested.reset();
    BackgroundWork::waitUntilIdle();
    // No further frame will drain the pool, so the nodes taken off above are released here.
    AutoreleasePool::drain();
    KeyValueStore::instance().flush();
}

}  // namespace engine
