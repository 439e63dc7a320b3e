/*
 * Puts up an opaque black layer, waits until the transition to it has ended, and then hands a
 * movie file to the platform's player. The player's callback leads on to the houses, whatever
 * values it is given.
 */
#include "game/shell/pages/CGMovie.h"

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/shell/pages/Loading.h"

namespace hollimo {

Scene* CGMovie::createScene() {
    auto* scene = create<Scene>();
    scene->addChild(create<CGMovie>());
    return scene;
}

bool CGMovie::init() {
    addChild(create<ColorLayer>(withAlpha(kBlack, 255)));
    return true;
}

void CGMovie::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playCGMovie();
}

void CGMovie::playCGMovie() {
    constexpr const char* kSkipPicture = "button/next.png";
    constexpr float kMargin = 20;

    std::string skipPath;
    // Path and rectangle stay empty on the first run after installation, and also when the picture
    // can't be loaded.
    Rect skipRect;
    // The movie is watched to its end once.
    const Texture* skip = KVUtils::isFirstRunAfterInstall() ? nullptr : TextureCache::instance().addImage(kSkipPicture);
    if (skip) {
        const Size size = skip->getContentSize();
        skipPath = FileUtils::instance().fullPathForFilename(kSkipPicture);
        // In a visible area 1000 wide, a picture 100 wide begins at x = 1000 - 100 - 20 = 880, and
        // 20 from the edge at y = 0.
        skipRect = {{View::instance().getVisibleSize().width - size.width - kMargin, kMargin}, size};
    }
    KVUtils::playVideo(FileUtils::instance().fullPathForFilename("movie/417.mp4"),
                       [](int, const char*) { gotoNextScene(); }, skipPath, skipRect, {});
}

void CGMovie::gotoNextScene() {
    if (KVUtils::getPlatformStoreName() != "GOOGLE_PLAY") Common::showChartBoostOnPlayButton(true);
    Loading::gotoScene(GameNumber::Houses);
}

}  // namespace hollimo
