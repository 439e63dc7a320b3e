#pragma once

#include "framework/dialogs/ZVModalDialog.h"

namespace engine {
class Texture;
}

namespace hollimo {

class KVLayerJson;
class KVSprite;

/// Shows a picture in a frame with buttons, after a flash.
///
/// The layout has the layers "mainLayer" and "pic", the sprite "bg", perhaps the sprite "close", any number of parts
/// whose names begin with "button", and the timelines "aniFlash", "aniShow" and "aniClose".
class ZVSnapshotLayerJson : public ZVModalDialog {
public:
    /// Adds the dialog to `parent`, or to the running scene, and shows it. Null without a picture or a fitting layout.
    static ZVSnapshotLayerJson* snapShow(const std::string& layoutFile, Texture* picture, Node* parent, int z);
    /// The picture also becomes the last screenshot.
    static ZVSnapshotLayerJson* snapShow(const std::string& layoutFile, const std::string& pictureFile, Node* parent,
                                         int z);

    bool init(const std::string& layoutFile, Texture* picture);

    KVLayerJson* getLayerJson() const { return m_layout; }
    KVSprite* getPictureSprite() const { return m_picture; }

    /// Hears of every button and, with the "close" sprite and no event, of the dialog's closing.
    void setOnButtonClick(KVTouchCallback callback);
    void setButtonLabelString(const std::string& key, const std::string& text);

protected:
    void doShowMaskLayer() override {}
    void doShowAnimation(int type) override;
    void doHideMaskLayer() override;
    void doEventClosed() override;
    void doCloseHide() override {}
    void doCloseAnimation(int type) override;

private:
    void placePicture(Texture* picture, KVLayer& area);
    void shapeFrameLikePicture(Node& frame, Size area);
    void setUpCloseButton();
    std::vector<Node*> getButtons() const;
    void playThen(const char* timeline, const std::function<void()>& next);

    RefPtr<KVLayerJson> m_layout;
    RefPtr<KVSprite> m_picture;
    KVTouchCallback m_onButtonClick;
};

}  // namespace hollimo
