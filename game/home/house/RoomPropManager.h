#pragma once

#include "engine/scene/Node.h"
#include "game/data/progress/PropData.h"
#include "game/home/house/RoomManagerInterface.h"

namespace hollimo {

class PropInterface;

/// The props that stand in an open house, and their saved places.
class RoomPropManager : public Node, public RoomManagerInterface {
public:
    bool init(Room* room);
    static PropData* getPropData() { return PropData::getInstance(); }

    /// Sets up the saved props; `registerAllTouch` makes them touchable.
    void loadProp();
    void registerAllTouch();
    void clearAll() override { removeProp(); }

    /// A prop from the bar is put down on top of the others, and saved.
    void addNewProp(int index, Vec2 position);
    /// Numbers the props' z orders from 1, with `top`, if any, last. This order isn't saved.
    void sortZoder(const PropInterface* top);
    /// Saves its place, turn and size.
    void saveProp(const PropInterface* prop);
    /// Forgets it, and saves that it is in the bar.
    void backToScrollBar(const PropInterface* prop);
    /// False while one is flying back.
    bool isAllPropInBeginPos() const;

private:
    PropInterface* createProp(int index, int z, Vec2 position);
    int getNewPropZoder() const { return static_cast<int>(m_props.size()) + 1; }
    void registerOneTouch(PropInterface* prop);
    Vec2 keepInside(Vec2 position) const;
    void removeOne(const PropInterface* prop);
    void removeProp();

    /// They live as children of the house's prop layer.
    std::vector<PropInterface*> m_props;
};

}  // namespace hollimo
