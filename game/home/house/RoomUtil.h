/*
 * Holds one shared set of stacking orders, scales, times and resource paths, which the houses and
 * their managers read when they place a node. There are two separate series of orders: one for the
 * layers of a house, one for what lies inside its position layer, so their numbers can't be
 * compared with each other. A setter changes what later readers get; a node that already has its
 * order keeps it until it is ordered again.
 */
#pragma once

#include "game/data/Singleton.h"
#include "game/home/page/MainUtilEvent.h"

namespace hollimo {

/// What all houses have in common: the order of their layers, a few scales and times, and their shared files.
class RoomUtil : public Singleton<RoomUtil> {
public:
    using RoomScaleStatus = hollimo::RoomScaleStatus;

    // MainSendGiftManager spells out this same path for its own box, so both have to change
    // together.
    static constexpr const char* kGiftSkeleton = "game/skeleton/p032/giftbox1-6/giftbox";
    static constexpr const char* kGlitterParticle = "particles/blink_house.plist";
    static constexpr const char* kGiftShadow = "game/P032_main/giftShadow.png";
    static constexpr const char* kStarSkeleton = "game/skeleton/p032/exp/exp";
    static constexpr float kRoleScale = 0.7F;

    // The house's layers, from back to front. The bar hides behind the snapshot until the house has opened.

    int getBGLayerZoder() const { return m_bgZ; }
    void setBGLayerZoder(int z) { m_bgZ = z; }
    int getPropLayerZoder() const { return m_propZ; }
    void setPropLayerZoder(int z) { m_propZ = z; }
    int getScrollLayerInitZoder() const { return m_hiddenBarZ; }
    void setScrollLayerInitZoder(int z) { m_hiddenBarZ = z; }
    int getRoomTexZoder() const { return m_snapshotZ; }
    void setRoomTexZoder(int z) { m_snapshotZ = z; }
    int getPositionLayerZoder() const { return m_posZ; }
    void setPositionLayerZoder(int z) { m_posZ = z; }
    int getScrollLayerZoder() const { return m_barZ; }
    void setScrollLayerZoder(int z) { m_barZ = z; }
    int getTopLayerZoder() const { return m_topZ; }
    void setTopLayerZoder(int z) { m_topZ = z; }

    // Inside "posLayer"

    int getTouchLayerForStarInPosLayerZoder() const { return m_starTouchZ; }
    void setTouchLayerForStarInPosLayerZoder(int z) { m_starTouchZ = z; }
    int getRoleInPosLayerZoder() const { return m_roleZ; }
    void setRoleInPosLayerZoder(int z) { m_roleZ = z; }
    int getGiftInPosLayerZoder() const { return m_giftZ; }
    void setGiftInPosLayerZoder(int z) { m_giftZ = z; }
    int getStarInPosLayerZoder() const { return m_starZ; }
    void setStarInPosLayerZoder(int z) { m_starZ = z; }
    int getGiftBoomParticleInPosLayerZoder() const { return m_giftBoomZ; }
    void setGiftBoomParticleInPosLayerZoder(int z) { m_giftBoomZ = z; }

    // The gift box, and the seconds that its item takes into the bar

    float getGiftInSamllRoomScale() const { return m_smallRoomGiftScale; }
    void setGiftInSamllRoomScale(float scale) { m_smallRoomGiftScale = scale; }
    float getGiftInBigRoomScale() const { return m_bigRoomGiftScale; }
    void setGiftInBigRoomScale(float scale) { m_bigRoomGiftScale = scale; }
    float getGiftItemDropToBarTime() const { return m_itemDropTime; }
    void setGiftItemDropToBarTime(float seconds) { m_itemDropTime = seconds; }

private:
    int m_bgZ = 1;
    int m_propZ = 5;
    // Has to stay below m_snapshotZ, and m_barZ above it: the bar goes from 6 over the snapshot's
    // 10 to 13, and back again when it leaves.
    int m_hiddenBarZ = 6;
    int m_snapshotZ = 10;
    int m_posZ = 12;
    int m_barZ = 13;
    int m_topZ = 14;
    int m_starTouchZ = 1;
    int m_roleZ = 9;
    int m_giftZ = 10;
    int m_starZ = 11;
    int m_giftBoomZ = 13;
    // Multiplied by the scale of the house: a house at 0.4 with a gift scale of 2 gives a box at
    // 0.8 when it arrives.
    float m_smallRoomGiftScale = 2;
    float m_bigRoomGiftScale = 1;
    // Times both the item's flight and the bar's slide, so that they end together.
    float m_itemDropTime = 0.5F;
};

}  // namespace hollimo
