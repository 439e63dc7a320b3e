/*
 * Checks the rules of GemBoard and the move finder GemMove on boards written as text. TextBoard
 * acts as the board's keeper: it reads rows into gems, swaps and marks, and writes the result back
 * as text for comparing. A turn runs from swap over takeMarkedGems to filling, then to charged
 * bombs and new runs, until nothing is marked. The later tests deal random boards from fixed seeds
 * and compare the finder with trying each swap, or play whole turns.
 */
#include <cstdlib>
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "game/minigames/p006/GemBoard.h"
#include "game/minigames/p006/GemMove.h"

using namespace hollimo;

namespace {

/// Rows from the top. A cell is a type's letter, perhaps followed by its power: - and | for the stripes, # for the
/// area. @ is a bomb, _ a gap, and a dot a gem that is like no other.
using Text = std::vector<std::string>;
using Kind = GemBoard::Swap::Kind;

// The place of a character is the number of its DisplayMode, in reading as well as writing, so the
// order must match that enum.
constexpr std::string_view kPowers = " -|#";
// Lies above the types made from letters, so a gem meant to be like no other cannot match one of
// them.
constexpr int kFirstUniqueType = 100;

class TextBoard : private GemKeeper {
public:
    /// Fewer than five rows are the lowest ones, and short rows the left ends.
    explicit TextBoard(const Text& rows = {}) {
        for (int row = 0; row < GemBoard::kRows; ++row) {
            // Row 0 is the lowest and so the last text: of {"a", "b"}, b goes to row 0 and a to
            // row 1. Cells that the text leaves out become spaces, which read as gems like no
            // other.
            std::string line = row < std::ssize(rows) ? rows[rows.size() - 1 - row] : "";
            line.resize(2 * GemBoard::kColumns, ' ');
            for (int col = 0; col < GemBoard::kColumns; ++col) read({row, col}, line[2 * col], line[2 * col + 1]);
        }
    }

    /// Swaps, and marks what that removes.
    Kind swap(Cell from, Cell to) {
        Gem &a = *board.at(from), &b = *board.at(to);
        const Kind kind = board.swap(a, b).kind;
        // For bombs and pairs of special gems board.swap marks the gems itself, but a run is left
        // to the caller. Both gems are marked because each may have completed one. Both cells must
        // hold a gem.
        if (kind == Kind::Run) {
            board.markSprite(a);
            board.markSprite(b);
        }
        return kind;
    }

    /// The text with every row whole, for comparing.
    Text write() const {
        Text rows;
        for (int row = GemBoard::kRows - 1; row >= 0; --row) {
            rows.emplace_back();
            for (int col = 0; col < GemBoard::kColumns; ++col) rows.back() += write(board.at({row, col}));
        }
        return rows;
    }

    // The board gets its keeper before m_gems exists, so its constructor must not ask for a gem
    // yet.
    GemBoard board{*this};

private:
    // The place is ignored, so both ways of making a gem give the same result here.
    Gem* createShapeSprite(Cell cell, int /*place*/, int type) override { return createShapeSpriteOnSitu(cell, type); }
    Gem* createShapeSpriteOnSitu(Cell cell, int type) override {
        Gem& gem = m_gems.emplace_back();
        gem.setCell(cell);
        gem.setImgIndex(type);
        return &gem;
    }

    void read(Cell cell, char letter, char power) {
        if (letter == '_') return;
        const int unique = kFirstUniqueType + static_cast<int>(m_gems.size());
        // Whatever sorts before a, such as a dot, a space or a bomb, gets the next unused number
        // as its type.
        Gem* gem = createShapeSpriteOnSitu(cell, letter >= 'a' ? letter - 'a' : unique);
        gem->setDisplayMode(letter == '@' ? DisplayMode::Bomb : static_cast<DisplayMode>(kPowers.find(power)));
        board.put(*gem);
    }

