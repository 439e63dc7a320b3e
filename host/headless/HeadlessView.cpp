/*
 * Gives the engine an offscreen OpenGL ES surface and a clock that stands still between frames.
 * simulateClock should come first, then open, which makes the context current for the calling
 * thread; after that, each runFrame moves time by the same step. With loader threads awaited
 * before every step, a run depends on its seed and not on the machine's speed.
 */
#include "host/headless/HeadlessView.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "host/services/Memory.h"

namespace host {

HeadlessView::~HeadlessView() {
    if (!m_display) return;
    // A context that is still current would only be marked for deletion, so it is released before
    // it and its surface are destroyed.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context) eglDestroyContext(m_display, m_context);
    if (m_surface) eglDestroySurface(m_display, m_surface);
}

void HeadlessView::simulateClock(int seed) {
    // The game seeds its own generator from the wall time, so each seed starts at a second of its own.
    constexpr int64_t kNewYearsNoon2025 = 1'735'732'800'000;
    // Seed 1 starts 1001 milliseconds after the base and seed 2 starts 2002 after it. The 64-bit
    // factor keeps large seeds from overflowing.
    engine::Clock::simulate(kNewYearsNoon2025 + int64_t{1001} * seed);
    engine::seedRandom(seed);
}

bool HeadlessView::open(engine::Size pixels, const engine::GlAttributes& attributes) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, attributes.red, EGL_GREEN_SIZE, attributes.green, EGL_BLUE_SIZE, attributes.blue,
        EGL_ALPHA_SIZE, attributes.alpha, EGL_DEPTH_SIZE, attributes.depth, EGL_STENCIL_SIZE, attributes.stencil,
        EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT, static_cast<EGLint>(pixels.height),
                           EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!m_display || !eglInitialize(m_display, nullptr, nullptr)) return false;

    // Deeper colours come first in the list, so the one that was asked for has to be picked out.
    EGLConfig configs[64];
    EGLint count = 0;
    // EGL treats the colour sizes as minimums, so a request for 5 red bits may list configs with 8
    // first. If the call fails, count stays 0 and the search below finds nothing.
    eglChooseConfig(m_display, wanted, configs, std::size(configs), &count);
    const EGLConfig* config = std::find_if(configs, configs + count, [&](EGLConfig candidate) {
        EGLint red = 0;
        return eglGetConfigAttrib(m_display, candidate, EGL_RED_SIZE, &red) && red == attributes.red;
    });
    if (config == configs + count) return false;

    m_surface = eglCreatePbufferSurface(m_display, *config, size);
    m_context = eglCreateContext(m_display, *config, EGL_NO_CONTEXT, version);
    if (!m_surface || !m_context || !eglMakeCurrent(m_display, m_surface, m_surface, m_context)) return false;
    // Told only once the context is current, so a failed open leaves the view's size alone.
    engine::View::instance().setFrameSize(pixels);
    return true;
}

void HeadlessView::runFrame(bool paint) {
    engine::BackgroundWork::waitUntilIdle();
    // Comes after the wait, so finished loads are there before the frame's time begins.
    engine::Clock::advance(kFrameSeconds);
    engine::Director::instance().runFrame(paint);
    // Blocks until the drawing is done, so that a caller who times the frame measures it too.
    if (paint) glFinish();
    trimHeapBetweenScenes();
}

}  // namespace host
