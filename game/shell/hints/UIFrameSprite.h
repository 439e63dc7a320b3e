#pragma once

#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVSprite.h"

namespace hollimo {

/// The edit frame around a picture that the child is placing: one handle scales and turns the picture at once.
///
/// The frame itself is a layout's sprite with the handle "big", and stays in its layout. Its user tag is 1 while it
/// shows; the target's user tag is the target's reference scale.
class UIFrameSprite : public Node {
public:
    /// The finger's user tags.
    static constexpr float kTeaching = 4;
    static constexpr float kTaught = 5;

    /// The child has dragged a handle once, and is not shown how again.
    static inline bool s_teachDone = false;

    bool init(KVSprite* frame);

    KVSprite* getTargetSprite() const { return m_target; }
    void setTargetSprite(KVSprite* target) { m_target = target; }
    Vec2 getRotatePoint() const { return m_rotatePoint; }
    void setRotatePoint(Vec2 point) { m_rotatePoint = point; }

    /// Both run when an edit has ended.
    const std::function<void(bool)>& getNextCallBack() const { return m_onNext; }
    void setNextCallBack(std::function<void(bool)> callback) { m_onNext = std::move(callback); }
    const std::function<void()>& getRevotionCallBack() const { return m_onRevolution; }
    void setRevotionCallBack(std::function<void()> callback) { m_onRevolution = std::move(callback); }
    /// Runs when the teaching has ended.
    const std::function<void(bool)>& getInValidHandle() const { return m_onTaught; }
    void setInValidHandle(std::function<void(bool)> callback) { m_onTaught = std::move(callback); }

    /// Makes the frame's child of that name a button that acts while it is held: "big", "little", "left" or "right".
    void registerDashedEvent(const std::string& name);

    void showUIFrame(Vec2 position, float seconds, float wait);
    void hideUIFrame(bool fadeOnly, float seconds);
    /// Shrinks away if it shows, and reappears at the new place.
    void spShowUIFrame(Vec2 position, float seconds);
    /// A touch beside the frame ends the editing.
    void hideHandle(const Touch& touch);
    /// Gone at once.
    void stop();
    void changePosition(Vec2 position) { m_frame->setPosition(position); }

    // The teaching finger, which plays after a show if the page allows it

    KVSkeletonAnimation* getFingerTip() const { return m_finger; }
    void setFingerTip(KVSkeletonAnimation* finger) { m_finger = finger; }
    bool getCanPlay() const { return m_canPlay; }
    void setCanPlay(bool canPlay) { m_canPlay = canPlay; }
    void playUiTeach();
    void stopUiTeach();

private:
    bool onRotateTouchAble(const Touch& touch);
    void onRotateWillMoveTo(const Touch& touch);
    void onRotateTouchEnded();
    bool pressDashedButton(const std::string& name);
    void finishEdit();

    RefPtr<KVSprite> m_frame;
    RefPtr<KVSprite> m_handle;
    WeakPtr<KVSprite> m_target;
    WeakPtr<KVSkeletonAnimation> m_finger;
    Vec2 m_rotatePoint;
    Vec2 m_previousTouch;
    float m_targetStartScale = 1;
    float m_hideTime = 0;
    bool m_canPlay = false;
    std::function<void(bool)> m_onNext;
    std::function<void()> m_onRevolution;
    std::function<void(bool)> m_onTaught;
};

}  // namespace hollimo
