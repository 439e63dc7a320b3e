/*
 * Builds a modal dialog around a picture and plays it through its stages. init loads the layout,
 * fits the picture into its area, reshapes the frame to the picture's proportions and hands the
 * layout to the modal dialog. Showing runs the flash, then the mask together with the show
 * timeline, and reports the dialog as shown when that ends; closing plays its own timeline and
 * then removes the dialog. The stages are chained by playThen, and one callback serves both the
 * buttons and the closing.
 */
#include "framework/dialogs/ZVSnapshotLayerJson.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "framework/dialogs/ZVToolbar.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/nodes/KVSprite.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

constexpr const char* kCloseButton = "close";
constexpr const char* kFlashTimeline = "aniFlash";
constexpr const char* kShowTimeline = "aniShow";
constexpr const char* kCloseTimeline = "aniClose";

void shrinkToVisibleArea(Node& frame, const Node& outline) {
    const Size size = outline.getWorldBoundingBox().size;
    const Size visible = View::instance().getVisibleSize();
    // Shrinks but never enlarges: an outline 1250 wide in a visible width of 1000 gives 0.8, and
    // one that fits gives 1.
    const float factor = size.width > visible.width     ? visible.width / size.width
                         : size.height > visible.height ? visible.height / size.height
                                                        : 1;
    frame.setScaleXY(frame.getScaleXY() * factor);
}

}  // namespace

ZVSnapshotLayerJson* ZVSnapshotLayerJson::snapShow(const std::string& layoutFile, Texture* picture, Node* parent,
                                                   int z) {
    if (!parent) parent = Director::instance().getRunningScene();
    // Without a parent or a running scene nothing is created, and a failed init also ends in null.
    auto* dialog = parent ? create<ZVSnapshotLayerJson>(layoutFile, picture) : nullptr;
    if (!dialog) return nullptr;
    parent->addChild(dialog, z);
    dialog->show(ZVModalDialogAnimationType::EaseBack);
    return dialog;
}

ZVSnapshotLayerJson* ZVSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& pictureFile,
                                                   Node* parent, int z) {
    return snapShow(layoutFile, KVUtils::captureScreenFromFile(pictureFile), parent, z);
}

// Building

bool ZVSnapshotLayerJson::init(const std::string& layoutFile, Texture* picture) {
    m_layout = picture ? KVLayerJson::create(layoutFile) : nullptr;
    if (!m_layout) return false;
    KVLayer* area = m_layout->getSubLayer("pic");
    KVLayer* frame = m_layout->getSubLayer("mainLayer");
    const KVSprite* outline = m_layout->getSubSprite("bg");
    // An area without size would give the picture a scale of 0, by which shapeFrameLikePicture
    // divides.
    if (!area || area->getContentSize().isEmpty() || !frame || !outline) {
        logWarning("%s is no picture frame: it lacks \"pic\", \"mainLayer\" or \"bg\"", layoutFile.c_str());
        return false;
    }

    m_layout->setIgnoreAnchorPointForPosition(false);
    m_layout->setAnchorPoint(kAnchorMiddle);
    m_layout->setPosition(View::instance().getDesignSize().center());
    placePicture(picture, *area);
    // Needs the scale that placePicture has just set. It assigns one axis of the frame's scale
    // outright, so shrinkToVisibleArea has to come later or its factor would be lost there.
    shapeFrameLikePicture(*frame, area->getContentSize());
    setUpCloseButton();
    shrinkToVisibleArea(*frame, *outline);
    return ZVModalDialog::init(m_layout, true);
}

void ZVSnapshotLayerJson::placePicture(Texture* picture, KVLayer& area) {
    area.getProtectedNode()->removeAllChildren();
    m_picture = KVSprite::createWithTexture(picture);
    m_picture->setAnchorPoint({0, 0});
    m_picture->setBlendFunc(kBlendReplace);
    m_picture->setOpacityModifyRGB(true);
    const Size size = area.getContentSize();
    // Fills the area exactly, even if that distorts the picture: 1200 x 400 in an area of 600 x
    // 400 gets the scales 0.5 and 1.
    m_picture->setScale(size.width / picture->getContentSize().width, size.height / picture->getContentSize().height);
    area.addChild(m_picture);
}

