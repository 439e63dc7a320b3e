#pragma once

#include <cstdint>
#include <optional>

#include "game/minigames/p006/GemBoard.h"
#include "game/minigames/p006/GemMove.h"
#include "game/minigames/p006/ShapeSprite.h"
#include "game/shell/pages/PBase.h"

namespace engine {
class TimedAction;
}

namespace hollimo {

class IdeaNode;
class ProgressBarNode;
class RoleNode;

/// The match-three page: the child swaps gems until the performer's three idea bubbles are content.
/// `GemBoard` decides what happens; the page shows it, a step at a time.
class P006 : public PBase, private GemKeeper {
public:
    /// The first move is taught once, in the first play after the launch.
    static inline bool s_bTeach = false;

    static P006* createSceneNode(void* data) { return createPage<P006>(data); }
    static void asyncLoadSceneResource();

    bool init();
    GameNumber getGameNumber() const override { return GameNumber::MatchThree; }

    /// While the page is in action, gems refuse touches.
    bool getOnAction() const { return m_onAction; }
    void setOnAction(bool onAction) { m_onAction = onAction; }

    const GemBoard& getBoard() const { return m_board; }
    /// The middle of a cell, in the board layer.
    static Vec2 getShapeSpriteDstPosition(Cell cell);

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    static constexpr int kEffectZ = 49;
    static constexpr const char* kPopParticles = "particles/gemboom.plist";

    static ShapeSprite* spriteOf(Gem* gem) { return static_cast<ShapeSprite*>(gem); }

    // From the first board to the finish

    bool initCompanions();
    void fitPerformer();
    ShapeSprite* createShapeSprite(Cell cell, int place, int type) override;
    ShapeSprite* createShapeSpriteOnSitu(Cell cell, int type) override;
    void gameBegin();
    void starAction(int heart);
    void awaitMove();
    void startCheck();
    void gameOverHandle();

    // Touching and swapping (P006Swap.cpp)

    bool onShapeTouchAble(Node* gem, KVTouchEvent* event);
    bool onShapeWillMoveTo(Node* gem, KVTouchEvent* event);
    static void onShapeTouchEnded(Node* gem, KVTouchEvent* event);
    /// True when the finger is on the gem in that cell, whether or not the two may be swapped.
    bool checkSwap(ShapeSprite* gem, Cell cell, const Touch& touch);
    void releaseGems();
    void swapSprite(ShapeSprite* a, ShapeSprite* b);
    void followSwap(const GemBoard::Swap& swap, Gem& a, Gem& b);

    // Removing, refilling and checking again (P006Cascade.cpp)

    void handleNormalExchange();
    void onSpecialMade(Gem& special, Gem& replaced) override;
    void onBombCharged(Gem& bomb) override;
    void animationRemove();
    void fillExistSprite();
    void animateMatchedShape(const GemBoard::Gems& gems);
    static TimedAction* fallIntoPlace(ShapeSprite* gem);
    void nothingHandle();

    // What flies when a bomb or a stripe goes off (P006Blasts.cpp)

    void particleAction(const GemBoard::Volley& volley);
    TimedAction* boomParticleMove(const ShapeSprite* bomb, ShapeSprite* target);
    /// True when the gem's power sends any trails.
    bool spParticleHandle(const Gem& gem);
    void addSpParticle(Vec2 worldFrom, Vec2 worldTo, float rotation);

    // Hints and teaching (P006Hints.cpp)

    void playTeach();
    void showTeaching();
    void shadeAllButTheHint();
    void checkIdleHint();
    void playTipAnimation();
    static void gemTip(ShapeSprite* gem);
    void stopTipAnimation();
    void stopHints();

    GemBoard m_board{*this};
    RefPtr<KVLayer> m_boardLayer;
    RefPtr<IdeaNode> m_ideas;
    RefPtr<RoleNode> m_performer;
    RefPtr<ProgressBarNode> m_scoreBar;
    RefPtr<KVSkeletonAnimation> m_finger;
    RefPtr<Node> m_teachingShade;

    bool m_onAction = true;
    /// Gems removed since the child last touched one.
    int m_removedCount = 0;
    /// A move on the board as it stands; none while gems are on their way.
    std::optional<GemMove> m_hint;
    /// False while the teaching waits for the move that it shows.
    bool m_anySwapAllowed = false;
    bool m_idleHintArmed = false;
    int64_t m_lastSettleTime = 0;
};

}  // namespace hollimo
