/*
 * Drives the performer, who stands by, urges after ten idle seconds and cheers by the number of
 * gems removed. The wait runs once; when an animation completes, the listener set in init brings
 * back standby and starts the wait again.
 */
#include "game/minigames/p006/RoleNode.h"

#include "framework/nodes/KVLayer.h"
#include "game/data/Chance.h"
#include "game/data/Common.h"
#include "game/shell/kit/GameCommonFunc.h"
#include "game/shell/role/Role.h"

namespace hollimo {
namespace {

constexpr char kIdleTimer[] = "checkOp";
constexpr float kPatienceSeconds = 10;

constexpr const char* kPraises[] = {"common:incite01", "common:incite02", "common:incite03"};
constexpr int kFewestToPraise = 4;

struct Cheer {
    int fewestGems;
    const char* animation;
};
// Ordered from most to fewest, since the first entry that fits wins: 5 gems skip 11 and take
// "aniCheer02".
constexpr Cheer kCheers[] = {{11, "aniCheer03"}, {4, "aniCheer02"}, {3, "aniCheer01"}};

}  // namespace

bool RoleNode::init(KVLayer* layer) {
    m_role = GameCommonFunc::createRole(layer);
    if (!m_role) return false;
    m_role->setCompleteListener([this](int, int) { tipAnimationComp(); });
    m_role->normalStandby();
    return true;
}

void RoleNode::tipAnimationComp() {
    m_role->normalStandby();
    startCheck();
}

void RoleNode::startCheck() {
    if (!isScheduled(kIdleTimer)) scheduleOnce(kIdleTimer, kPatienceSeconds, [this] { checkOp(); });
}

void RoleNode::endCheck() {
    unschedule(kIdleTimer);
}

void RoleNode::checkOp() {
    m_role->playAnimation("aniIncite");
}

void RoleNode::playMatchNumTipAnimation(int removed) {
    // Ends the wait so that urging does not cut into the cheer. Fewer than 3 gems play no cheer,
    // so nothing in this call leads to a new wait.
    endCheck();
    if (removed >= kFewestToPraise) praise();
    for (const Cheer& cheer : kCheers) {
        if (removed < cheer.fewestGems) continue;
        m_role->playAnimation(cheer.animation);
        break;
    }
}

void RoleNode::praise() {
    Common::sound.stop(kTeachingVoice);
    Common::sound.stop(m_lastPraise);
    m_lastPraise = pickOne(kPraises);
    Common::sound.play(m_lastPraise);
}

}  // namespace hollimo