    static std::string write(const Gem* gem) {
        if (!gem) return "_ ";
        if (gem->isBoomMode()) return "@ ";
        // All such gems read alike, whatever their number, so two boards can be compared as text.
        if (gem->getImgIndex() >= kFirstUniqueType) return ". ";
        return {static_cast<char>('a' + gem->getImgIndex()), kPowers.at(static_cast<size_t>(gem->getDisplayMode()))};
    }

    // A deque leaves its elements where they are as it grows, and the board keeps pointers to
    // them.
    std::deque<Gem> m_gems;
};

TEST(GemBoard, ASwapRemovesWhatTheRulesSay) {
    const std::string gone = "_ _ _ _ _ _ _ _ _";
    // In these numbers a gem hit by a stripe or an area counts two points and any other gem one.
    // In the bomb case with 18 points, the bomb and its partner give 2, and the blasts take
    // columns 4 to 7 in two rows for 8 x 2. Two bombs clear all 45 gems for 45 points.
    const struct {
        const char* rule;
        Text before;
        Cell from, to;
        Text after;
        int points;
    } cases[] = {
        {"no run: taken back", {"a-b a b"}, {0, 0}, {0, 1}, {"a-b a b"}, 0},
        {"both gems make a run", {"b b a", "a a b"}, {1, 2}, {0, 2}, {"_ _ _", "_ _ _"}, 6},
        {"four in a row", {". . a", "a a b a"}, {1, 2}, {0, 2}, {". . b", "_ _ a|_"}, 4},
        {"four in a column", {"a", "a", "b a", "a"}, {1, 1}, {1, 0}, {"_", "_", "a-b", "_"}, 4},
        {"crossing runs", {". a", ". a", "a b a a"}, {0, 0}, {0, 1}, {". _", ". _", "b a#_ _"}, 5},
        {"five, whatever crosses",
         {". . a", ". . a", "a a b a a", ". . a"},
         {0, 2},
         {1, 2},
         {". . _", ". . _", "_ _ @ _ _", ". . b"},
         7},
        {"a stripe sets off an area gem, which the edge cuts",
         {"a-a b a . . . . c#"},
         {0, 3},
         {0, 2},
         {". . . . . . . _ _", gone},
         22},
        {"two stripes", {"b-a-", ""}, {1, 0}, {1, 1}, {". _", ". _", ". _", gone, ". _"}, 26},
        {"a stripe and an area gem", {"b#a|"}, {0, 0}, {0, 1}, {"_ _ _", "_ _ _", "_ _ _", gone, gone}, 54},
        {"two area gems", {"b#a#"}, {0, 0}, {0, 1}, {"_ _ _ _", "_ _ _ _", "_ _ _ _"}, 24},
        {"a gem onto a bomb", {"b . . a", "@ a . b a"}, {0, 1}, {0, 0}, {"b . . _", "_ _ . b _"}, 4},
        {"a bomb hands on an area, also to a gem in another's blast",
         {"@ a#. . . a a"},
         {0, 0},
         {0, 1},
         {". . . . _ _ _ _", "_ _ . . _ _ _ _"},
         18},
        {"two bombs", {"@ @ a-"}, {0, 0}, {0, 1}, Text(5, gone), 45},
    };
    for (const auto& [rule, before, from, to, after, points] : cases) {
        TextBoard game(before);
        // No points in the table stands for a swap that is refused.
        EXPECT_EQ(game.swap(from, to) == Kind::Refused, points == 0) << rule;
        const GemBoard::Removal removal = game.board.takeMarkedGems();
        // The expected text goes through a board too, which fills in the rows and cells it leaves
        // out.
        EXPECT_EQ(game.write(), TextBoard(after).write()) << rule;
        EXPECT_EQ(removal.points, points) << rule;
        EXPECT_EQ(removal.wholeBoard, rule == std::string("two bombs")) << rule;
    }
}

TEST(GemBoard, ABombTurnsAStripesTypeIntoStripesOfEitherKind) {
    std::set<size_t> removed;
    for (int round = 0; round < 20; ++round) {
        TextBoard game({". . . . a", "", "@ a-"});
        game.swap({0, 0}, {0, 1});
        removed.insert(game.board.takeMarkedGems().gems.size());
    }
    // The bomb and its partner make 2, and the remaining a clears either its column of 5 or its
    // row of 9. Neither passes through the first two, so the sizes are 7 and 11. Twenty rounds
    // make both all but certain to occur.
    EXPECT_THAT(removed, testing::ElementsAre(2 + GemBoard::kRows, 2 + GemBoard::kColumns));
}

TEST(GemBoard, ABlastChargesABombWhichGoesOffLater) {
    TextBoard game({"b a . a", "a-a c a . @"});
    game.swap({0, 3}, {0, 2});
    game.board.takeMarkedGems();
    // The stripe clears the row around the bomb but leaves the bomb itself standing.
    EXPECT_EQ(game.write(), TextBoard({"b a . a", "_ _ _ _ _ @ _ _ _"}).write());

    const auto volley = game.board.setOffPendingBomb();
    ASSERT_TRUE(volley);
    // The bomb goes for the type of the stripe that hit it, so its targets are the two a gems in
    // the row above; the b stays.
    EXPECT_EQ(volley->targets.size(), 2);
    game.board.takeMarkedGems();
    EXPECT_EQ(game.write(), TextBoard({"b _ . _", "_ _ _ _ _ _ _ _ _"}).write());
    EXPECT_FALSE(game.board.setOffPendingBomb());
}

TEST(GemBoard, ACrossChargesTheBombsInItsColumnBeforeThoseInItsRow) {
    TextBoard game({". @", ". .", "a-b|. . @"});
    game.swap({0, 0}, {0, 1});
    // The cross has its middle at the cell swapped to, so it reaches one bomb up column 1 and one
    // along row 0.
    EXPECT_EQ(game.board.setOffPendingBomb()->bomb, game.board.at({2, 1}));
    EXPECT_EQ(game.board.setOffPendingBomb()->bomb, game.board.at({0, 4}));
}

TEST(GemBoard, ForgetsAChargedBombThatGoesBeforeItsTurn) {
    TextBoard game({". . . . @", ". . . . @", "a-a a . @"});
    game.board.markAllRuns();
    // The stripe takes 8 gems of its row and charges the bomb there, but the three bombs stand in
    // line and go as a run: 8 + 3 = 11.
    EXPECT_EQ(game.board.takeMarkedGems().gems.size(), 11);
    EXPECT_FALSE(game.board.setOffPendingBomb());
}

TEST(GemBoard, GemsDropIntoGapsInOrderAndNewOnesFollow) {
    const Text gappy{"a", "_", "b|", "_", "c"};
    TextBoard game(gappy);
    // The two gems above gaps move and two new ones follow; c already lies at the bottom and is
    // not counted. The new types are drawn, so the top two rows are left open.
    EXPECT_EQ(game.board.fillExistSprite().size(), 4);
    EXPECT_THAT(game.write(), testing::ElementsAre(testing::_, testing::_, testing::StartsWith("a ."),
                                                   testing::StartsWith("b|."), testing::StartsWith("c .")));

    TextBoard inPlace(gappy);
    // Fills only the gaps themselves, so the b stripe stays in the middle row.
    EXPECT_EQ(inPlace.board.fillNewSprite().size(), 2);
    EXPECT_THAT(inPlace.write()[2], testing::StartsWith("b|"));
}

TEST(GemMove, PrefersARunToABombAndABombToASpecialPair) {
    const struct {
        Text board;
        Cell from, to;
    } cases[] = {
        {{". . . . a . a a", "b-c#. @"}, {1, 4}, {1, 5}},
        {{"b-c#. @"}, {0, 3}, {0, 2}},
        {{"@ @"}, {0, 0}, {0, 1}},
        {{"c#", "b-"}, {0, 0}, {1, 0}},
    };
    for (const auto& [text, from, to] : cases) {
        // The temporary board is gone after this statement, so the move is judged by its cells
        // alone.
        const auto move = GemMove::find(TextBoard(text).board);
        EXPECT_TRUE(move && move->from == from && move->to == to) << text.back();
    }
    // The a and c pairs lack a gem in reach, the two b gems are of one type, and the special gems
    // are not neighbours.
    EXPECT_FALSE(GemMove::find(TextBoard({"a a b-. c#", "c c b"}).board));
}

TEST(GemMove, FindsAMoveExactlyWhenTryingEverySwapDoes) {
    int withMove = 0;
    constexpr int kBoards = 600;
    for (int seed = 0; seed < kBoards; ++seed) {
        // Only one type is left of a fresh board, so that each pattern often is the only one.
        srand48(seed);
        TextBoard dealt;
        dealt.board.initMap();
        Text text = dealt.write();
        for (std::string& row : text)
            std::ranges::replace_if(
                row, [](char letter) { return letter > 'a'; }, '.');

        bool possible = false;
        TextBoard tried(text);
        for (const Gem* gem : tried.board.getGems()) {
            // Right and up are enough to try each pair of neighbours once.
            for (const Cell next : {gem->getCell() + GemBoard::kRight, gem->getCell() + GemBoard::kUp}) {
                // A refused swap is taken back, so one board serves for all tries. After the first
                // run no more swaps are made, as the board has then changed.
                possible = possible || (GemBoard::contains(next) && tried.swap(gem->getCell(), next) == Kind::Run);
            }
        }
        TextBoard game(text);
        const auto move = GemMove::find(game.board);
        ASSERT_EQ(move.has_value(), possible) << testing::PrintToString(text);
        if (!move) continue;
        ++withMove;
        ASSERT_EQ(game.swap(move->from, move->to), Kind::Run) << testing::PrintToString(text);
    }
    // Both answers have to be frequent, more than 60 and fewer than 540 of the 600 boards with a
    // move, or the comparison would prove little.
    EXPECT_THAT(withMove, testing::AllOf(testing::Gt(kBoards / 10), testing::Lt(kBoards * 9 / 10)));
}

TEST(GemBoard, IsFullAndWithoutARunAtTheStartAndAfterEveryTurn) {
    for (int seed = 0; seed < 100; ++seed) {
        srand48(seed);
        TextBoard game;
        GemBoard& board = game.board;
        board.initMap();
        for (int turn = 0; turn < 40; ++turn) {
            ASSERT_EQ(board.getGems().size(), GemBoard::kRows * GemBoard::kColumns);
            for (const Gem* gem : board.getGems()) {
                ASSERT_EQ(board.at(gem->getCell()), gem);
                for (const Cell step : {GemBoard::kRight, GemBoard::kUp}) {
                    const Cell next = gem->getCell() + step;
                    // Looking right and up from each gem finds any three in line from its first
                    // gem. Cells past the edge are asked for as well.
                    ASSERT_FALSE(gem->isTypeCommon(board.at(next)) && gem->isTypeCommon(board.at(next + step))) << seed;
                }
            }
            const auto move = GemMove::find(board);
            if (!move) break;
            ASSERT_NE(game.swap(move->from, move->to), Kind::Refused);
            // The first pass takes what the swap marked. Gaps are filled before anything new is
            // marked, one charged bomb goes off per pass, and runs are looked for only when no
            // bomb waits. A pass that finds nothing marked ends the turn.
            while (!board.takeMarkedGems().gems.empty()) {
                board.fillExistSprite();
                if (!board.setOffPendingBomb()) board.markAllRuns();
            }
        }
    }
}

}  // namespace
