// The closing show: the bubbles go, come back one by one, and each reveals a performer.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p006/IdeaNode.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {
namespace {

constexpr int kPerformerCount = 5;
constexpr float kSuspenseSeconds = 0.5F;
constexpr float kLastLookSeconds = 0.2F;

void changeTecture(KVSprite* head, int performer) {
    head->loadSpriteTexture(format("game/P003_photo/head/%03d.png", performer), false);
    head->setVisible(true);
}

void addHeadPar(const KVSprite* head) {
    YVParticle::add_by_node("particles/correct04.plist", head);
    Common::sound.play("P003:001");
}

}  // namespace

// The count of finished exits gathers three independent animations into one step. playThen also
// calls back when a bubble lacks "aniOut", so the count still reaches three and endHandle runs
// once.
void IdeaNode::ideaEnd(int stars) {
    m_stars = stars;
    m_wentOut = 0;
    for (const IdeaData& idea : m_ideas) {
        idea.head->setVisible(false);
        playThen(idea, "aniOut", [this] {
            if (++m_wentOut == kIdeaCount) endHandle();
        });
    }
}

/// An outer bubble opens the show; either of the other two may follow it.
void IdeaNode::endHandle() {
    auto& [left, middle, right] = m_ideas;
    // The middle bubble starts in third place and the first toss leaves it there, so it can't open
    // the show. With both tosses won, left-right-middle becomes right-left-middle and then
    // right-middle-left.
    m_showOrder = {&left, &right, &middle};
    if (tossCoin()) std::swap(m_showOrder[0], m_showOrder[1]);
    if (tossCoin()) std::swap(m_showOrder[1], m_showOrder[2]);
    Common::sound.play(kEntrySound);
    playIdeaBox(0);
}

void IdeaNode::playIdeaBox(int turn) {
    playThen(*m_showOrder[turn], "aniIn", [this, turn] { declareComp(turn); });
}

void IdeaNode::declareComp(int turn) {
    const IdeaData& idea = *m_showOrder[turn];
    idea.head->restoreSavedScale();

    // The clamp keeps the tag among the numbers in the hat. Taking the player out means that a
    // bubble without a star can't draw the player's head. With two stars, turns 0 and 1 show the
    // player and turn 2 shows someone else.
    const int player = std::clamp(GameUtil::getInstance()->getGamePersonTag(), 1, kPerformerCount);
    Lottery heads(1, kPerformerCount);
    heads.remove(player);
    const int winner = turn < m_stars ? player : heads.draw();

    if (turn + 1 < kIdeaCount) {
        runAction(sequence(revealSoon(idea, winner), call([this, turn] { playIdeaBox(turn + 1); })));
        return;
    }
    // Every other time the last bubble teases with two heads that don't count.
    std::vector<TimedAction*> steps;
    // The final winner must stay out of the hat, or a tease would give it away. A drawn winner has
    // already left it, so the player goes back in; a winning player was removed above. Either way
    // four heads remain for two different draws.
    if (tossCoin()) {
        if (winner != player) heads.add(player);
        steps = {revealSoon(idea, heads.draw()), revealSoon(idea, heads.draw())};
    }
    steps.push_back(revealSoon(idea, winner));
    if (m_onGameOver) steps.push_back(after(kLastLookSeconds, m_onGameOver));
    runAction(sequence(steps));
}

TimedAction* IdeaNode::revealSoon(const IdeaData& idea, int performer) {
    // The lambda holds its own reference to the head, because it runs half a second after this
    // function has returned.
    return after(kSuspenseSeconds, [head = idea.head, performer] {
        changeTecture(head, performer);
        addHeadPar(head);
    });
}

}  // namespace hollimo
