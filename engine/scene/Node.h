#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Matrix.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;

/// A member of the scene graph: it has a place in its parent, holds its children, and runs actions and timers while it
/// is on stage. A node that is taken from its parent stays alive until the end of the frame.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    static constexpr uint16_t kDefaultCamera = 1;

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    bool init() { return true; }

    /// How many nodes exist, on stage or not.
    static int getAliveCount();

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The action tag of the editor timelines that animate this node; 0 for none.
    int getTimelineTag() const { return m_timelineTag; }
    void setTimelineTag(int tag) { m_timelineTag = tag; }

    // Place: the anchor (a fraction of the content size) stands at the position; the node scales and turns about it.

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    /// Keeps the node at this fraction of its parent's content size, until it is given a plain position.
    void setNormalizedPosition(Vec2 fraction);

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    Vec2 getScaleXY() const { return m_scale; }
    virtual void setScaleXY(Vec2 scale);
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScale(float x, float y) { setScaleXY({x, y}); }
    void setScaleX(float x) { setScaleXY({x, m_scale.y}); }
    void setScaleY(float y) { setScaleXY({m_scale.x, y}); }

    /// Degrees, clockwise. The two rotation skews turn the y axis (X) and the x axis (Y) apart; a rotation sets both.
    float getRotation() const { return m_rotation.x; }
    float getRotationSkewX() const { return m_rotation.x; }
    float getRotationSkewY() const { return m_rotation.y; }
    virtual void setRotationSkew(Vec2 degrees);
    void setRotation(float degrees) { setRotationSkew({degrees, degrees}); }

    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const { return m_anchor.scaled(m_contentSize.toVec2()); }
    virtual void setAnchorPoint(Vec2 anchor);
    /// When set, the position is that of the lower left corner, while the anchor stays the pivot.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);

    // Spaces: a node's own space has its origin at the lower left corner of its content.

    virtual const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// A point measured from the anchor, in the world.
    Vec2 convertToWorldSpaceAR(Vec2 point) const { return convertToWorldSpace(point + getAnchorPointInPoints()); }
    /// The upright box around the content, in the parent's space and in the world.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // Look: a node that cascades multiplies its children's colour or opacity by its own.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setOpacity(uint8_t opacity);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual void updateDisplayedOpacity(uint8_t inherited);

    Color3B getColor() const { return m_color; }
    Color3B getDisplayedColor() const { return m_displayedColor; }
    virtual void setColor(Color3B color);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    virtual void updateDisplayedColor(Color3B inherited);

    /// A bit for each camera that sees the node; the screen's own is `kDefaultCamera`.
    uint16_t getCameraMask() const { return m_cameraMask; }
    virtual void setCameraMask(uint16_t mask, bool applyToChildren = true);
    bool isSeenByCamera() const { return (m_cameraMask & kDefaultCamera) != 0; }

    // Order: siblings are drawn by local z, then by arrival; those below 0 go behind their parent.
    // A global z lifts a node's own drawing out of that order.

    int getLocalZOrder() const { return m_localZ; }
    /// A changed z also counts as a new arrival.
    virtual void setLocalZOrder(int z);
    float getGlobalZOrder() const { return m_globalZ; }
    virtual void setGlobalZOrder(float z) { m_globalZ = z; }
    /// Whether this node is drawn before the other, which is anywhere else in the graph.
    bool isDrawnBefore(const Node& other) const;

    // Family

    Node* getParent() const { return m_parent; }
    /// Only for a node that its owner enters and visits by itself, outside the list of children.
    void setParent(Node* parent);
    /// Null is ignored, and so, with a log line, is a node that has a parent.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    /// Cleaning up ends the actions and timers of the node and all below it; without, they only pause.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true) { removeChild(getChildByName(name), cleanup); }
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    /// In the order of the last sort, newcomers last. Loop over a copy when the loop adds or removes children.
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    int getChildrenCount() const { return static_cast<int>(m_children.size()); }
    void sortAllChildren();
    /// The first direct child with that tag or name; null when there is none or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }

    // Life on stage. An override calls its base, which passes the news on to the children.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();

    /// Holds this node's own actions, timers and listeners. Leaving the stage pauses, entering it resumes.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Actions

    /// Starts the action at once; its time runs from the next frame on. Null is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }

    // Timers (see `Scheduler`)

    /// Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}
    void schedule(std::string_view key, Scheduler::Callback callback, Timing timing = {});
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    bool isScheduled(std::string_view key) const;

    // Drawing

    /// Draws the node and all below it, unless it is hidden.
    virtual void visit(Renderer& renderer, const Mat4& parentToWorld);
    /// Queues the node's own drawing.
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*toWorld*/) {}

protected:
    /// The body of `visit`: the children behind, the node itself, the children in front.
    void visitContent(Renderer& renderer, const Mat4& toWorld);
    /// The displayed colour or opacity has changed.
    virtual void onDisplayedColorChanged() {}
    /// A child has been added, and has entered the stage if this node is on it.
    virtual void onChildAdded(Node* /*child*/) {}

private:
    friend class ActionRunner;
    friend class EventDispatcher;

    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    template <class Function>
    void forEachChild(Function function);
    void followParentSize();
    void inheritLook();
    Mat4 computeTransform() const;

    mutable Mat4 m_transform = kIdentity;
    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Vec2 m_anchor;
    Size m_contentSize;
    std::optional<Vec2> m_normalizedPosition;

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    std::vector<RefPtr<Action>> m_actions;
    std::string m_name;
    int m_tag = kNoTag;
    int m_timelineTag = 0;
    int m_localZ = 0;
    float m_globalZ = 0;
    uint64_t m_arrival = 0;

    Color3B m_color = kWhite;
    Color3B m_displayedColor = kWhite;
    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    uint16_t m_cameraMask = kDefaultCamera;

    mutable bool m_transformStale = false;
    bool m_childrenUnsorted = false;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_paused = true;
    bool m_knownToActionRunner = false;
    bool m_hasListeners = false;
};

}  // namespace engine
