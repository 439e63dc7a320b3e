#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/minigames/p003/ItemStock.h"
#include "game/shell/pages/GNVBaseExtension.h"

namespace engine {
class Label;
class RenderTexture;
class Texture;
}  // namespace engine

namespace hollimo {

class KVScrollLayer;
class KVSprite;
class RequiredParts;

/// The photo show. Against the clock the child dresses up a photo with the items marked on it; then votes five times
/// for one of two photos; and three judges turn the score into lamps.
///
/// An "item" lies in the photo, hidden until it is wanted. What the child drags out of the bar is its "copy".
class P003 : public GNVBaseExtension {
public:
    /// Until the first photo of the process has been taken, a finger guides and the clock waits.
    static inline bool sm_firstPlay = true;

    static P003* createSceneNode(void* data) { return createPage<P003>(data); }
    static void asyncLoadSceneResource();

    P003();
    ~P003() override;

    bool init();
    GameNumber getGameNumber() const override { return GameNumber::PhotoShow; }
    void startGame() override;

    /// 0 to 100.
    int getScore() const { return m_score; }
    static int lampsFor(int score);

private:
    static constexpr int kVoteCount = 5;
    static constexpr int kEffectZ = 1000;
    static constexpr int kDelayedHintTag = 7613;
    static constexpr int kArrivalTag = 7614;

    struct Judge {
        KVSprite* key = nullptr;
        KVSprite* light = nullptr;
        KVSkeletonAnimation* bubble = nullptr;
        KVSprite* head = nullptr;
        bool lit = false;
        int seat = 0;
        std::function<void(Judge&)> think;
    };

    /// A place on the pinboard, and the photos that lie there from the bottom up.
    struct Pile {
        Vec2 position;
        std::vector<Node*> photos;
    };

    /// One side of the vote.
    struct VoteLayer {
        Node* node = nullptr;
        KVSprite* frame = nullptr;
        KVSprite* button = nullptr;
        Node* percentBadge = nullptr;
        Label* percent = nullptr;
    };

    // Setting up (P003.cpp)

    void findPhotoStage(RequiredParts& parts);
    void findVoteStage(RequiredParts& parts);
    VoteLayer findVoteLayer(RequiredParts& parts, const char* name);
    void findJudgesStage(RequiredParts& parts);
    void stockItems(RequiredParts& parts);
    void clipPerformer();
    void showOnlyPerformer(int performer);
    void placeClock();

    void playTimeline(const char* name, std::function<void()> onEnd);
    /// Changes the scene behind a white flash.
    void changeStage(float wait, std::function<void()> whileWhite, std::function<void()> done);

    // The start and the clock (P003Clock.cpp)

    void beginPhotoStage();
    void setGuided(bool guided);
    void startCountdown();
    void countDown321go(std::function<void()> done);
    void countdown();
    void addCountdown();
    void checkCanEndPhoto();
    bool isTimeUp() const;
    void endTakePhoto();

    // A turn: the bar, the hints and the dragging (P003Turn.cpp)

    void showItems();
    void offer(KVSprite* item, float wait);
    Vec2 randomPosPropBarPanel() const;
    bool isReachExpect(Vec2 candidate, float distance) const;
    void chooseTargetItems();
    bool isOnlyNear(const KVSprite* copy, Vec2 touch) const;
    bool isTarget(const Node* copy) const;

    void tipRandomItem(bool delayed);
    void tipRandomItemFirstPlay(bool delayed);
    void delayHint(void (P003::*hint)());
    void shakeTip();
    void fingerTip();
    void stopTip();
    void stopTipFirstPlay();

    bool onItemTouchAble(Node* node, KVTouchEvent* event);
    bool onItemWillMoveTo(Node* node, KVTouchEvent* event);
    void onItemTouchEnd(Node* node, KVTouchEvent* event);
    void snapIntoPlace(KVSprite* copy, Vec2 place);
    void finishPlacing(KVSprite* copy);

