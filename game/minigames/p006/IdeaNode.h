#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "game/minigames/p006/Lottery.h"
#include "game/minigames/p006/ShapeSprite.h"

namespace engine {
class Label;
class TimedAction;
}  // namespace engine

namespace hollimo {

class KVLayer;

/// One idea bubble, and the request that it shows.
struct IdeaData {
    static constexpr int kNoRequestYet = -3;
    static constexpr int kFinished = -2;
    static constexpr int kFulfilmentsNeeded = 3;

    RefPtr<KVSkeletonAnimation> bubble;
    RefPtr<ShapeSprite> icon;
    RefPtr<KVSprite> head;
    RefPtr<Label> label;

    int type = kNoRequestYet;
    int needed = 0;
    /// Gems that have arrived; and those together with the ones still flying.
    int collected = 0;
    int assigned = 0;
    int fulfilments = 0;
};

/// The performer's three idea bubbles. Each asks for gems of one type, three times over; when all are content the game
/// is over, and they show the performer's head once for every star.
class IdeaNode : public Node {
public:
    using Callback = std::function<void()>;

    /// Works on the layer's skeletons "idea_01" to "idea_03"; false when one or a part of one is missing.
    bool init(KVLayer* layer);

    /// Asks the page to refuse touches.
    const std::function<void(bool)>& getOnActionCallBack() const { return m_onAction; }
    void setOnActionCallBack(std::function<void(bool)> callback) { m_onAction = std::move(callback); }
    const Callback& getOnCheckCallBack() const { return m_onCheck; }
    void setOnCheckCallBack(Callback callback) { m_onCheck = std::move(callback); }
    /// The first three requests are showing.
    const Callback& getStartActionCallBack() const { return m_onStarted; }
    void setStartActionCallBack(Callback callback) { m_onStarted = std::move(callback); }
    /// The closing show has ended.
    const Callback& getGameOverHandleCallBack() const { return m_onGameOver; }
    void setGameOverHandleCallBack(Callback callback) { m_onGameOver = std::move(callback); }

    /// The bubbles enter one after the other. Only the first call acts.
    void playStartAnimation();
    /// Offers a removed gem. One that a bubble wants is hidden, and a copy of it waits for the next flight.
    void addSpriteBySprite(ShapeSprite* gem);
    /// The waiting copies fly to their bubbles.
    void playCollectAction();
    bool gameOver() const;
    /// The closing show (IdeaNodeShow.cpp).
    void ideaEnd(int stars);

private:
    static constexpr int kIdeaCount = 3;
    static constexpr const char* kEntrySound = "P006:008";

    static bool initIdea(IdeaData& idea, KVSkeletonAnimation* bubble);
    /// `done` also runs when the bubble lacks that animation.
    static void playThen(const IdeaData& idea, const char* animation, Callback done);

    void randomIdeaData(IdeaData& idea);
    void inEnd(IdeaData& idea);
    void checkBeginDone();

    TimedAction* flyToBubble(ShapeSprite* copy, float distance, float wait);
    void addCount(int type);
    void collectEnd();
    void playNormalAnimation(IdeaData& idea);
    void finishIdea(IdeaData& idea);

    void endHandle();
    void playIdeaBox(int turn);
    void declareComp(int turn);
    static TimedAction* revealSoon(const IdeaData& idea, int performer);

    RefPtr<KVLayer> m_layer;
    std::array<IdeaData, kIdeaCount> m_ideas;
    /// The gem types that no bubble asks for.
    Lottery m_freeTypes{0, Gem::kTypeCount - 1};
    /// The copies that wait to fly, by how far they have to go.
    std::multimap<float, RefPtr<ShapeSprite>> m_flight;
    bool m_started = false;
    int m_cameIn = 0;

    int m_stars = 0;
    int m_wentOut = 0;
    std::array<IdeaData*, kIdeaCount> m_showOrder{};

    std::function<void(bool)> m_onAction;
    Callback m_onCheck, m_onStarted, m_onGameOver;
};

}  // namespace hollimo
