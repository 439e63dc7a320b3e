#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "framework/nodes/KVTouchEvent.h"

namespace engine {
class EventListener;
class TouchListener;
}  // namespace engine

namespace hollimo {

enum class KVInstanceType { None, Sprite, Layer, SkeletonAnimation, Sprite3D };

/// What makes an engine node a framework node: it can be clicked, dragged and pinched, shows when it is pressed,
/// remembers and restores its properties, follows other nodes and clones itself. Carried through `KVNode`.
///
/// One touch runs the callbacks in this order: touch-able; for each step of a drag, will-move-to and moving;
/// touch cancelled, if the system took the finger away; click or double click; move ended; touch ended.
class KVBase {
public:
    KVBase(const KVBase&) = delete;
    KVBase& operator=(const KVBase&) = delete;
    virtual ~KVBase();

    // Identity

    Node* nodeInstance() const { return &m_node; }
    /// Null for null and for a plain engine node.
    static KVBase* convertToKVBase(Node* node);
    static KVInstanceType nodeKVInstanceType(Node* node);
    virtual KVInstanceType getKVInstanceType() const = 0;
    /// The direct children that are framework nodes.
    std::vector<KVBase*> getKVChildren() const;

    // Callbacks. An empty one clears the setting.

    /// Asked at touch-down.
    void setOnTouchAble(KVTouchAbleCallback callback) { m_onTouchAble = std::move(callback); }
    /// The node is click-able afterwards exactly when one of these two is set.
    void setOnClick(KVTouchCallback callback);
    void setOnDoubleClick(KVTouchCallback callback);
    const KVTouchCallback& getOnClick() const { return m_onClick; }
    /// The node is move-able afterwards exactly when one of these three is set.
    void setOnWillMoveTo(KVTouchAbleCallback callback);
    void setOnMoving(KVTouchCallback callback);
    void setOnMoveEnded(KVTouchCallback callback);
    void setOnTouchEnded(KVTouchCallback callback) { m_onTouchEnded = std::move(callback); }
    void setOnTouchCancelled(KVTouchCallback callback) { m_onTouchCancelled = std::move(callback); }
    void setOnSelected(KVSelectedCallback callback) { m_onSelected = std::move(callback); }

    // What a finger may do

    virtual void setEnabled(bool enabled, bool recursive = false);
    virtual bool isEnabled() const { return m_enabled; }
    /// Whether a finger put on the node now would get as far as its touch-able callback.
    virtual bool isTouchableNow() const;

    void setClickAble(bool on);
    bool isClickAble() const { return m_clickAble; }
    void setMoveAble(bool on);
    bool isMoveAble() const { return m_moveAble; }
    /// Switching either on makes the node click-able too, so that it takes the first finger.
    void setZoomAble(bool on, bool anchorAtMidpoint = false);
    bool isZoomAble() const { return m_zoomAble; }
    void setRotateAble(bool on, bool anchorAtMidpoint = false);
    bool isRotateAble() const { return m_rotateAble; }

    void setInvisibleTouchAble(bool on) { m_invisibleTouchAble = on; }
    /// On: the node refuses a finger while another finger holds any framework node.
    void setTouchOneNodeOnce(bool on) { m_touchOneNodeOnce = on; }
    bool getTouchOneNodeOnce() const { return m_touchOneNodeOnce; }
    void setDoubleClickSpeed(int64_t milliseconds) { m_doubleClickSpeed = milliseconds; }
    int64_t getDoubleClickSpeed() const { return m_doubleClickSpeed; }
    /// On: each step of a drag is added to wherever the node is. Off: the whole drag is added to where it began.
    void setRelativeMove(bool on) { m_relativeMove = on; }
    void setHorizontalMove(bool on) { m_horizontalMove = on; }
    bool getHorizontalMove() const { return m_horizontalMove; }
    void setVerticalMove(bool on) { m_verticalMove = on; }
    bool getVerticalMove() const { return m_verticalMove; }
    /// The positions that a drag may give the node; a rectangle without width and height is no limit.
    void setMoveAbleRect(const Rect& rect) { m_moveAbleRect = rect; }
    const Rect& getMoveAbleRect() const { return m_moveAbleRect; }
    void setZoomMinScale(float scale) { m_zoomMinScale = scale; }
    float getZoomMinScale() const { return m_zoomMinScale; }
    void setZoomMaxScale(float scale) { m_zoomMaxScale = scale; }
    float getZoomMaxScale() const { return m_zoomMaxScale; }

