#pragma once

#include "framework/nodes/KVSprite.h"
#include "game/home/props/PropInterface.h"

namespace hollimo {

/// A prop that is a picture: it bounces when it is touched, and two fingers scale and turn it.
class PropSprite : public KVSprite, public PropInterface {
public:
    PropSprite() : PropInterface(static_cast<KVBase&>(*this)) {}

    bool init(int house, int prop) { return identify(house, prop) && loadProp(); }
    bool init(const DScrollItem* item) { return identify(item) && loadProp(); }
    /// Lets it be scaled and turned.
    void utilInit();

    void doTouchBegin() override;
    void doTouchEnd() override;
    void touchesMoved(const std::vector<Touch>& touches) override;

private:
    bool loadProp();
    void stopPulse();

    /// The scale to which the bounce returns.
    float m_touchScale = 1;
    bool m_zoomedInTouch = false;
};

}  // namespace hollimo
