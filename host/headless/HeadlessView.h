#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Application.h"

namespace host {

/// A screen that nobody sees, on a clock that only frames move: an OpenGL ES 2.0 surface without display or GPU.
class HeadlessView {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    HeadlessView() = default;
    HeadlessView(const HeadlessView&) = delete;
    HeadlessView& operator=(const HeadlessView&) = delete;
    ~HeadlessView();

    /// Stops the real clock and seeds the random numbers; equal seeds give equal runs.
    static void simulateClock(int seed);

    /// Makes the surface and its context current, and tells the engine's view. False when there is no GL.
    [[nodiscard]] bool open(engine::Size pixels, const engine::GlAttributes& attributes = {});

    /// Waits for the loader threads, moves the clock on by one frame, and runs it until its drawing has finished.
    static void runFrame(bool paint);

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
};

}  // namespace host
