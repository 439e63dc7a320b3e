// The judges think, one after the other, and light as many lamps as the score has earned.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/nodes/KVSprite.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/minigames/p003/P003.h"

namespace hollimo {
namespace {

constexpr int kAllLamps = 3;
constexpr const char* kStruggleTimer = "struggleSchedule";
constexpr float kStruggleStep = 0.1F;

// Performer 7 has the face "007.png".
std::string faceFile(int performer) {
    return format("game/P003_photo/head/%03d.png", performer);
}

int anyPerformerBut(int excluded) {
    // Draws again until the number differs, so the range must hold more than one performer or the
    // loop would not end.
    int performer = excluded;
    while (performer == excluded) performer = randomBetween(GameUtil::kHouseMin, GameUtil::kHouseMax);
    return performer;
}

KVSprite* addHead(Node* bubble) {
    auto* head = create<KVSprite>();
    // The first face is only there to give the hidden sprite a picture; `lightOn` puts the
    // deciding one in its place.
    head->loadSpriteTexture(faceFile(1), false);
    head->setPosition({56.73F, 121.71F});
    head->setScale(0.34F);
    head->setVisible(false);
    bubble->addChild(head, 0, "head");
    return head;
}

void loadStagePicture(KVSprite* sprite, const char* name) {
    sprite->loadSpriteTexture(format("game/P003_photo/showbg/%s.png", name), false);
}

}  // namespace

int P003::lampsFor(int score) {
    // 59 gives one lamp, 60 and 83 give two, and 84 gives three. Even a score of 0 earns one.
    constexpr int kTwoLampsFrom = 60, kThreeLampsFrom = 84;
    return score < kTwoLampsFrom ? 1 : score < kThreeLampsFrom ? 2 : kAllLamps;
}

void P003::initShow() {
    m_voteStage->removeFromParent();
    m_showLayer->setVisible(true);
    m_ideaBubbles->setVisible(true);

    m_lamps = lampsFor(m_score);
    // Two lamps make true, true, false, which are then dealt out at random: chance decides who
    // lights a lamp, but the number is always the one earned.
    const auto lit = shuffled(std::array{m_lamps >= 1, m_lamps >= 2, m_lamps >= 3});
    // The order of speaking is drawn before anything is set up by position. Later the list only
    // shrinks from its end, so references to the remaining judges stay good.
    m_judges = shuffled(m_judges);
    for (size_t i = 0; Judge & judge : m_judges) {
        judge.bubble->setVisible(false);
        judge.head = addHead(judge.bubble);
        judge.lit = lit[i++];
        judge.think = [this](Judge& self) { normalThink(self, 0.5F); };
    }
    // The one who decides last keeps everybody waiting.
    m_judges.front().think = [this, struggles = tossCoin()](Judge& self) {
        struggles ? struggleThink(self) : normalThink(self, 1);
    };
}

void P003::showTextLayer() {
    constexpr float kReadingTime = 2;
    Common::sound.play("P003:emcee_result");
    playTimeline("dialogIn", [this] {
        m_textLayer->runAction(sequence(delay(kReadingTime), removeSelf(), call([this] { judgeThink(); })));
    });
}

// Thinking. A judge stays where it is in the list until `nextJudge`, so these steps may keep a reference to it.

void P003::judgeThink() {
    // One round runs from here through `think` and `lightOn` to `nextJudge`, which drops this
    // judge and comes back here for the next.
    Judge& judge = m_judges.back();
    judge.bubble->setVisible(true);
    judge.bubble->playAnimation("aniIn");
    judge.bubble->addAnimation("aniIdle", true);
    // Thinking starts only when the bubble has finished opening; the idle animation follows in the
    // meantime.
    runAction(after(judge.bubble->getAnimationDuration("aniIn"), [&judge] { judge.think(judge); }));
}

void P003::normalThink(Judge& judge, float wait) {
    runAction(after(wait, [this, &judge] {
        judge.head->setVisible(true);
        lightOn(judge);
    }));
}

void P003::struggleThink(Judge& judge) {
    judge.head->setVisible(true);
    // The tag remembers the face drawn last, so that the next one is sure to differ; 0 stands for
    // none drawn yet.
    judge.head->setTag(0);
    schedule(kStruggleTimer, [this, &judge](float) { struggleSchedule(judge); }, {.interval = kStruggleStep});
}

/// The faces in the bubble change ever more slowly, like a wheel of fortune.
void P003::struggleSchedule(Judge& judge) {
    constexpr float kStruggleTime = 4;
    m_struggleTime += kStruggleStep;
    if (m_struggleTime >= kStruggleTime) {
        // The timer holds a reference to the judge, so it must be stopped before `lightOn` leads
        // to the judge's removal.
        unschedule(kStruggleTimer);
        return lightOn(judge);
    }

    // The eased time is turned into a number of changes due so far, out of 40. It is 15 after one
    // second, 28 after two, 36 after three, and stays at 39 from 3.5 seconds on, so the last face
    // stands still before the decision.
    const float progress = ease(Ease::SineOut, m_struggleTime / kStruggleTime);
    const auto changes = static_cast<int>(std::floor(progress * kStruggleTime / kStruggleStep));
    // A step changes the face once at most, even when the number due has risen by two.
    if (changes <= m_struggleChanges) return;
    m_struggleChanges = changes;
    judge.head->setTag(anyPerformerBut(judge.head->getTag()));
    judge.head->loadSpriteTexture(faceFile(judge.head->getTag()), false);
}

// Deciding

void P003::lightOn(Judge& judge) {
    constexpr int kMiddleSeat = 2;
    // A lit lamp goes with the face of the child's own performer, and an unlit one with anybody
    // else's. This replaces whatever face the struggle stopped at.
    judge.head->loadSpriteTexture(judge.lit ? getRoleTextureFile() : getNoRoleTextureFile(), false);
    if (judge.lit) {
        loadStagePicture(judge.key, "key001");
        loadStagePicture(judge.light, judge.seat == kMiddleSeat ? "bigLight_on" : "smallLight_on");
        KVUtils::playParticle("particles/light_on.plist", judge.light);
        Common::sound.play("P003:lighton");
    }
    Common::sound.play("P003:003");
    KVUtils::playParticle("particles/bubble.plist", judge.bubble);
    // Must stay last: it removes the judge, and the reference is dead afterwards.
    nextJudge();
}

std::string P003::getRoleTextureFile() const {
    return faceFile(m_performer);
}

std::string P003::getNoRoleTextureFile() const {
    return faceFile(anyPerformerBut(m_performer));
}

void P003::nextJudge() {
    constexpr float kApplauseTime = 3;
    // `think` only starts an action or a timer and has long returned, so its function isn't
    // destroyed while it runs.
    m_judges.pop_back();
    if (!m_judges.empty()) {
        runAction(after(0.5F, [this] { judgeThink(); }));
        return;
    }
    logDebug("----------------------------------finish");
    // Only three lamps earn the first announcement; one or two get the second.
    Common::sound.play(m_lamps == kAllLamps ? "P003:emcee_congratulate_01" : "P003:emcee_congratulate_02");
    gameFinish(GameNumber::PhotoShow, m_lamps, kApplauseTime);
}

}  // namespace hollimo
