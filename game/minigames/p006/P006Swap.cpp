// From a finger on a gem to the swap.
#include "engine/actions/Actions.h"
#include "game/data/Common.h"
#include "game/minigames/p006/P006.h"
#include "game/minigames/p006/RoleNode.h"

namespace hollimo {
namespace {

TimedAction* slideBoth(Node* a, Vec2 placeForA, Node* b, Vec2 placeForB) {
    constexpr float kSwapSeconds = 0.2F;
    return spawn(targeted(a, moveTo(kSwapSeconds, placeForA)), targeted(b, moveTo(kSwapSeconds, placeForB)));
}

}  // namespace

bool P006::onShapeTouchAble(Node* gem, KVTouchEvent* /*event*/) {
    // The count starts anew with each touch, even one that is refused below.
    m_removedCount = 0;
    if (m_onAction) return false;
    static_cast<ShapeSprite*>(gem)->addM();
    return true;
}

/// Always false: a gem never follows the finger.
bool P006::onShapeWillMoveTo(Node* gem, KVTouchEvent* event) {
    auto* held = static_cast<ShapeSprite*>(gem);
    for (const Cell step : {GemBoard::kUp, GemBoard::kDown, GemBoard::kRight, GemBoard::kLeft}) {
        // The search ends at the first neighbour under the finger. A finger on a diagonal cell, or
        // still on the held gem, swaps nothing.
        if (checkSwap(held, held->getCell() + step, event->touch)) break;
    }
    return false;
}

void P006::onShapeTouchEnded(Node* gem, KVTouchEvent* /*event*/) {
    static_cast<ShapeSprite*>(gem)->changeSkinByDisplayMode();
}

bool P006::checkSwap(ShapeSprite* gem, Cell cell, const Touch& touch) {
    ShapeSprite* neighbour = spriteOf(m_board.at(cell));
    if (!neighbour || !neighbour->containsTouchLocation(touch)) return false;
    // During the teaching only the shown move gets through. Making it lifts the restriction for
    // the rest of the page's life, as nothing sets the flag back to false.
    if (m_hint && m_hint->joins(gem->getCell(), cell)) m_anySwapAllowed = true;
    if (m_anySwapAllowed) swapSprite(gem, neighbour);
    return true;
}

/// A finger that is already on a gem must not swap it once the board is busy.
void P006::releaseGems() {
    for (Gem* gem : m_board.getGems()) {
        spriteOf(gem)->changeSkinByDisplayMode();
        spriteOf(gem)->cancelThisTouch();
    }
}

// The lock comes first, so that nothing else can be picked up. The hints must stop before the
// board swaps, because they find their gems by cell. The board then decides the outcome at once,
// and the slides only show it.
void P006::swapSprite(ShapeSprite* a, ShapeSprite* b) {
    setOnAction(true);
    releaseGems();
    stopHints();
    m_performer->endCheck();

    // Both places are noted before anything moves, since a refused swap needs them again for the
    // way back.
    const Vec2 placeOfA = a->getPosition();
    const Vec2 placeOfB = b->getPosition();
    const GemBoard::Swap swap = m_board.swap(*a, *b);
    TimedAction* slideBack = nullptr;
    if (swap.kind == GemBoard::Swap::Kind::Refused) {
        slideBack = slideBoth(a, placeOfA, b, placeOfB);
        Common::sound.play("P006:005");
    }
    // The consequences wait until the slides are over, so gems are not removed while they are
    // still moving.
    runAction(sequence(slideBoth(a, placeOfB, b, placeOfA), slideBack, call([=, this] { followSwap(swap, *a, *b); })));
}

void P006::followSwap(const GemBoard::Swap& swap, Gem& a, Gem& b) {
    switch (swap.kind) {
        case GemBoard::Swap::Kind::Refused:
            // The idle hint may be still to come, and needs its move.
            m_hint = GemMove::find(m_board);
            return awaitMove();
        case GemBoard::Swap::Kind::SpecialPair: return animationRemove();
        case GemBoard::Swap::Kind::Bomb: return particleAction(swap.volley);
        case GemBoard::Swap::Kind::Run:
            // Either gem may have completed a run in its new cell, so both are marked from. The
            // other kinds need no marking here.
            m_board.markSprite(a);
            m_board.markSprite(b);
            return animationRemove();
    }
}

}  // namespace hollimo
