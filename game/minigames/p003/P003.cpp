// The photo show's set-up, and what its stages share. The stages follow in the order of P003.h.
#include "game/minigames/p003/P003.h"

#include "engine/core/Text.h"
#include "engine/scene/ClippingNode.h"
#include "engine/text/Label.h"
#include "framework/layout/KVLayerJson.h"
#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVScrollLayer.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/GameUtil.h"
#include "game/data/config/MessageTemplate.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/Miniature.h"
#include "game/shell/kit/RequiredParts.h"
#include "game/shell/kit/WhiteFlash.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P003>(GameNumber::PhotoShow);

constexpr const char* kLayout = "game/json/P003_photo.json";
// The position in this list is the group number that `stockItems` writes into the tags: "head" is
// 0 and "prop" is 3. There must be one name for each group of the stock.
constexpr const char* kGroupNames[ItemStock::kGroupCount] = {"head", "mouth", "eyes", "prop"};

}  // namespace

P003::P003() = default;
P003::~P003() = default;

void P003::asyncLoadSceneResource() {
    KVLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P003::init() {
    // The base page comes first, and the layout has to be loaded before any part can be looked up
    // in it.
    if (!PBase::init() || !initSceneJson(kLayout)) return false;
    m_performer = GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag());

    RequiredParts parts(getLayout());
    findPhotoStage(parts);
    findVoteStage(parts);
    findJudgesStage(parts);
    stockItems(parts);
    // This check stands between looking up and using: the steps below follow the found pointers
    // without testing them.
    if (!parts.areAllThere()) return false;

    clipPerformer();
    showOnlyPerformer(m_performer);
    placeClock();
    Miniature::wrap(m_photoLayer);
    // There is nothing to scroll to, and a finger that misses an item shouldn't carry all of them off.
    m_barPanel->setMoveAble(false);
    m_announcement->setString(MessageTemplate::textOf("P003:rater"));
    // They wait unseen in the same layout until their stage begins; `initShow`, for one, makes the
    // show layer and the bubbles visible again.
    for (Node* later : {m_voteStage, m_showLayer, m_ideaBubbles}) later->setVisible(false);
    return true;
}

void P003::findPhotoStage(RequiredParts& parts) {
    m_giraffeLayer = parts.find("giraffeLayer");
    m_giraffePhoto = parts.find<KVSprite>(m_giraffeLayer, "giraffePhoto");
    m_photoWindow = parts.find(m_giraffePhoto, "setLayer");
    m_performerNode = parts.find(m_giraffePhoto, "role");
    m_propBar = parts.find("propBar");
    m_barPanel = parts.find<KVScrollLayer>(m_propBar, "Panel_12");
    m_startMarker = parts.find("startPos");
    m_photoLayer = parts.find("photoLayer");
    // The number is raised before it is used, so the three piles take their places from
    // "photo_pos01" to "photo_pos03". Only the position of these nodes is kept.
    for (int number = 0; Pile & pile : m_piles) {
        if (const Node* place = parts.find(format("photo_pos%02d", ++number))) pile.position = place->getPosition();
    }
    m_labelLayer = parts.find("labelLayer");
    m_timeLabel = parts.find<Label>(m_labelLayer, "Numbers");
    m_bonusLabel = parts.find<Label>(m_labelLayer, "add_pos");
}

void P003::findVoteStage(RequiredParts& parts) {
    m_voteStage = parts.find("voteLayer");
    m_better = findVoteLayer(parts, "voteLayerL");
    m_other = findVoteLayer(parts, "voteLayerR");
    m_versus = parts.find(m_voteStage, "VS");
    Node* progress = parts.find(m_voteStage, "progressLayer");
    // The array counts from 0 and the layout from 1: the lights are "light_01" to "light_05".
    for (int i = 0; i < kVoteCount; ++i) m_voteLights[i] = parts.find<KVSprite>(progress, format("light_%02d", i + 1));
}

// Both sides of the vote have the same part names, so each search starts from the side's own
// layer, and the percent label is looked for inside its badge.
P003::VoteLayer P003::findVoteLayer(RequiredParts& parts, const char* name) {
    Node* layer = parts.find(m_voteStage, name);
    Node* badge = parts.find(layer, "persent_bg");
    return {.node = layer,
            .frame = parts.find<KVSprite>(layer, "frame"),
            .button = parts.find<KVSprite>(layer, "button"),
            .percentBadge = badge,
            .percent = parts.find<Label>(badge, "persent")};
}

