// The round that goes on until the board is quiet: check, remove, refill.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "framework/layout/KVLayerJson.h"
#include "game/data/Common.h"
#include "game/minigames/p006/IdeaNode.h"
#include "game/minigames/p006/P006.h"
#include "game/minigames/p006/ProgressBarNode.h"
#include "game/minigames/p006/RoleNode.h"
#include "game/shell/kit/YVParticle.h"

namespace hollimo {

// Checking

void P006::handleNormalExchange() {
    // A waiting bomb goes first, and runs are marked only when none is left. Its removal and
    // refill lead back here, so several bombs go off one per round.
    if (const auto volley = m_board.setOffPendingBomb()) return particleAction(*volley);
    m_board.markAllRuns();
    animationRemove();
}

void P006::onSpecialMade(Gem& special, Gem& replaced) {
    spriteOf(&replaced)->setVisible(false);
    spriteOf(&special)->changeSkinByLevel();
    spriteOf(&special)->playAnimation(ShapeSprite::kLandAnimation, false);
    YVParticle::add_by_node(kPopParticles, getLayout(), spriteOf(&special), kEffectZ);
}

void P006::onBombCharged(Gem& bomb) {
    constexpr float kBlinkSeconds = 0.5F;
    // The blink has no end of its own; it goes on until the gem is removed or its actions are
    // stopped.
    spriteOf(&bomb)->runAction(repeatForever(sequence(fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds))));
}

// Removing

void P006::animationRemove() {
    constexpr float kBowSeconds = 0.2F;
    m_idleHintArmed = false;
    // An empty removal is the way out of the cascade. Otherwise the round goes on through
    // fillExistSprite, which leads back to handleNormalExchange.
    const GemBoard::Removal removal = m_board.takeMarkedGems();
    if (removal.gems.empty()) return nothingHandle();

    bool anyTrail = false;
    std::vector<TimedAction*> farewells;
    for (Gem* removed : removal.gems) {
        ShapeSprite* gem = spriteOf(removed);
        // The bubbles see the gem before it bows and leaves, since they may hide it and send a
        // copy in its place.
        m_ideas->addSpriteBySprite(gem);
        YVParticle::add_by_node(gem->isAround() ? "particles/explode.plist" : kPopParticles, gem);
        gem->playBow();
        farewells.push_back(targeted(gem, sequence(delay(kBowSeconds), removeSelf())));
        // When the whole board is cleared, the special gems send no trails.
        if (!removal.wholeBoard && spParticleHandle(*gem)) anyTrail = true;
    }
    m_removedCount += static_cast<int>(removal.gems.size());
    m_ideas->playCollectAction();
    m_scoreBar->changePgBar(static_cast<float>(removal.points));
    // The refill waits for the longest farewell, so that new gems don't fall while old ones are
    // still bowing.
    runAction(sequence(spawn(farewells), call([this] { fillExistSprite(); })));

    Common::sound.play("P006:gem_boom");
    if (anyTrail) {
        Common::sound.play("P006:004");
    } else if (std::ranges::any_of(removal.gems, &Gem::isAround)) {
        Common::sound.play("P006:007");
    }
}

// Refilling

void P006::fillExistSprite() {
    animateMatchedShape(m_board.fillExistSprite());
}

void P006::animateMatchedShape(const GemBoard::Gems& gems) {
    // With nothing to move, the check follows at once. This return also protects the call of
    // back() below, which needs at least one gem.
    if (gems.empty()) return handleNormalExchange();
    std::vector<TimedAction*> falls;
    for (Gem* gem : gems) falls.push_back(fallIntoPlace(spriteOf(gem)));
    runAction(sequence(spawn(falls), call([] { Common::sound.play("P006:gem_land"); }),
                       after(spriteOf(gems.back())->getLandDuration(), [this] { handleNormalExchange(); })));
}

TimedAction* P006::fallIntoPlace(ShapeSprite* gem) {
    constexpr float kFallSpeed = 600;
    // The speed is constant, so the time comes from the height: 300 units take half a second. The
    // gem must not be below its cell, or the time would be negative.
    const Vec2 place = getShapeSpriteDstPosition(gem->getCell());
    return targeted(gem, sequence(moveTo((gem->getPositionY() - place.y) / kFallSpeed, place),
                                  call([gem] { gem->playAnimation(ShapeSprite::kLandAnimation, false); })));
}

// The board is quiet

void P006::nothingHandle() {
    // The count covers all the rounds since the last touch, so the performer reacts to the cascade
    // as a whole.
    m_performer->playMatchNumTipAnimation(m_removedCount);
    m_hint = GemMove::find(m_board);
    if (m_hint) return playTeach();

    // No move is left: a whole new board.
    for (Gem* gem : m_board.getGems()) m_board.markRemove(*gem);
    // The marked board goes through the usual removal and refill, and comes back here when it is
    // quiet. This repeats until a board offers a move.
    animationRemove();
}

}  // namespace hollimo
