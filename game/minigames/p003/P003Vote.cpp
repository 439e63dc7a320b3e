// The vote: five pairs of photos, of which the better one shows more of what the child has photographed.
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p003/P003.h"

namespace hollimo {
namespace {

// Runs the vote as a loop over pairs of photos rendered on the spot from the hidden photo scene.
// showVotePhoto() makes a pair and openVote() admits one click, which scores, lights a lamp and
// starts the percentages counting. When they have been read, clearVotePair() leads back to
// showVotePhoto(), until m_votes reaches kVoteCount. m_voteEnabled is true only between the
// arrival of a pair and the click on it, and m_better and m_other say which side holds which
// photo.
constexpr const char* kPercentTimer = "updatePercent";

void loadVotePicture(KVSprite* sprite, const char* name) {
    sprite->loadSpriteTexture(format("game/P003_photo/vote/%s.png", name), false);
}

}  // namespace

// Setting the stage

void P003::initVote() {
    // The photo stays on stage, since every picture of the vote is taken of it.
    constexpr Vec2 kOutOfSight{-1111, -1111};
    loadVotePicture(m_giraffePhoto, "photo_frame");
    m_giraffeLayer->setPosition(kOutOfSight);
    // Wanted items may still be faint and wobbling from the last turn. They are brought back to
    // rest at full opacity, and hidden so that each picture shows only the items drawn for it.
    for (Node* item : m_stock.getAllItems()) {
        item->stopAllActions();
        item->setVisible(false);
        item->setOpacity(255);
        convertToKVBase(item)->restoreSavedPosition();
    }

    m_targets.clear();
    m_offered = {};
    m_piles = {};
    for (Node* done : {m_propBar, m_labelLayer, m_photoLayer}) done->removeFromParent();
    m_voteStage->setVisible(true);

    // Chosen once for the whole vote. Either a photographed set is put against an unphotographed
    // one, or two mixed sets differ in how many used items they hold; the latter are drawn from a
    // stock sorted beforehand.
    if (m_stock.isUseAllItem()) {
        m_makeVotePhotos = &P003::createVotePhotoUseAllItemTrue;
    } else {
        m_stock.sortForVote();
        m_makeVotePhotos = &P003::createVotePhotoUseAllItemFalse;
    }
    initVoteLayer(m_better);
    initVoteLayer(m_other);
}

void P003::initVoteLayer(const VoteLayer& layer) {
    // Frame and button share their handlers, so a tap on the picture votes as well. voteLayerOf()
    // looks at the parent, so both must stay direct children of the layer's node.
    for (KVSprite* part : {layer.frame, layer.button}) {
        part->noClickMoveEffect();
        part->setOnTouchAble(std::bind_front(&P003::onVoteLayerTouchAble, this));
        part->setOnTouchEnded(std::bind_front(&P003::onVoteLayerTouchEnd, this));
        part->setClickAble(true);
    }
    layer.percentBadge->setVisible(false);
    // What has been rendered into a texture lies upside down in it.
    layer.frame->setFlippedY(true);
}

void P003::beginVote() {
    Common::sound.play("P003:aside_explain");
    playTimeline("barIn", [this] { showVotePhoto(); });
}

// A pair of photos

void P003::showVotePhoto() {
    if (m_votes == kVoteCount) return endVote();
    // Swapping the two roles puts the better photo on either side without moving a node.
    if (tossCoin()) std::swap(m_better, m_other);
    // This performer is for the better photo; the function called next picks again before it
    // renders the other one.
    randomChangeRole();
    (this->*m_makeVotePhotos)();
    m_better.frame->initWithTexture(m_betterPhoto);
    m_other.frame->initWithTexture(m_otherPhoto);

    Common::sound.play("P003:itemIn");
    playTimeline("frameIn", [this] { openVote(); });
}

void P003::randomChangeRole() {
    showOnlyPerformer(randomBetween(GameUtil::kHouseMin, GameUtil::kHouseMax));
}

void P003::createVotePhotoUseAllItemFalse() {
    const int betterCount = randomBetween(1, ItemStock::kItemsPerPhoto);
    // Strictly fewer than in the better photo, so there is never a tie: 3 allows 0 to 2, and 1
    // leaves only 0.
    const int otherCount = randomBetween(0, betterCount - 1);
    logDebug("------------------highScoreUsedItemNum = %d ", betterCount);
    logDebug("------------------lowScoreUsedItemNum = %d ", otherCount);

    m_betterPhoto = createPhotoWithUsedItemNum(betterCount);
    randomChangeRole();
    m_otherPhoto = createPhotoWithUsedItemNum(otherCount);
}

void P003::createVotePhotoUseAllItemTrue() {
    m_betterPhoto = createPhotoWith(m_stock.drawPhotographedSet());
    randomChangeRole();
    m_otherPhoto = createPhotoWith(m_stock.drawUnphotographedSet());
}

Texture* P003::createPhotoWithUsedItemNum(int count) {
    return createPhotoWith(m_stock.drawMixedSet(count));
}

Texture* P003::createPhotoWith(const ItemStock::ItemSet& items) {
    for (Node* item : items) item->setVisible(true);
    const RenderTexture* photo = createRenderTextureFromGiraffePhoto();
    // Hidden again at once, or these items would show up in the next picture too.
    for (Node* item : items) item->setVisible(false);
    return photo ? photo->getTexture() : nullptr;
}

void P003::openVote() {
    m_voteEnabled = true;
    // The versus sign comes in with the first pair only; by the second, m_votes is already 1.
    if (m_votes > 0) return;
    playTimeline("vsIn", [this] {
        Common::sound.play("P003:002");
        KVUtils::playParticle("particles/vsAppear.plist", m_versus);
    });
}

// Voting

const P003::VoteLayer& P003::voteLayerOf(const Node* part) const {
    return part->getParent() == m_better.node ? m_better : m_other;
}

bool P003::onVoteLayerTouchAble(Node* node, KVTouchEvent* /*event*/) {
    constexpr float kPressedScale = 0.95F;
    if (!m_voteEnabled) return false;
    KVSprite* button = voteLayerOf(node).button;
    button->stopAllActions();
    button->runAction(scaleTo(GameUtil::kPressDuration, kPressedScale));
    return true;
}

void P003::onVoteLayerTouchEnd(Node* node, KVTouchEvent* event) {
    const VoteLayer& layer = voteLayerOf(node);
    layer.button->runAction(scaleTo(GameUtil::kPressDuration, 1));
    // A touch that is no click leaves the vote open, as it is tested first. The exchange closes it
    // in the same step, so a second finger released on the other photo can't vote again.
    if (!event->isClick() || !std::exchange(m_voteEnabled, false)) return;

    Common::sound.play("P003:001");
    loadVotePicture(layer.button, "button_vote_click");
    KVUtils::playParticle("particles/button_tap.plist", layer.button);
    Common::sound.play("P003:004");
    // The count before this vote is the index of the lamp: the first vote lights lamp 0.
    loadVotePicture(m_voteLights[m_votes++], "vote_finish_s");
    clickVoteLayer(layer);
}

void P003::clickVoteLayer(const VoteLayer& chosen) {
    constexpr int kBetterPoints = 6, kOtherPoints = 2;
    m_score += chosen.node == m_better.node ? kBetterPoints : kOtherPoints;

    for (Node* badge : {m_better.percentBadge, m_other.percentBadge}) {
        badge->setScale(0);
        badge->setVisible(true);
        badge->runAction(sequence(scaleTo(0.15F, 1.1F), scaleTo(0.15F, 1)));
    }
    // The better photo gets the majority whichever was clicked: 61 to 89 percent, which leaves 39
    // to 11 for the other.
    m_betterPercent = randomBetween(61, 89);
    m_percentTime = 0;
    showPercents(0);
    schedule(kPercentTimer, std::bind_front(&P003::updatePercent, this));
}

void P003::updatePercent(float seconds) {
    constexpr float kCountingTime = 0.5F, kReadingTime = 0.5F;
    // The cap makes the last share exactly 1, so the count ends on the full numbers: 0.48 plus a
    // frame of 0.03 gives 0.5, not 0.51.
    m_percentTime = std::min(m_percentTime + seconds, kCountingTime);
    showPercents(m_percentTime / kCountingTime);
    if (m_percentTime < kCountingTime) return;
    // Stopped before the pause, or each further frame would start another clearVotePair().
    unschedule(kPercentTimer);
    runAction(after(kReadingTime, [this] { clearVotePair(); }));
}

void P003::showPercents(float share) {
    const auto text = [share](int percent) {
        // Fractions are cut off, so halfway 61 and 39 show as 30 and 19; only at the end do the
        // two add up to 100.
        return format("%d%%", static_cast<int>(static_cast<float>(percent) * share));
    };
    m_better.percent->setString(text(m_betterPercent));
    m_other.percent->setString(text(100 - m_betterPercent));
}

void P003::clearVotePair() {
    const auto nextPair = [this] {
        for (const VoteLayer& layer : {m_better, m_other}) {
            loadVotePicture(layer.button, "button_vote_normal");
            layer.percentBadge->setVisible(false);
        }
        showVotePhoto();
    };
    Common::sound.play("P003:itemIn");
    // The buttons and badges are reset only after the frames have gone out. nextPair is captured
    // by value, since it runs long after this function has returned.
    playTimeline("frameOut", [this, nextPair] { runAction(after(0.5F, nextPair)); });
}

void P003::endVote() {
    changeStage(
        0, [this] { initShow(); }, [this] { showTextLayer(); });
}

}  // namespace hollimo