    // Taking the photo (P003Photo.cpp)

    void flash();
    void takePhoto();
    RenderTexture* createRenderTextureFromGiraffePhoto();
    void sendToPile(RenderTexture* photo);
    static void discardBuriedPhoto(Pile& pile);
    void afterTakePhoto();
    void afterTakePhotoFirstPlay();

    // The vote (P003Vote.cpp)

    void initVote();
    void initVoteLayer(const VoteLayer& layer);
    void beginVote();
    void showVotePhoto();
    void randomChangeRole();
    void createVotePhotoUseAllItemFalse();
    void createVotePhotoUseAllItemTrue();
    Texture* createPhotoWithUsedItemNum(int count);
    Texture* createPhotoWith(const ItemStock::ItemSet& items);
    void openVote();

    const VoteLayer& voteLayerOf(const Node* part) const;
    bool onVoteLayerTouchAble(Node* node, KVTouchEvent* event);
    void onVoteLayerTouchEnd(Node* node, KVTouchEvent* event);
    void clickVoteLayer(const VoteLayer& chosen);
    void updatePercent(float seconds);
    void showPercents(float share);
    void clearVotePair();
    void endVote();

    // The judges (P003Judges.cpp)

    void initShow();
    void showTextLayer();
    void judgeThink();
    void normalThink(Judge& judge, float wait);
    void struggleThink(Judge& judge);
    void struggleSchedule(Judge& judge);
    void lightOn(Judge& judge);
    std::string getRoleTextureFile() const;
    std::string getNoRoleTextureFile() const;
    void nextJudge();

    int m_performer = 1;
    int m_score = 0;

    // The photo stage. The layout owns the nodes; the bar, the clock and the pile go when the vote begins.
    Node* m_giraffeLayer = nullptr;
    KVSprite* m_giraffePhoto = nullptr;
    Node* m_photoWindow = nullptr;
    Node* m_performerNode = nullptr;
    Node* m_propBar = nullptr;
    KVScrollLayer* m_barPanel = nullptr;
    Node* m_startMarker = nullptr;
    Node* m_photoLayer = nullptr;
    Node* m_labelLayer = nullptr;
    Label *m_timeLabel = nullptr, *m_bonusLabel = nullptr;
    Vec2 m_startPosition;
    std::array<Pile, 3> m_piles;

    ItemStock m_stock;
    /// The copies in the bar, by group.
    std::array<std::vector<KVSprite*>, ItemStock::kGroupCount> m_offered;
    /// The copies that this turn still waits for, and the items behind all of its targets.
    std::vector<KVSprite*> m_targets;
    ItemStock::ItemSet m_targetItems;
    WeakPtr<KVSprite> m_dragged;
    int m_copiesLanding = 0;
    int m_timeLeft = 45;
    /// False from a successful drop until the turn goes on.
    bool m_canEndPhoto = true;

    void (P003::*m_tip)(bool delayed) = nullptr;
    void (P003::*m_stopTip)() = nullptr;
    void (P003::*m_afterPhoto)() = nullptr;

    // The vote
    Node* m_voteStage = nullptr;
    Node* m_versus = nullptr;
    std::array<KVSprite*, kVoteCount> m_voteLights{};
    VoteLayer m_better, m_other;
    RefPtr<Texture> m_betterPhoto, m_otherPhoto;
    void (P003::*m_makeVotePhotos)() = nullptr;
    int m_votes = 0;
    bool m_voteEnabled = false;
    int m_betterPercent = 0;
    float m_percentTime = 0;

    // The judges
    Node* m_showLayer = nullptr;
    Node* m_textLayer = nullptr;
    Label* m_announcement = nullptr;
    Node* m_ideaBubbles = nullptr;
    /// Those who have yet to decide; the last one is next.
    std::vector<Judge> m_judges;
    int m_lamps = 1;
    float m_struggleTime = 0;
    int m_struggleChanges = 0;
};

}  // namespace hollimo
