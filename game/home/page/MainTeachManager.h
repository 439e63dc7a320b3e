#pragma once

#include "engine/scene/RenderTexture.h"
#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/home/page/MainManager.h"

namespace hollimo {

/// The first-visit hint: the town darkens but for a spot on the first house, until the child taps that house.
class MainTeachManager : public MainManager {
public:
    bool init(P032* page);

    /// False when there is no hint to give.
    bool beginTeach();
    /// Whether the child has ever opened a house; saved.
    static bool getIsTeach();
    static void setIsTeach(bool done);

    void onExit() override;

private:
    void initTeachLayer();
    /// Lets the closed spot grow a little and shrink again, until the tap.
    void breathe();
    void updateRender();
    bool onLayerTouchAble(Vec2 location);
    void endTeach();
    void stopRendering();

    RefPtr<KVLayer> m_teachLayer;
    /// The darkness, and the spot that is rubbed out of it.
    RefPtr<RenderTexture> m_overlay;
    RefPtr<KVSprite> m_mask;
    /// The spot's scale in the overlay, which is not drawn again while that stays.
    float m_drawnScale = 0;
};

}  // namespace hollimo