    // Where the node is touched

    /// Replaces the content rectangle as the touch area; in the node's space or the world's.
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace = true);
    const Rect& getCustomizeTouchRect() const { return m_touchRect; }
    bool hasCustomizeTouchRect() const { return m_hasTouchRect; }
    bool isCustomizeTouchRectInNodeSpace() const { return m_touchRectInNodeSpace; }
    void cancelCustomizeTouchRect() { m_hasTouchRect = false; }
    /// A hole in the custom rectangle, in the same space.
    void setCustomizeHollowTouchRect(const Rect& rect);
    const Rect& getCustomizeHollowTouchRect() const { return m_hollowRect; }
    void cancelCustomizeHollowTouchRect() { m_hasHollowRect = false; }
    virtual bool containsTouchLocation(const Touch& touch);
    /// The bounding box in the world of the area that takes touches.
    virtual Rect getTouchRectInWorld();

    virtual Size getContentScaleSize() = 0;
    virtual Rect getContentRectInWorld() = 0;
    virtual Rect getContentRectInNode() = 0;

    // The touch in progress

    /// The finger that a framework node holds, or -1.
    static inline int globalMovingTouchId = -1;

    bool isClick() const { return m_gesture.isClick; }
    void setIsClick(bool isClick) { m_gesture.isClick = isClick; }
    /// Ignores the finger from now on and, on the next frame, acts as if it had been lifted.
    void endThisTouch(const Touch& touch);
    /// Ignores the finger from now on; no callback runs.
    void cancelThisTouch();

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(const std::vector<Touch>& touches);
    virtual void touchesMoved(const std::vector<Touch>& touches);
    virtual void touchesEnded(const std::vector<Touch>& touches);
    virtual void touchesCancelled(const std::vector<Touch>& touches);

    // Listeners. They come and go with the running scene unless auto-registration is off.

    void setTouchSwallowsTouches(bool swallow);
    bool isTouchSwallowsTouches() const { return m_swallowsTouches; }
    /// 0 is the drawing order, topmost first. A node that already listens in that order stays in it.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setAutoRegisterTouchEventListener(bool on, bool recursive = false);
    virtual void autoAddTouchEventListener();
    virtual void addTouchEventListener(bool oneByOne, bool allAtOnce);
    virtual void removeTouchEventListener();

    // The pressed, selected, disabled and grey looks

    static constexpr Color3B kPressedGray{170, 170, 170};

    void setEffect(bool pressed);
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    void setClickEffect(bool on) { m_effect.onClick = on; }
    bool getClickEffect() const { return m_effect.onClick; }
    void setMoveEffect(bool on) { m_effect.onMove = on; }
    bool getMoveEffect() const { return m_effect.onMove; }
    void setEffectOpacityEnabled(bool on) { m_effect.changesOpacity = on; }
    bool getEffectOpacityEnabled() const { return m_effect.changesOpacity; }
    void setEffectOpacity(uint8_t opacity) { m_effect.opacity = opacity; }
    uint8_t getEffectOpacity() const { return m_effect.opacity; }
    void setEffectColorEnabled(bool on) { m_effect.changesColor = on; }
    bool getEffectColorEnabled() const { return m_effect.changesColor; }
    void setEffectColor(Color3B color) { m_effect.color = color; }
    Color3B getEffectColor() const { return m_effect.color; }

    /// A selected node keeps its pressed look.
    void setIsSelected(bool selected);
    bool isSelected() const { return m_selected; }

