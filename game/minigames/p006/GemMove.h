#pragma once

#include <optional>
#include <vector>

#include "game/minigames/p006/Gem.h"

namespace hollimo {

class GemBoard;

/// A swap that the board would accept. It names cells, not gems, and holds until the board changes.
struct GemMove {
    Cell from;
    Cell to;
    /// The gems that show why: the three that would make a run, or the pair itself.
    std::vector<Cell> tips;

    /// Whether these are its two cells, in either order.
    bool joins(Cell a, Cell b) const { return (a == from && b == to) || (a == to && b == from); }

    /// The first of the three kinds below, each searched from the bottom left; none on a board without a move.
    static std::optional<GemMove> find(const GemBoard& board);

    /// A swap that makes a run.
    static std::optional<GemMove> normalTip(const GemBoard& board);
    /// A bomb onto any neighbour.
    static std::optional<GemMove> spBoomTip(const GemBoard& board);
    /// Two neighbours that are stripes or area gems.
    static std::optional<GemMove> spHVTip(const GemBoard& board);
};

}  // namespace hollimo
