#pragma once

#include "game/minigames/p002/RoleBase.h"

namespace hollimo {

/// A racer with a speed and a distance to go. Mud slows it, a block stops it and shoes speed it up.
class P002Role : public RoleBase {
public:
    /// In pixels a second: in mud, cruising, and in the shoes.
    static constexpr float kMudSpeed = 400;
    static constexpr float kCruisingSpeed = 600;
    static constexpr float kBoostSpeed = 1000;

    bool init(P002Base* owner, const std::string& skeleton, bool lead);

    // Speed and distance

    float getCurMoveSpeed() const { return m_speed; }
    void setCurMoveSpeed(float speed) { m_speed = speed; }
    /// The speed that the racer returns to by itself.
    float getTargetSpeed() const { return m_targetSpeed; }
    void setTargetSpeed(float speed) { m_targetSpeed = speed; }
    float getNormalSpeed() const { return m_normalSpeed; }
    void setNormalSpeed(float speed) { m_normalSpeed = speed; }
    float getMinSpeed() const { return m_minSpeed; }
    void setMinSpeed(float speed) { m_minSpeed = speed; }
    float getMaxSpeed() const { return m_maxSpeed; }
    void setMaxSpeed(float speed) { m_maxSpeed = speed; }
    float getTotalMoveDistance() const { return m_distance; }
    void setTotalMoveDistance(float distance) { m_distance = distance; }
    float getEndDistance() const { return m_endDistance; }
    void setEndDistance(float distance) { m_endDistance = distance; }

    /// Adds the way covered in that time to the total, and answers it.
    float advance(float seconds);
    /// Runs the boost and the mud's hold down, and sets the speed.
    void roleMotion(float seconds);
    void playJumpAnimation() override;

    // Progress

    KVSprite* getPgFlagSprite() const { return m_flag; }
    void setPgFlagSprite(KVSprite* flag) { m_flag = flag; }
    float getPgTotalLen() const { return m_progressLength; }
    void setPgTotalLen(float length) { m_progressLength = length; }
    void changeProgress();
    /// True once, at the end distance, where the racer takes the next place.
    bool checkGameOver(int& placeCounter);
    /// The place, from 1; 0 before the finish.
    int getTop() const { return m_place; }
    void setTop(int place) { m_place = place; }

    /// Starts the tutorial when a child who hasn't tapped yet comes up to an obstacle.
    void playCourse();

    // Mishaps and boosts (P002RoleHits.cpp)

    /// Skids in mud.
    void playRailingAnimation();
    /// Crashes into a block.
    void playBananaAnimation();
    void playShoesAnimation();
    /// Makes all of the racer's obstacles harmless.
    void removeCollision();

    /// The seconds for which mud still holds the racer back.
    float getRailingTime() const { return m_railingTime; }
    void setRailingTime(float seconds) { m_railingTime = seconds; }
    /// The obstacles hit in all, and since the last boost.
    int getTotalCount() const { return m_totalCount; }
    void setTotalCount(int count) { m_totalCount = count; }
    int getConCount() const { return m_conCount; }
    void setConCount(int count) { m_conCount = count; }
    /// Whether a mishap lets the paparazzi come nearer.
    bool getAvoid() const { return m_avoid; }
    void setAvoid(bool avoid) { m_avoid = avoid; }
    /// The mishaps since the paparazzi were last shaken off; above 1 they close in.
    int getValidCount() const { return m_validCount; }
    void setValidCount(int count) { m_validCount = count; }

    // The computer's driving (P002RoleComputer.cpp). `gap` is how far this racer is ahead of the child's.

    /// Hurries when behind and dawdles when far ahead, so that the race stays close.
    void changeAICurSpeed(float gap, float leadNormal);
    void jumpAI(float gap) override;

private:
    static constexpr const char* kSkid = "aniDizzy";
    static constexpr const char* kCrash = "aniStop";
    static constexpr const char* kDazed = "aniStoping";

    void changeSpeedByAcc(float seconds);

    void roleHandle(BuffType type) override;
    void countMishap();
    void onRailingComplete();
    void onBananaComplete();
    void rideOn();
    void endMishap(float cameraSeconds, bool moveCamera);
    void handleObsBegin();
    void handleObsEnd(float cameraSeconds, bool moveCamera);
    void changeAnimationByShoes();
    void endBoost();
    void showDash();
    void hideDash();
    /// The camera follows only the child's racer, and only up to the finish line.
    bool isOnCamera() const { return getLead() && !getGameOver(); }

    void randomJump(float gap) override;
    void changeFast(float gap, float leadNormal);
    void changeSlow(float gap, float leadNormal);
    void jumpRatioBigger(float gap);
    void jumpRatioSmaller(float gap);

    RefPtr<KVSkeletonAnimation> m_dash;
    RefPtr<KVSprite> m_flag;
    float m_speed = 0;
    float m_targetSpeed = kCruisingSpeed;
    float m_normalSpeed = 0, m_minSpeed = 0, m_maxSpeed = 0;
    float m_distance = 0;
    float m_endDistance = 0;
    float m_progressLength = 0;
    float m_railingTime = 0;
    int m_place = 0;
    int m_totalCount = 0, m_conCount = 0;
    int m_validCount = 1;
    bool m_avoid = false;
    bool m_rushing = false;
};

}  // namespace hollimo