void P003::findJudgesStage(RequiredParts& parts) {
    constexpr int kSeats = 3;
    m_showLayer = parts.find("showLayer");
    m_textLayer = parts.find(m_showLayer, "textLayer");
    m_announcement = parts.find<Label>(m_textLayer, "text");
    m_ideaBubbles = parts.find("ideaBubble");
    Node* stage = parts.find(m_showLayer, "showbg");
    for (int seat = 1; seat <= kSeats; ++seat) {
        // This reference is good only until the next `emplace_back`, which may move the list.
        Judge& judge = m_judges.emplace_back();
        // The seat is stored with the judge because `initShow` shuffles the list, after which the
        // position no longer tells who sits in the middle.
        judge.seat = seat;
        judge.key = parts.find<KVSprite>(stage, format("rateKey_%02d", seat));
        judge.light = parts.find<KVSprite>(stage, format("light_%02d", seat));
        judge.bubble = parts.find<KVSkeletonAnimation>(m_ideaBubbles, format("bubble_%02d", seat));
    }
}

void P003::stockItems(RequiredParts& parts) {
    for (int group = 0; group < ItemStock::kGroupCount; ++group) {
        const Node* layer = parts.find(m_giraffePhoto, kGroupNames[group]);
        if (!layer) return;
        for (Node* item : layer->getChildren()) {
            item->setVisible(false);
            // The stock sorts by this tag, so it has to be set before the item is added.
            item->setTag(group);
            // One whose picture is lost could never be picked up, and its turn would not end.
            if (dynamic_cast<KVSprite*>(item) && !item->getContentSize().isEmpty()) m_stock.add(item);
        }
    }
}

// Puts the performer into a clipping node, so that it shows only within the photo window. The
// stencil is a plain colour layer with the size and position of that window.
void P003::clipPerformer() {
    auto* stencil = create<ColorLayer>(withAlpha(kWhite), m_photoWindow->getContentSize());
    stencil->setPosition(m_photoWindow->getPosition());
    auto* clip = create<ClippingNode>(stencil);
    // The clip takes over the performer's z-order, which keeps the performer at its old depth
    // among the other parts of the photo. Its own position is left alone, so the performer's
    // coordinates still mean the same.
    m_giraffePhoto->addChild(clip, m_performerNode->getLocalZOrder());
    m_performerNode->removeFromParent(false);
    clip->addChild(m_performerNode);
}

void P003::showOnlyPerformer(int performer) {
    // Performer 3 shows the picture "role_03" and hides its siblings. With a number that has no
    // picture, nothing would be shown.
    const std::string name = format("role_%02d", performer);
    for (Node* picture : m_performerNode->getChildren()) picture->setVisible(picture->getName() == name);
}

// Moves the clock from the layout to the layer of the top buttons and ties it to the upper right
// corner of the visible area. If that corner were at 1000, 600, the clock would stand at 905, 553.
void P003::placeClock() {
    constexpr Vec2 kFromCorner{95, 47};
    constexpr int kClockZ = 50;
    m_labelLayer->removeFromParent(false);
    m_labelLayer->setPosition(Vec2{getVisibleRect().maxX(), getVisibleRect().maxY()} - kFromCorner);
    getTopButtonLayer()->addChild(m_labelLayer, kClockZ);
    m_timeLabel->setString(std::to_string(m_timeLeft));
    m_bonusLabel->setString("+2");
    // This label is never faded in here: it is the pattern from which `addCountdown` takes the
    // text, font, place and parent of each bonus that floats up.
    m_bonusLabel->setOpacity(0);
}

void P003::startGame() {
    PBase::startGame();
    // The photo stage waits for the end of the intro, so neither the clock nor the first turn
    // starts before it.
    playTimeline("Intro", [this] { beginPhotoStage(); });
}

void P003::playTimeline(const char* name, std::function<void()> onEnd) {
    onLastFrame(getLayout()->playAnimationFramesOnly(name), std::move(onEnd));
}

// The two callbacks split the change: `whileWhite` swaps the scene while it is covered, and `done`
// starts the new stage at the end of the flash. `wait` is handed on to the flash; the photo stage
// uses it to leave time for a look at the pile.
void P003::changeStage(float wait, std::function<void()> whileWhite, std::function<void()> done) {
    constexpr int kAboveAll = 10000;
    auto* white = create<WhiteFlash>();
    addChild(white, kAboveAll);
    // The closure owns `done`, because the flash outlasts this call. It runs `done` first and
    // takes the flash away last.
    const auto finish = [white, done = std::move(done)] {
        done();
        white->removeFromParent();
    };
    white->flash(WhiteFlash::kSceneChangeTime, std::move(whileWhite), finish, wait);
}

}  // namespace hollimo
