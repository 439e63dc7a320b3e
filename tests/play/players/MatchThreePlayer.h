/*
 * Plays the gem game by asking the board itself for a move, dragging one gem onto the other's
 * place and waiting until the board is at rest. Before each swap the sprites on the screen are
 * compared with the board's own record. arrive must come first, as it finds the page and the ideas
 * that the other methods use.
 */
#pragma once

#include "game/minigames/p006/IdeaNode.h"
#include "game/minigames/p006/P006.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Swaps gems until every wish is met.
struct MatchThreePlayer : virtual Player {
    void arrive() {
        page = findAllOf<P006>().at(0);
        ideas = findAllOf<IdeaNode>().at(0);
    }

    bool settles() {
        // The end of the game also counts as settled, even if the page is still in action. False
        // means that neither came within the limit.
        return waitUntil([&] { return !page->getOnAction() || isOver(); }, 90);
    }
    bool isOver() const { return ideas->gameOver(); }

    ShapeSprite* gem(Cell cell) const { return static_cast<ShapeSprite*>(page->getBoard().at(cell)); }
    Vec2 placeOf(Cell cell) const {
        return get("boardLayer").convertToWorldSpace(P006::getShapeSpriteDstPosition(cell));
    }
    GemMove nextMove() const { return GemMove::find(page->getBoard()).value(); }
    void swap(Cell from, Cell to) { drag(placeOf(from), placeOf(to), 4); }

    /// What the child sees is a full board, every gem in its cell, without a run.
    void expectQuietBoard() const {
        const GemBoard& board = page->getBoard();
        // Sprites and gems are counted separately, so a sprite left behind by a removed gem shows
        // up.
        ASSERT_EQ(findAllOf<ShapeSprite>(find("boardLayer")).size(), 45);
        ASSERT_EQ(board.getGems().size(), 45);
        for (const Gem* each : board.getGems()) {
            const Cell cell = each->getCell();
            EXPECT_LT(gem(cell)->getPosition().distance(P006::getShapeSpriteDstPosition(cell)), 0.1F);
            // Right and up are enough: a run of three is found from its leftmost or its lowest
            // gem.
            for (const Cell step : {GemBoard::kRight, GemBoard::kUp}) {
                EXPECT_FALSE(each->isTypeCommon(board.at(cell + step)) &&
                             each->isTypeCommon(board.at(cell + step + step)));
            }
        }
    }

    void playUntilAllAreContent() {
        // A board that doesn't settle ends the loop too, and the check after it then fails.
        for (int moves = 0; settles() && !isOver(); ++moves) {
            ASSERT_LT(moves, 400);
            ASSERT_NO_FATAL_FAILURE(expectQuietBoard());
            if (moves == 40) look("midgame");
            const GemMove move = nextMove();
            swap(move.from, move.to);
        }
        ASSERT_TRUE(isOver());
    }

    /// From the page's arrival until the verdict is due.
    void playToTheEnd() {
        arrive();
        playUntilAllAreContent();
    }

    WeakPtr<P006> page;
    WeakPtr<IdeaNode> ideas;
};

}  // namespace hollimo
