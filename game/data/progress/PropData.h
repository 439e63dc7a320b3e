#pragma once

#include <vector>

#include "game/data/DScrollUtil.h"
#include "game/data/Singleton.h"
#include "game/data/progress/UnSetDataTemplete.h"

namespace hollimo {

/// One prop of one house and, while it stands in the house, its place.
class PropStruct : public HouseItem {
public:
    static constexpr int kCount = DScrollUtil::kPropCount;

    PropStruct(int house, int prop);
    void readProp();

    int getZ() const { return m_z; }
    float getX() const { return m_x; }
    float getY() const { return m_y; }
    /// The scale; 1 when the saved one is not positive.
    float getS() const { return m_scale > 0 ? m_scale : 1; }
    /// The rotation in degrees.
    float getR() const { return m_rotation; }

    void setZ(int z, bool flush);
    void setX(float x, bool flush);
    void setY(float y, bool flush);
    void setS(float scale, bool flush);
    void setR(float rotation, bool flush);

    /// Both leave the prop upright at its own size, and neither flushes.
    void showInHouse(const Vec2& position, int z);
    void oneBackToBar();

private:
    void place(const Vec2& position, int z);

    int m_z = 0;
    float m_x = 0;
    float m_y = 0;
    float m_scale = 1;
    float m_rotation = 0;
};

/// The props that the houses own.
class PropData : public Singleton<PropData>, public UnSetDataTemplete<PropStruct> {
public:
    /// Moves a prop from the item bar into the house and flushes; false when it isn't in the bar.
    bool showOneInHouse(int house, int prop, const Vec2& position, int z);
    /// These change only a prop that stands in the house.
    void saveOneZoder(int house, int prop, int z, bool flush);
    void saveOnePos(int house, int prop, const Vec2& position, bool flush);
    void saveOneScale(int house, int prop, float scale, bool flush);
    void saveOneRotation(int house, int prop, float rotation, bool flush);
    /// Moves it back into the item bar and flushes.
    void oneBackToBar(int house, int prop);

    /// The props in the item bar.
    void getProp(int house, std::vector<int>& props) const { listInBar(house, props); }
    /// Chooses the game's badge or draws an ordinary prop; false when the house has nothing of the kind left to win.
    bool getNew(int house, int& prop, int game, bool badge) const;

private:
    PropStruct* findIn(ItemState state, int house, int prop);
};

}  // namespace hollimo
