#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/minigames/p006/Gem.h"

namespace hollimo {

/// Makes and owns the gems of a board, and hears of what happens to them between two of its steps.
class GemKeeper {
public:
    virtual ~GemKeeper() = default;

    /// A gem that will fall into the cell; `place` counts those that wait above its column, the lowest being 1.
    virtual Gem* createShapeSprite(Cell cell, int place, int type) = 0;
    /// A gem that appears in the cell.
    virtual Gem* createShapeSpriteOnSitu(Cell cell, int type) = 0;

    /// A run has left a special gem, which takes the other's cell at the next removal.
    virtual void onSpecialMade(Gem& /*special*/, Gem& /*replaced*/) {}
    /// A blast has reached a bomb, which now waits for its turn.
    virtual void onBombCharged(Gem& /*bomb*/) {}
};

/// The rules of the match-three game, without time or pictures. A turn goes: `swap`; `takeMarkedGems`;
/// `fillExistSprite`; `setOffPendingBomb` or `markAllRuns`; and round again until nothing is taken.
class GemBoard {
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 9;
    static constexpr Cell kUp{1, 0}, kDown{-1, 0}, kRight{0, 1}, kLeft{0, -1};

    using Gems = std::vector<Gem*>;

    /// A bomb that goes off, and the gems that it is aimed at.
    struct Volley {
        Gem* bomb = nullptr;
        Gems targets;
    };

    struct Swap {
        enum class Kind {
            Refused,      ///< The gems are where they were.
            SpecialPair,  ///< Their joint blast is marked.
            Bomb,         ///< The volley is marked.
            Run,          ///< `markSprite` of each gem will mark it.
        };

        Kind kind = Kind::Refused;
        Volley volley = {};
    };

    struct Removal {
        Gems gems;
        int points = 0;
        /// Two bombs have met: all goes at once, and no gem's own power goes off.
        bool wholeBoard = false;
    };

    explicit GemBoard(GemKeeper& keeper) : m_keeper(keeper) {}

    static bool contains(Cell cell);
    /// Null for an empty cell and off the board.
    Gem* at(Cell cell) const { return contains(cell) ? m_cells[cell.row][cell.col] : nullptr; }
    /// Row by row from the bottom, each from the left.
    Gems getGems() const;
    /// Puts the gem in the cell that it names.
    void put(Gem& gem) { slot(gem.getCell()) = &gem; }

    /// Deals a full board that holds no run.
    void initMap();

    /// Swaps two neighbours, unless nothing would come of it.
    Swap swap(Gem& a, Gem& b);

    // Marking what is to go (GemBoardMarks.cpp)

    /// Marks the runs that the gem is in or touches, and has the special gem made that they leave.
    void markSprite(Gem& gem);
    void markAllRuns();
    /// Marks the gem and all that its power reaches.
    void markRemove(Gem& gem);
    /// Marks the bomb that has waited longest, and every gem of the type that it was charged with.
    std::optional<Volley> setOffPendingBomb();

    // Removing and refilling

    /// Takes the marked gems off the board, which forgets them, and puts the new special gems on it.
    Removal takeMarkedGems();
    /// Lets gems drop into the gaps, and fills the columns from above. Answers all that have to fall.
    Gems fillExistSprite();
    /// Fills each gap with a new gem and moves no other.
    Gems fillNewSprite();

private:
    enum class Axis { Row, Column };

    Gem*& slot(Cell cell) { return m_cells[cell.row][cell.col]; }
    int drawTypeWithoutRun(Cell cell) const;
    Gem* dealGem(Cell cell, int place, int type);

    void swapSpriteInMap(Gem& a, Gem& b);
    bool handleSpExchange(Gem& a, Gem& b);
    std::optional<Volley> handleBoomExchange(Gem& bomb, Gem& other);
    bool canSwap(Gem& gem) const;

    /// The gem and those of its type in an unbroken line with it.
    Gems findRun(Gem& gem, Axis axis) const;
    /// `crossing` is the length of the run, along the other axis, that has led here.
    void detectMatches(Gem& gem, Axis axis, size_t crossing);
    void specialGenerate(const Gems& run, SpecialLevel level, Gem& gem);
    void replaceBySpecial(Gem& gem);
    /// Marks every gem of the type, after giving it that power if it is a stripe or an area.
    Gems boomDst(int type, DisplayMode power);
    void passiveBoom(Gem& gem, int type);

    GemKeeper& m_keeper;
    std::array<std::array<Gem*, kColumns>, kRows> m_cells{};
    Gems m_pendingBombs;
    Gems m_newSpecials;
    /// The gem that the runs being marked will turn into a special one.
    Gem* m_currentSpecial = nullptr;
    bool m_wholeBoard = false;
};

/// The fewest gems in a line that go.
inline constexpr size_t kShortestRun = 3;

}  // namespace hollimo
