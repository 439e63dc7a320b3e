#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "framework/Namespace.h"

namespace hollimo {

/// The first scene. It shows nothing itself: it builds the houses page while the platform shows its title picture.
class Splash : public Layer {
public:
    static Scene* createScene();
    bool init();

    void onEnterTransitionDidFinish() override;

private:
    void onCreateNextScene();
    void onGotoNextScene();

    std::int64_t m_createTime = 0;
    RefPtr<Scene> m_nextScene;
};

}  // namespace hollimo
