/*
 * Runs the bubbles that each ask for a number of gems of one type. After `init` and
 * `playStartAnimation`, gems are offered one by one to `addSpriteBySprite`, which readies a flying
 * copy of each one wanted; `playCollectAction` then launches the batch, and `collectEnd` settles
 * it once all have landed. A filled bubble leaves and returns with a new request, or gets a tick
 * after its last. `assigned` counts the gems chosen, `collected` those that have arrived.
 */
#include "game/minigames/p006/IdeaNode.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "game/data/Common.h"
#include "game/shell/kit/YVGet.h"
#include "game/shell/kit/YVNode.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

constexpr char kBeginTimer[] = "checkBeginDone";

void showRequest(const IdeaData& idea, bool shown) {
    idea.icon->setVisible(shown);
    idea.label->setVisible(shown);
}

void updateLabel(const IdeaData& idea) {
    idea.label->setString(format("x%d", idea.needed - idea.collected));
}

// A hidden icon means that no request is open, so a bubble on its way out or in takes nothing,
// even though its next type and number are already drawn.
bool wants(const IdeaData& idea, const Gem& gem) {
    return idea.icon->isVisible() && idea.type == gem.getImgIndex() && idea.assigned < idea.needed;
}

}  // namespace

bool IdeaNode::init(KVLayer* layer) {
    m_layer = layer;
    for (int number = 1; IdeaData & idea : m_ideas) {
        if (!initIdea(idea, YVGet::kv_skeleton(format("idea_%02d", number++), layer))) return false;
    }
    return true;
}

bool IdeaNode::initIdea(IdeaData& idea, KVSkeletonAnimation* bubble) {
    const Node* iconPlace = YVGet::sprite("icon", bubble);
    idea.bubble = bubble;
    idea.icon = create<ShapeSprite>(1);
    idea.head = YVGet::kv_sprite("head", bubble);
    idea.label = YVGet::label("num", bubble);
    if (!iconPlace || !idea.head || !idea.label) return false;

    idea.icon->setPosition(iconPlace->getPosition());
    bubble->addChild(idea.icon);
    bubble->setVisible(false);
    idea.head->saveCurrentProperties();
    idea.head->setVisible(false);
    showRequest(idea, false);
    return true;
}

void IdeaNode::playThen(const IdeaData& idea, const char* animation, Callback done) {
    skeletal::TrackEntry* play = idea.bubble->playAnimation(animation);
    // Without a track there is no end to wait for, so the next step runs at once rather than
    // never.
    if (!play) return done();
    play->listeners.onComplete = [done = std::move(done)](int, int) { done(); };
}

// Asking

void IdeaNode::playStartAnimation() {
    if (std::exchange(m_started, true)) return;
    if (m_onAction) m_onAction(true);
    // Each bubble waits out the entry times of those before it: if an entry lasts 1 second, the
    // first two start at 0 and 1.
    for (float wait = 0; IdeaData & idea : m_ideas) {
        randomIdeaData(idea);
        idea.bubble->runActionDelay(wait, [this, &idea] { inEnd(idea); });
        wait += idea.bubble->getAnimationDuration("aniIn");
    }
    schedule(kBeginTimer, [this](float) { checkBeginDone(); });
}

void IdeaNode::randomIdeaData(IdeaData& idea) {
    constexpr int kFewestNeeded = 18;
    constexpr int kMostNeeded = 25;
    // Adds 0 to 7 to 18, so both 18 and 25 can come up; without the + 1, 25 never would.
    idea.needed = kFewestNeeded + KVUtils::randomInt(kMostNeeded - kFewestNeeded + 1);
    idea.collected = idea.assigned = 0;
    updateLabel(idea);

    // The old type goes back only after the draw, so that every request asks for something new.
    const int oldType = std::exchange(idea.type, m_freeTypes.draw());
    if (oldType != IdeaData::kNoRequestYet) m_freeTypes.add(oldType);
    idea.icon->setShapeByIndex(idea.type);
}

void IdeaNode::inEnd(IdeaData& idea) {
    idea.bubble->setVisible(true);
    Common::sound.play(kEntrySound);
    playThen(idea, "aniIn", [this, &idea] {
        showRequest(idea, true);
        ++m_cameIn;
    });
}

