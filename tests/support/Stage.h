#pragma once

#include "engine/core/Ref.h"
#include "engine/io/Image.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Matchers.h"
#include "tests/support/TemporaryFolder.h"

/// The engine with an empty scene on a headless screen of one pixel a unit, without the game.
/// `files` is the resource root, and its folder "writable/" the writable path.
class Stage : public testing::Test {
protected:
    using Vec2 = engine::Vec2;

    explicit Stage(engine::Size size = {1363, 768});
    ~Stage() override;

    /// Makes a node and adds it to the scene.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    /// Writes a picture of one colour below the resource root; gives the name back.
    std::string writePicture(const std::string& name, int width, int height, engine::Color4B color);

    // Time passes in frames of 1/60 s, unpainted. Each frame frees what nobody holds.
    void frames(int count = 1);
    void wait(float seconds);

    // Fingers, in world coordinates. Only `tap` and `drag` let frames pass.
    void down(Vec2 point, int id = 0);
    void move(Vec2 point, int id = 0);
    void up(Vec2 point, int id = 0);
    void cancel(Vec2 point, int id = 0);
    void tap(Vec2 point);
    /// Down, a move a frame, up.
    void drag(Vec2 from, Vec2 to, int steps = 10);

    /// Paints the scene as it stands; top row first.
    engine::RefPtr<engine::Image> screenshot();
    engine::Color4B pixelAt(Vec2 point);

    TemporaryFolder files;
    engine::Scene* scene = nullptr;

private:
    host::HeadlessView m_view;
};
