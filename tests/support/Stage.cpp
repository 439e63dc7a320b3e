/*
 * Sets up the engine for one test: a headless view, a temporary folder for resources and writable
 * files, and an empty scene. Tests then let frames pass, send touches to the event dispatcher, and
 * read painted pixels back. Touch functions send their event at once, but frames pass only where a
 * function calls `frames`.
 */
#include "tests/support/Stage.h"

#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

using namespace engine;

Stage::Stage(Size size) {
    host::HeadlessView::simulateClock(1);
    EXPECT_TRUE(m_view.open(size)) << "no OpenGL ES 2.0";
    View::instance().setDesignSize(size);

    FileUtils::createDirectory(files.path("writable/"));
    FileUtils::instance().setResourceRoot(files.path());
    FileUtils::instance().setWritablePath(files.path("writable/"));

    scene = create<Scene>();
    Director::instance().replaceScene(scene);
    frames();
}

Stage::~Stage() {
    // Runs before the members are destroyed, so the view and the files still exist while the
    // director shuts down.
    Director::instance().shutDown();
}

std::string Stage::writePicture(const std::string& name, int width, int height, Color4B color) {
    FileUtils::createDirectory(FileUtils::getFolderOf(files.path(name)));
    EXPECT_TRUE(makeRef<Image>(width, height, color)->saveToFile(files.path(name)));
    return name;
}

void Stage::frames(int count) {
    for (int frame = 0; frame < count; ++frame) host::HeadlessView::runFrame(false);
}

void Stage::wait(float seconds) {
    frames(static_cast<int>(std::lround(seconds / host::HeadlessView::kFrameSeconds)));
}

void Stage::down(Vec2 point, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Began, id, point);
}

void Stage::move(Vec2 point, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Moved, id, point);
}

void Stage::up(Vec2 point, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, id, point);
}

void Stage::cancel(Vec2 point, int id) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Cancelled, id, point);
}

void Stage::tap(Vec2 point) {
    down(point);
    frames();
    up(point);
    frames();
}

void Stage::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int step = 1; step <= steps; ++step) {
        frames();
        // Ten steps from 0 to 100 move to 10, 20 and so on; the finger lifts right after the move
        // to 100, with no frame between.
        move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    up(to);
    frames();
}

RefPtr<Image> Stage::screenshot() {
    Director::instance().drawFrame();
    return Renderer::instance().readScreen();
}

Color4B Stage::pixelAt(Vec2 point) {
    const RefPtr<Image> screen = screenshot();
    const Vec2 pixel = View::instance().worldToPixel(point) - View::instance().getViewport().origin;
    // World heights count from the bottom and image rows from the top: in a picture 300 high,
    // height 0 is row 299.
    return screen->getPixel(static_cast<int>(pixel.x), screen->getHeight() - 1 - static_cast<int>(pixel.y));
}