// Polls until every bubble has finished `aniIn`, calling `m_onAction` with true each time. The
// timer stops before `m_onStarted` runs, so a start is announced once.
void IdeaNode::checkBeginDone() {
    if (m_onAction) m_onAction(true);
    if (m_cameIn < kIdeaCount) return;
    unschedule(kBeginTimer);
    if (m_onStarted) m_onStarted();
}

// Collecting

void IdeaNode::addSpriteBySprite(ShapeSprite* gem) {
    constexpr int kCopyZ = 100;
    const auto idea = std::ranges::find_if(m_ideas, [gem](const IdeaData& each) { return wants(each, *gem); });
    if (idea == m_ideas.end()) return;
    // Counts the gem when it is chosen, not on arrival, or one batch could send too many: at 17 of
    // 18, one more is taken and the next stays.
    ++idea->assigned;
    gem->setVisible(false);

    auto* copy = create<ShapeSprite>(idea->type);
    m_layer->addChild(copy, kCopyZ);
    copy->saveCurrentProperties();
    copy->setPosition(YVNode::pos_to_other(gem, m_layer, true));
    copy->setDstPos(YVNode::pos_to_other(idea->icon, m_layer, true));
    m_flight.emplace(copy->getPosition().distance(copy->getDstPos()), copy);
}

void IdeaNode::playCollectAction() {
    constexpr float kStaggerSeconds = 0.05F;
    std::vector<TimedAction*> flights;
    for (float wait = 0; const auto& [distance, copy] : std::exchange(m_flight, {})) {
        TimedAction* flight = flyToBubble(copy, distance, wait);
        // The nearest sets out first, so it is also the first to arrive.
        if (flights.empty()) flight = sequence(flight, call([] { Common::sound.play("P006:gem_get"); }));
        flights.push_back(flight);
        wait += kStaggerSeconds;
    }
    // The flights run side by side, and `collectEnd` follows when the longest is over, so it finds
    // every arrival counted.
    runAction(sequence(spawn(flights), call([this] { collectEnd(); })));
}

TimedAction* IdeaNode::flyToBubble(ShapeSprite* copy, float distance, float wait) {
    constexpr float kSpeed = 1000;
    const float seconds = distance / kSpeed;
    const float scale = copy->getSavedScale();
    const auto arrive = [this, copy] {
        YVParticle::add_by_node("particles/gemgain.plist", copy);
        addCount(copy->getImgIndex());
    };
    // Runs on the copy, though this node starts it. A distance of 500 takes half a second.
    // `arrive` has to come before `removeSelf`, since it still reads the copy.
    return targeted(copy, sequence(scaleTo(0.15F, 1.1F * scale), delay(wait),
                                   spawn(moveTo(seconds, copy->getDstPos()), scaleTo(seconds, 0.5F * scale)),
                                   call(arrive), removeSelf()));
}

void IdeaNode::addCount(int type) {
    const auto idea = std::ranges::find(m_ideas, type, &IdeaData::type);
    if (idea != m_ideas.end()) ++idea->collected;
}

void IdeaNode::collectEnd() {
    bool anyFinished = false;
    for (IdeaData& idea : m_ideas) {
        updateLabel(idea);
        // Zero needed marks a finished bubble, which would otherwise count as filled again after
        // each batch.
        if (idea.needed == 0 || idea.collected < idea.needed) continue;
        showRequest(idea, false);
        idea.needed = 0;
        if (++idea.fulfilments < IdeaData::kFulfilmentsNeeded) {
            playNormalAnimation(idea);
        } else {
            finishIdea(idea);
            anyFinished = true;
        }
    }
    if (anyFinished) Common::sound.play("P001:choose");
}

void IdeaNode::playNormalAnimation(IdeaData& idea) {
    randomIdeaData(idea);
    playThen(idea, "aniOut", [this, &idea] { inEnd(idea); });
}

void IdeaNode::finishIdea(IdeaData& idea) {
    constexpr Vec2 kTickScale{-0.2F, 0.2F};
    idea.head->loadSpriteTexture("game/P006_match/icon/ok.png", false);
    idea.head->setScaleXY(kTickScale);
    idea.head->setVisible(true);
    // The type becomes free for other bubbles to ask for, and `gameOver` looks for the mark left
    // in its place.
    m_freeTypes.add(std::exchange(idea.type, IdeaData::kFinished));
}

bool IdeaNode::gameOver() const {
    return std::ranges::all_of(m_ideas, [](const IdeaData& idea) { return idea.type == IdeaData::kFinished; });
}

}  // namespace hollimo
