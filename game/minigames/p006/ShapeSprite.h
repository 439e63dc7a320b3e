#pragma once

#include "framework/nodes/KVSprite.h"
#include "game/minigames/p006/Gem.h"

namespace hollimo {

class KVSkeletonAnimation;

/// A gem on the screen: it carries the gem skeleton, whose skin shows its type and its power.
class ShapeSprite : public KVSprite, public Gem {
public:
    static constexpr int kRandomType = -1;
    static constexpr const char* kLandAnimation = "aniIand";

    /// For the board.
    bool init(int row, int col, int type);
    bool init(int row, int col, int type, DisplayMode mode);
    /// As an icon.
    bool init(int type);

    KVSkeletonAnimation* getShapeSke() const { return m_skeleton; }
    void setShapeSke(KVSkeletonAnimation* skeleton);
    /// The box around its pictures, in its own space.
    Rect getTouchRect();

    // Skins. The powers that come of a swap have none, and leave the one that is worn.

    void setDisplayMode(DisplayMode mode, bool refreshSkin);
    void changeSkinByDisplayMode();
    void changeSkinByLevel();
    /// The look under a finger.
    void addM();
    /// Looks like a plain gem of that type, whatever it is.
    void setShapeByIndex(int type);
    void setSkin(const std::string& name);

    // Motion

    /// It idles afterwards.
    void playAnimation(const std::string& name, bool loop);
    /// Its farewell.
    void playBow();
    float getLandDuration() const { return m_landDuration; }
    void setLandDuration(float seconds) { m_landDuration = seconds; }

    /// Where it flies to when it is collected.
    Vec2 getDstPos() const { return m_destination; }
    void setDstPos(Vec2 position) { m_destination = position; }
    /// Its place among the gems that enter together, across and upwards.
    int getHFactor() const { return m_hFactor; }
    void setHFactor(int place) { m_hFactor = place; }
    int getVFactor() const { return m_vFactor; }
    void setVFactor(int place) { m_vFactor = place; }

private:
    void wearPower(bool pressed);

    RefPtr<KVSkeletonAnimation> m_skeleton;
    float m_landDuration = 0;
    Vec2 m_destination;
    int m_hFactor = 0;
    int m_vFactor = 0;
};

}  // namespace hollimo
