#pragma once

#include "engine/scene/Layer.h"
#include "framework/Namespace.h"

namespace engine {
class Scene;
}

namespace hollimo {

/// Has the platform play the intro movie, and then goes to the houses.
class CGMovie : public Layer {
public:
    static Scene* createScene();
    bool init();

    void onEnterTransitionDidFinish() override;

private:
    static void playCGMovie();
    static void gotoNextScene();
};

}  // namespace hollimo