/// Stretching the frame undoes the stretching of the picture; the buttons keep their shape.
void ZVSnapshotLayerJson::shapeFrameLikePicture(Node& frame, Size area) {
    const Vec2 before = frame.getScaleXY();
    Vec2 correction{1, 1};
    // A wide area is stretched sideways, a tall or square one upwards. With picture scales of 0.5
    // and 1 the frame's x scale becomes 1 / 0.5 = 2, so the picture ends at 1 in both directions;
    // a frame that began at 1 gives the buttons a correction of 1 / 2 = 0.5.
    if (area.width > area.height) {
        frame.setScaleX(m_picture->getScaleY() / m_picture->getScaleX());
        correction.x = before.x / frame.getScaleX();
    } else {
        frame.setScaleY(m_picture->getScaleX() / m_picture->getScaleY());
        correction.y = before.y / frame.getScaleY();
    }

    std::vector<Node*> buttons = getButtons();
    // Its key doesn't begin with "button", so getButtons leaves it out.
    if (KVSprite* closeButton = m_layout->getSubSprite(kCloseButton)) buttons.push_back(closeButton);
    for (Node* button : buttons) button->setScaleXY(button->getScaleXY().scaled(correction));
}

void ZVSnapshotLayerJson::setUpCloseButton() {
    KVSprite* button = m_layout->getSubSprite(kCloseButton);
    if (!button) return;
    button->setTag(ZVToolbar::kCloseTag);
    // Just closes: the callback hears of it from doEventClosed, which hands over this sprite with
    // the tag set above.
    button->setOnClick([this](Node*, KVTouchEvent*) { close(); });
}

// Buttons

std::vector<Node*> ZVSnapshotLayerJson::getButtons() const {
    std::vector<Node*> buttons;
    for (int i = 0; i < m_layout->getSubNodeCount(); ++i) {
        Node* node = m_layout->getSubNodeByIndex(i);
        if (node && m_layout->getSubKeyByIndex(i).starts_with("button")) buttons.push_back(node);
    }
    return buttons;
}

void ZVSnapshotLayerJson::setOnButtonClick(KVTouchCallback callback) {
    constexpr uint8_t kPressedOpacity = 128;
    m_onButtonClick = std::move(callback);
    for (Node* node : getButtons()) {
        KVBase* button = convertToKVBase(node);
        if (!button) continue;
        button->setOnClick(m_onButtonClick);
        button->setEffectOpacity(kPressedOpacity);
        if (node->getChildren().empty()) continue;
        // The caption is part of the button.
        const Rect caption = node->getChildren().front()->getBoundingBox();
        // A caption may hang outside its button. A button of 100 x 100 with a caption of 120 x 30
        // at (-10, -30) takes touches from (-10, -30) over 120 x 130.
        button->setCustomizeTouchRect(Rect({}, node->getContentSize()).united(caption));
    }
}

void ZVSnapshotLayerJson::setButtonLabelString(const std::string& key, const std::string& text) {
    if (Label* label = m_layout->getSubLabel(key)) label->setString(text);
}

// Showing and closing

void ZVSnapshotLayerJson::doShowAnimation(int /*type*/) {
    m_layout->setVisible(true);
    // The mask waits for the flash to end, which is why doShowMaskLayer is overridden to do
    // nothing and the base version is called by name here. Its duration is set first, so that it
    // keeps pace with the show timeline.
    playThen(kFlashTimeline, [this] {
        setMaskDuration(m_layout->getAnimationDuration(kShowTimeline));
        ZVModalDialog::doShowMaskLayer();
        playThen(kShowTimeline, [this] { onDialogShown(); });
    });
}

void ZVSnapshotLayerJson::doHideMaskLayer() {
    setMaskDuration(m_layout->getAnimationDuration(kCloseTimeline));
    ZVModalDialog::doHideMaskLayer();
}

void ZVSnapshotLayerJson::doEventClosed() {
    ZVModalDialog::doEventClosed();
    KVSprite* button = m_layout->getSubSprite(kCloseButton);
    // Called through a copy, so the callback may set another one while it runs.
    if (const KVTouchCallback callback = m_onButtonClick; button && callback) callback(button, nullptr);
}

void ZVSnapshotLayerJson::doCloseAnimation(int /*type*/) {
    playThen(kCloseTimeline, [this] { runActionDelayRemoveSelf(0.1F); });
}

/// Goes on at once without that timeline, since a modal dialog that waits for ever would end the game.
void ZVSnapshotLayerJson::playThen(const char* timeline, const std::function<void()>& next) {
    KVActionTimeline* play = m_layout->playAnimation(timeline, true);
    if (play && play->isPlaying()) {
        // The next stage starts from the timeline's last frame, so the stages never overlap.
        play->setLastFrameCallback(next);
    } else {
        next();
    }
}

}  // namespace hollimo
