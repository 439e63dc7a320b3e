#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/nodes/KVLayer.h"
#include "game/minigames/p002/P002Role.h"

namespace engine {
class RenderTexture;
}

namespace hollimo {

class CountIn;
class KVLayerJson;
class P002;

/// What the race and its avoiding variant share: a street that scrolls, three lanes with obstacles, the child's racer,
/// a camera, the countdown and the tutorial.
class P002Base : public KVLayer {
public:
    static constexpr int kLaneCount = 3;
    static constexpr float kLaneSpacing = 130;
    static constexpr float kTrackLength = 41500;

    bool init(P002* page);
    void onExit() override;

    /// The child's racer.
    P002Role* getLead() const { return m_lead; }
    /// While the child's racer can't be steered.
    bool getTouchInValid() const { return m_touchInValid; }
    void setTouchInValid(bool invalid) { m_touchInValid = invalid; }
    /// Runs the plans that a mishap of the child's racer calls off.
    Node* getActionNode() const { return m_actionNode; }
    void setActionNode(Node* node) { m_actionNode = node; }

    /// The avoiding variant's pursuers fall back out of sight, come into view, or close in.
    virtual void movePaparazziToMin() {}
    virtual void movePaparazziToMid() {}
    virtual void movePaparazziToMax() {}

    // The camera, which shifts the street and all on it between three places (P002BaseCamera.cpp)

    void moveCameraToMinByAction(float min, float standard);
    void moveCameraToStandardByAction(float seconds, float standard);
    void moveCameraToMaxByAction(float standard, float max);
    /// In the time that the acceleration allows; the first only towards the right, the last only towards the left.
    void cameraToMax(float acceleration, float x);
    void cameraToStandard(float acceleration, float x);
    void cameraToMin(float acceleration, float x);

    // Telling the child what to do (P002BaseCoaching.cpp)

    /// Whether the child has tapped, or has come up to the first obstacle without.
    bool getFirstHandle() const { return m_firstHandle; }
    void setFirstHandle(bool handled) { m_firstHandle = handled; }
    /// Once in a run of the game: holds the race and darkens all but the racer and the obstacle.
    void playHardCourse(P002Role* racer, P002Buff* buff);
    void playSoftCourse() {}
    static void playTipsClash();

protected:
    /// The height of a lane's ground in the lane's own space.
    static constexpr float kGroundY = 58;
    /// For the rows of the street, from the front to the back; the racers ride just above their lane.
    static constexpr int kRowZ[kLaneCount] = {21, 11, 1};

    // Building. The first two are false when the layout can't be read, or lacks the street.

    bool initSceneJson(const char* file);
    bool initSceneLayer();
    /// Hides the templates of the obstacle groups of the first `rows` lanes.
    void hideBuffLayers(int rows);

    static void dressRole(RoleBase* racer, int performer);
    static int getCurrentPerformer();
    /// All but the current performer, in a random order.
    static std::vector<int> drawOtherPerformers();
    P002Role* createRole(int performer, bool lead, float normal, float min, float max, float end);
    P002Role* createRole(const std::string& skeleton, bool lead, float normal, float min, float max, float end);
    /// A racer at cruising speed, among the lanes, with the progress bar's flag of that number.
    P002Role* addRacer(int performer, bool lead, int flagNumber);
    static KVSprite* getPgFlagSprite(Node* bar, const std::string& flagName, const std::string& picName, int performer);
    /// Where the racers come from before the start, and how long they take.
    static Vec2 getRoleIntroPos(int index);
    static float getRoleIntroInterval(int index);

    /// Gives the racer the obstacles of this race's groups for that lane.
    void relateBuff(RoleBase* racer, int lane);
    void referGenerateBuff(const std::string& groupName, Node* lane, RoleBase* racer);
    static void referGenerateBuff(const Node* group, Node* lane, RoleBase* racer);
    static void generateBuff(const std::vector<RefPtr<Node>>& markers, Node* lane, RoleBase* racer);
    static void createBuff(Node* lane, Vec2 position, BuffType type, RoleBase* owner);

    KVLayerJson* getLayout() const { return m_layout; }
    const Rect& getVisibleRect() const { return m_visibleRect; }
    Node* getCamera() const { return m_camera; }
    Node* getRoleLayer() const { return m_roleLayer; }
    /// From 1.
    Node* getLane(int lane) const { return m_lanes.at(lane - 1); }

    // Play

    void playCountDown();
    virtual void countDownCallback() {}
    bool isTeaching() const { return m_teaching; }
    /// The child has tapped, and needs no tutorial any more.
    void endCourse();

    /// The time of a move in either direction.
    static float secondsToCover(float way, float acceleration);
    void moveMap(float dx);
    void changePgByAd();
    bool checkGameOver(P002Role* racer) { return racer->checkGameOver(m_placeCounter); }
    void addCompletePar(Node* parent, const char* nodeName, const char* particle) const;
    void gameFinish(int stars, float wait);
    static void stopRidingSounds();

private:
    void initCourse();
    void updateMask();
    void showFinger();
    static void changeTime(CountIn* counter, const std::string& picture, const std::string& sound);
    void moveCameraTo(float seconds, float x);

    static inline bool s_bTeach = false;

    P002* m_page = nullptr;
    Rect m_visibleRect;
    RefPtr<KVLayerJson> m_layout;
    RefPtr<Node> m_camera, m_track, m_roleLayer;
    std::array<RefPtr<Node>, kLaneCount> m_lanes;
    std::array<RefPtr<Node>, 3> m_backgrounds;
    RefPtr<KVLayer> m_progressBar;
    RefPtr<Node> m_actionNode;
    RefPtr<P002Role> m_lead;

    /// For each quarter of the street, which of its obstacle groups this race uses.
    std::array<int, 4> m_groupVariants{};
    int m_placeCounter = 0;
    bool m_touchInValid = false;

    RefPtr<RenderTexture> m_darkness;
    RefPtr<KVSprite> m_racerMask, m_buffMask;
    RefPtr<KVSkeletonAnimation> m_finger;
    bool m_firstHandle = false;
    bool m_teaching = false;
};

}  // namespace hollimo
