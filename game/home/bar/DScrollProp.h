#pragma once

#include "engine/scene/Node.h"
#include "game/home/props/PropInterface.h"

namespace hollimo {

/// A prop of the house that is under a finger, as the item bar sees it.
class DScrollProp {
public:
    DScrollProp(PropInterface* prop, bool main) : m_prop(prop), m_node(prop->nodeIns()), m_main(main) {}

    PropInterface* getPropInterface() const { return m_prop; }
    /// Only for the main prop does the row make room.
    bool isMain() const { return m_main; }
    void setMain(bool main) { m_main = main; }
    /// Whether it has touched the row, which has been paused for it since.
    bool isContact() const { return m_contact; }
    void setContact(bool contact) { m_contact = contact; }

    bool operator==(const DScrollProp& other) const { return m_prop == other.m_prop; }

private:
    PropInterface* m_prop;
    /// Keeps the prop alive.
    RefPtr<Node> m_node;
    bool m_main;
    bool m_contact = false;
};

}  // namespace hollimo
