#pragma once

#include <vector>

#include "game/minigames/p002/P002Base.h"

namespace engine {
class TimedAction;
}

namespace hollimo {

/// A chase instead of a race: the child steers between the lanes, with a paparazzo behind on each. Mishaps let them
/// catch up; at the end of the street a helicopter waits. The page doesn't offer it, but may add it in the race's
/// place.
class P002Avoid : public P002Base {
public:
    bool init(P002* page);
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

    void movePaparazziToMin() override;
    void movePaparazziToMid() override;
    void movePaparazziToMax() override;

private:
    bool initLayer();
    void initRole(int lane);
    void initStory(int performer);
    void initPaparazzi();
    /// Puts a racer at that x of a lane, `dz` above the lane's obstacles.
    void lineUp(RoleBase* racer, int lane, float x, int dz);
    void roleChangeTrack(RoleBase* racer, int lane, int dz);
    /// The child's racer shares the obstacles of the paparazzo on its lane.
    void changeRoleBuff();

    void playShine();
    void beginChase();
    void moveRole(float dx);
    /// `reference` is where the move is timed to, `x` where it goes.
    static TimedAction* paparazzoMove(RoleBase* paparazzo, float x, float reference, float acceleration);

    // Steering (P002AvoidSteering.cpp)

    void initTouchLayer(Node* frame, const char* name, int tag);
    bool onTouchAble(Node* zone, KVTouchEvent* event);
    bool onWillMoveTo(Node* zone, KVTouchEvent* event);
    void onTouchEnded(Node* zone, KVTouchEvent* event);
    /// One lane towards the target, which may lie beyond the street's edge.
    void touchHandle(int target, int current);
    TimedAction* changeLane(int lane, float direction);
    TimedAction* bumpAgainstEdge(float direction);

    // The two endings

    void gameOverHandle();
    void gameSettlement(bool escaped);
    void sendHelicopter();
    void checkHelcopter();
    void flyAway();
    void getCaught();

    /// From the front lane to the back.
    std::vector<RefPtr<RoleBase>> m_paparazzi;
    RefPtr<Node> m_helicopterLayer;
    RefPtr<KVSkeletonAnimation> m_helicopter;
    RefPtr<KVSprite> m_shine;
    Vec2 m_touchStart;
    /// The racer has ridden into the picture, and from now on the street moves instead.
    bool m_scrolling = false;
    bool m_settled = false;
};

}  // namespace hollimo
