#pragma once

#include <cstdint>

#include "framework/nodes/KVLayer.h"
#include "game/data/GameNumber.h"
#include "game/data/ToNumberComplete.h"

namespace engine {
class Scene;
}

namespace hollimo {

class KVLayerJson;
class KVSkeletonAnimation;
class YVSoundNode;

/// The one way from page to page: a scene that plays an animation, preloads and builds the page, and fades to it.
class Loading : public KVLayer, public ToNumberComplete {
public:
    enum class Phase { OwnScene = 1 };

    /// Stops all sound and changes to that page, which gets `data`. A number without a page changes nothing.
    static void gotoScene(GameNumber game, void* data = nullptr);
    /// Half a second later, so that the button that asked for it is seen and heard. The wait ends with `holder`.
    static void gotoSceneSoon(Node* holder, GameNumber game);
    static void gotoPhase(GameNumber game, void* data, Phase phase);
    static bool isLoading() { return s_isLoading; }

    /// The page alone, and in a scene of its own; null when it can't be built.
    static Node* createNextSceneNode(GameNumber game, void* data);
    static Scene* createNextScene(GameNumber game, void* data);

    /// Drops the skeletons and pictures that nothing uses.
    static void purgeCaches();
    /// The houses page can't be built: says which file is to blame and ends the game.
    static void endForLackOfHouses();

    bool init(GameNumber game, void* data, Phase phase);
    /// Whether the page to come is a mini-game.
    bool isNormalGame() const;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    // The show (LoadingShow.cpp)

    void initLayout();
    void initJson01();
    void showPoster();
    void initJson02();
    void playJsonAniamtion();
    void closeBoard();
    void onBoardComplete(int track, int loops);
    void onGoldStarComplete(int track, int loops);
    void updateWaitSound(float seconds);
    void endShow();

    // The work

    void abandon();
    void doLoading();
    static void releaseResources();
    void loadNextSceneResources();
    static void loadNextSceneSound();
    void listenToPreloads();
    void startWatchdog();
    void stopWaitingForPreloads();
    void createAndShowNextScene();
    void giveUpPage();
    void showInterstitial() const;
    void updateWaitJsonAnimationPlayFinish(float seconds);
    void showNextScene(Node* page);
    void countGame() const;

    enum class Type { OwnScene = 2 };

    static constexpr const char* kWaitTimer = "wait";

    static inline WeakPtr<Loading> s_latest;
    static inline bool s_isLoading = false;
    static inline Type s_loadingType = Type::OwnScene;
    /// No page has been built yet.
    static inline bool s_fristEnter = true;
    static inline bool s_healthNoticeDue = true;

    GameNumber m_game = GameNumber::Houses;
    void* m_data = nullptr;
    Phase m_phase = Phase::OwnScene;

    RefPtr<KVLayerJson> m_layout;
    RefPtr<KVSkeletonAnimation> m_board, m_goldStar;
    RefPtr<YVSoundNode> m_sound;
    /// The animation has ended.
    bool m_ready = false;
    /// A later change of page has taken over.
    bool m_abandoned = false;

    std::int64_t m_startTime = 0;
    RefPtr<EventListener> m_preloadStartListener, m_preloadCompleteListener;
    int m_preloadCount = 0;
    int m_watchdogTicks = 0;
    RefPtr<Node> m_nextPage;
};

}  // namespace hollimo