    /// The suffix that means "show the named file instead".
    static constexpr const char* kReplaceFile = "|";
    /// While pressed, "ok.png" shows as "ok" + suffix + fileName + ".png". An empty suffix is none.
    void setSelectedSpriteSuffix(const std::string& suffix, const std::string& fileName, bool async = false);
    void setDisabledSpriteSuffix(const std::string& suffix, const std::string& fileName);
    /// These two keep the file name that was given before.
    void setSelectedSpriteSuffix(const std::string& suffix);
    void setDisabledSpriteSuffix(const std::string& suffix);
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix(kReplaceFile, file); }
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix(kReplaceFile, file); }
    /// The picture to come back to from a selected or disabled file.
    void setNormalFileName(const std::string& file) { m_normalFileName = file; }
    const std::string& getNormalFileName() const { return m_normalFileName; }

    virtual void setGrayEnabled(bool gray, bool recursive = false);
    virtual bool isGrayEnabled() const { return m_gray; }
    /// These two reach the children also where the node doesn't cascade.
    virtual void setOpacityAndChildren(uint8_t opacity);
    virtual void setColorAndChildren(Color3B color);

    // Pictures. A node that has none leaves these alone.

    virtual void loadSpriteTexture(bool /*async*/) {}
    virtual void unloadSpriteTexture() {}
    virtual void loadSpriteTextureAddSuffix(const std::string& /*suffix*/, const std::string& /*extra*/,
                                            bool /*async*/ = false) {}
    virtual void loadSpriteTextureRemoveSuffix(const std::string& /*suffix*/, bool /*async*/ = false) {}

    // Saved properties. A duration above 0 restores by an action.

    void saveCurrentProperties();
    void saveCurrentPosition();
    void saveCurrentScale();
    void saveCurrentRotation();
    void saveCurrentZOrder();
    void saveCurrentGlobalZOrder();
    void saveCurrentVisible();
    void saveCurrentOpacity();
    void saveCurrentEnabled(bool recursive = false);

    void restoreSavedPosition(float duration = 0);
    /// Sets the enabled state, waits, moves back, sets the enabled state again and calls `done`.
    void restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive, float wait = 0,
                              std::function<void()> done = {});
    void restoreSavedScale(float duration = 0);
    void restoreSavedRotation(float duration = 0);
    void restoreSavedOpacity(float duration = 0);
    void restoreSavedZOrder();
    void restoreSavedGlobalZOrder();
    void restoreSavedVisible();
    void restoreSavedEnabled(bool recursive = false);

    Vec2 getSavedPosition() const { return m_saved.position; }
    void setSavedPosition(Vec2 position) { m_saved.position = position; }
    float getSavedScale() const { return m_saved.scale.x; }
    void setSavedScale(float scale) { m_saved.scale = {scale, scale}; }
    float getSavedScaleX() const { return m_saved.scale.x; }
    void setSavedScaleX(float scale) { m_saved.scale.x = scale; }
    float getSavedScaleY() const { return m_saved.scale.y; }
    void setSavedScaleY(float scale) { m_saved.scale.y = scale; }
    float getSavedRotation() const { return m_saved.rotation; }
    void setSavedRotation(float rotation) { m_saved.rotation = rotation; }
    int getSavedZOrder() const { return m_saved.zOrder; }
    void setSavedZOrder(int z) { m_saved.zOrder = z; }
    bool getSavedVisible() const { return m_saved.visible; }
    void setSavedVisible(bool visible) { m_saved.visible = visible; }
    uint8_t getSavedOpacity() const { return m_saved.opacity; }
    void setSavedOpacity(uint8_t opacity) { m_saved.opacity = opacity; }
    bool getSavedEnabled() const { return m_saved.enabled; }
    /// `andChildren` reaches one level only.
    void setSavedEnabled(bool enabled, bool andChildren = false);

    // Ready-made actions. `wait` is the delay before they begin.

    void runActionMoveTo(float duration, Vec2 position, float wait = 0);
    /// Slides in from `offset` away to where the node is now.
    void runActionMoveIn(float duration, Vec2 offset, float wait = 0);
    /// Slides out by `offset`, hides, and is put back.
    void runActionMoveOut(float duration, Vec2 offset, float wait = 0);
    void runActionDelay(float wait, std::function<void()> function);
    void runActionDelayRemoveSelf(float wait);
    void runActionRepeat(float interval, int times, std::function<void()> function);
    void runActionRepeatForever(float interval, std::function<void()> function);

    /// Targets for `runActionFadeTo` that fade in from nothing.
    static constexpr int kCurrentOpacity = -1;
    static constexpr int kSavedOpacity = -2;
    /// The fades reach the children also where the node doesn't cascade. With `shows` (`hides`), so many levels of them
    /// are shown (hidden) along with the node.
    void runActionFadeTo(float duration, int opacity, float wait = 0, bool shows = false, int showDepth = 0,
                         bool stopActions = false);
    void runActionFadeIn(float duration, float wait = 0, bool shows = false, int showDepth = 0,
                         bool stopActions = false);
    void runActionFadeInCurrentOpacity(float duration, float wait = 0, bool shows = false, int showDepth = 0,
                                       bool stopActions = false);
    void runActionFadeInSavedOpacity(float duration, float wait = 0, bool shows = false, int showDepth = 0,
                                     bool stopActions = false);
    void runActionFadeOut(float duration, float wait = 0, bool hides = false, int hideDepth = 0,
                          bool stopActions = false);

    // Between spaces. "In" is what a child of `other` needs to look like this node;
    // "from" is what this node needs to look like `other`.

    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 position);
    void setPositionFromNode(Node* other);
    Vec2 getPositionInNode(Node* other) const;
    Vec2 getPositionFromNode(Node* other) const;
    Vec2 getScaleInNode(Node* other) const;
    Vec2 getScaleFromNode(Node* other) const;
    float getRotationInNode(Node* other) const { return getRotationInNodeXY(other).x; }
    float getRotationFromNode(Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationInNodeXY(Node* other) const;
    Vec2 getRotationFromNodeXY(Node* other) const;

    /// Keeps this node on `target` every frame, for as long as that lives; null stops.
    void followNode(Node* target, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const;

    // Cloning

    /// A new autoreleased node like this one. `copyBehaviour` takes the touch settings and callbacks along;
    /// `clonePlainChildren` also rebuilds the children that are plain sprites and colour layers.
    virtual KVBase* clone(bool copyBehaviour, bool clonePlainChildren) = 0;
    static constexpr int kOwnZOrder = -99999;
    /// Adds a clone to `parent` that covers this node exactly.
    KVBase* cloneToNode(Node* parent, int z, bool copyBehaviour, bool clonePlainChildren);
    static void copyProperties(KVBase* from, KVBase* to, bool copyBehaviour);
    static void cloneSubNodes(Node* from, Node* to, bool copyBehaviour, bool clonePlainChildren);

    // For whoever uses the node

    void setUserTag(float tag) { m_userTag = tag; }
    float getUserTag() const { return m_userTag; }
    void setUserString(std::string text) { m_userString = std::move(text); }
    const std::string& getUserString() const { return m_userString; }
    void setUserRef(Ref* object) { m_userRef = object; }
    Ref* getUserRef() const { return m_userRef; }
    /// The tag by which a layout's timeline finds this node.
    void setAnimationActionTag(int tag) { m_animationActionTag = tag; }
    int getAnimationActionTag() const { return m_animationActionTag; }

protected:
    explicit KVBase(Node& node);

    virtual void doOnEnter();
    virtual void doOnExit();

    /// Each runs its callback; derived classes add their own behaviour around that.
    virtual bool doEventTouchAble(Node* node, KVTouchEvent* event);
    virtual void doEventClick(Node* node, KVTouchEvent* event);
    virtual void doEventDblClick(Node* node, KVTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, KVTouchEvent* event);
    virtual void doEventMoving(Node* node, KVTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, KVTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, KVTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, KVTouchEvent* event);

    /// Whether a pinch is under way on the node, and its second finger is one of these.
    bool includesPinchFinger(const std::vector<Touch>& touches) const;
    /// The finger in the space of the node's position.
    Vec2 locationInParent(const Touch& touch) const;
    /// Runs a copy of the callback, if there is one, so that the callback may replace itself.
    template <class Callback, class... Args>
    static void notify(Callback callback, Args... args) {
        if (callback) callback(args...);
    }
    /// Switches to or from the disabled picture, if there is one.
    void showEnabledPicture();

private:
    static constexpr int kNoTouch = -1;

    /// One finger on the node, from touch-down to touch-up, and the second finger that may join it.
    struct Gesture {
        bool touching = false;
        bool endedEarly = false;
        bool isClick = false;
        int touchId = kNoTouch;
        Touch latest;
        int64_t startTime = 0;
        Vec2 startNodePosition;
        Vec2 startInParent, previousInParent;
        Vec2 startInWorld;
        Vec2 largestWorldOffset;

        bool firstMove = true;
        Vec2 directionStart;

        bool pinching = false;
        int secondTouchId = kNoTouch;
        std::optional<float> pinchDistance, pinchAngle;
    };

    struct PressEffect {
        bool onClick = true, onMove = true;
        bool changesOpacity = true, changesColor = true;
        uint8_t opacity = 200;
        Color3B color = kPressedGray;
    };

    /// Another picture, named by a suffix to the node's file name.
    struct Variant {
        std::string suffix;
        std::string fileName;
        bool async = false;

        bool isSet() const { return !suffix.empty(); }
    };

    struct Saved {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        int zOrder = 0, globalZOrder = 0;
        bool visible = true, enabled = true;
        uint8_t opacity = 255;
    };

    struct Following {
        WeakPtr<Node> target;
        Vec2 offset;
        bool scale = false, rotation = false;
        bool scheduled = false;
    };

    bool hasDragCallback() const { return m_onWillMoveTo || m_onMoving || m_onMoveEnded; }

    void listenIfRunning();
    void listenToOneFinger();
    void listenToAllFingers();
    void listen(EventListener* listener);
    void listenForInterruption();

    bool acceptsTouches() const;
    bool isFollowingFinger() const { return m_gesture.touching && !m_gesture.endedEarly; }
    bool hasHadSecondFinger() const { return m_gesture.secondTouchId != kNoTouch; }
    bool holdsOtherFinger(const Touch& touch) const;
    void beginGesture(const Touch& touch);
    KVTouchEvent newTouchEvent(const Touch& touch);
    void updateIsClick(Vec2 location);
    void trackDirection(Vec2 step);
    bool drag(const Touch& touch);
    Vec2 dragTarget(Vec2 pointInParent) const;
    void click(KVTouchEvent* event);
    void releaseFinger();
    void resetVariable();

    void anchorAt(Vec2 worldPoint);
    void zoomBy(float factor);
    void turnTo(float fingerAngle);
    void endPinch();

    bool showsPress() const;
    void showVariant(const Variant& variant, bool shown);
    bool fadesItself() const;
    void follow();
    void copyCallbacksFrom(const KVBase& from);
    void copyAbilitiesFrom(const KVBase& from);

    Node& m_node;

    bool m_enabled = true;
    bool m_clickAble = false, m_moveAble = false, m_zoomAble = false, m_rotateAble = false;
    bool m_pinchAnchorAtMidpoint = false;
    bool m_invisibleTouchAble = false;
    bool m_touchOneNodeOnce = true;
    bool m_relativeMove = true, m_horizontalMove = true, m_verticalMove = true;
    Rect m_moveAbleRect;
    float m_zoomMinScale = 0.5F, m_zoomMaxScale = 2;
    int64_t m_doubleClickSpeed = 250;

    bool m_hasTouchRect = false, m_touchRectInNodeSpace = false, m_hasHollowRect = false;
    Rect m_touchRect, m_hollowRect;

    Gesture m_gesture;
    bool m_headingRight = false, m_headingUp = false;
    std::optional<int64_t> m_lastClickTime;

    bool m_autoRegister = true;
    bool m_swallowsTouches = true;
    int m_touchPriority = 0;
    RefPtr<TouchListener> m_oneFingerListener;
    RefPtr<EventListener> m_allFingersListener, m_interruptionListener;

    KVTouchAbleCallback m_onTouchAble, m_onWillMoveTo;
    KVTouchCallback m_onClick, m_onDoubleClick, m_onMoving, m_onMoveEnded, m_onTouchEnded, m_onTouchCancelled;
    KVSelectedCallback m_onSelected;

    PressEffect m_effect;
    bool m_selected = false, m_gray = false;
    Variant m_selectedVariant, m_disabledVariant;
    std::string m_normalFileName;

    Saved m_saved;
    Following m_following;

    float m_userTag = -1;
    std::string m_userString;
    RefPtr<Ref> m_userRef;
    int m_animationActionTag = 0;
};

}  // namespace hollimo
