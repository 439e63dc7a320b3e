#pragma once

#include "engine/scene/Node.h"
#include "game/home/house/RoomManagerInterface.h"
#include "game/home/house/RoomTextureHelper.h"

namespace engine {
class RenderTexture;
}

namespace hollimo {

/// A house's wallpaper, and the snapshot of wallpaper and props that stands in for both while the house is closed.
class RoomBgTextureManager : public Node, public RoomManagerInterface {
public:
    bool init(Room* room);
    static RoomTextureHelper* getTextureHelper() { return RoomTextureHelper::getInstance(); }

    /// Hangs the wallpaper that the saved progress names; without one the layout's own stays.
    void loadPaper();

    /// Shows the saved snapshot; false when there is none that can be read.
    bool loadTexture();
    /// The room has changed. Should the game end before the house is left, no outdated picture is there to be shown.
    void discardSavedTexture();
    /// Shows the snapshot in that file. Without a file that can be read, draws a new one and saves it.
    void makeTexture(const std::string& path);
    void saveTexture() { makeTexture({}); }
    void setTextureVisible(bool visible);

    void setBeforeMakeSelector(std::function<void()> selector) { m_beforeMakeSelector = std::move(selector); }
    void setAfterMakeSelector(std::function<void()> selector) { m_afterMakeSelector = std::move(selector); }
    void beforeMakeHouseTexture() override;
    void afterMakeHouseTexture() override;

private:
    bool showFile(const std::string& path);
    void paint(std::initializer_list<Node*> nodes);

    RefPtr<RenderTexture> m_texture;
    std::function<void()> m_beforeMakeSelector, m_afterMakeSelector;
    bool m_savedVisible = true;
};

}  // namespace hollimo
