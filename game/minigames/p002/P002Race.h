#pragma once

#include <vector>

#include "game/minigames/p002/P002Base.h"

namespace hollimo {

/// The race against two other performers. A tap anywhere makes the child's racer jump; the place gives the stars.
///
/// That racer keeps its spot on the screen while the street scrolls by, and the rivals are placed relative to it.
class P002Race : public P002Base {
public:
    bool init(P002* page);
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    bool initLayer(int leadLane);
    void initRoles(int leadLane);
    static void randomGenerateBuff(Node* lane, P002Role* racer);
    void rideToStart();

    void countDownCallback() override;
    bool onScreenTouchAble(Node* layer, KVTouchEvent* event);
    void raceLead(float way, float seconds);
    void raceRival(P002Role* rival, float seconds);

    void celebrate();
    void driveOff(float way, float seconds);
    void gameOverHandle();

    /// From the front lane to the back.
    std::vector<RefPtr<P002Role>> m_racers;
};

}  // namespace hollimo
