#pragma once

#include "framework/nodes/KVLayer.h"
#include "game/data/GameNumber.h"

namespace hollimo {

/// The developer's menu, which opens any page.
class TestGameMenu : public KVLayer {
public:
    /// In a dialog on the running scene.
    static void show();
    bool init();

private:
    void addEntry(Node* entry, const std::string& name, Vec2 position);
    static void onMenuItemClick(GameNumber game);
    void onMenuItemBackClick();
};

}  // namespace hollimo
