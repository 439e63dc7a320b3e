#include "game/minigames/p006/GemMove.h"

#include "game/minigames/p006/GemBoard.h"

namespace hollimo {
namespace {

/// Where, seen from a gem, two more of its type have to be, and the swap that then lines the three up.
struct Pattern {
    Cell second, third;
    Cell from, to;
};

constexpr Pattern kPatterns[] = {
    // A pair in a row, and a third that comes to one of its ends.
    {{0, 1}, {0, -2}, {0, -2}, {0, -1}},
    {{0, 1}, {-1, -1}, {-1, -1}, {0, -1}},
    {{0, 1}, {1, -1}, {1, -1}, {0, -1}},
    {{0, 1}, {-1, 2}, {-1, 2}, {0, 2}},
    {{0, 1}, {1, 2}, {1, 2}, {0, 2}},
    {{0, 1}, {0, 3}, {0, 3}, {0, 2}},
    // The same for a pair in a column.
    {{1, 0}, {-2, 0}, {-2, 0}, {-1, 0}},
    {{1, 0}, {-1, -1}, {-1, -1}, {-1, 0}},
    {{1, 0}, {-1, 1}, {-1, 1}, {-1, 0}},
    {{1, 0}, {2, -1}, {2, -1}, {2, 0}},
    {{1, 0}, {2, 1}, {2, 1}, {2, 0}},
    {{1, 0}, {3, 0}, {3, 0}, {2, 0}},
    // The gem itself steps between two others.
    {{1, -1}, {1, 1}, {0, 0}, {1, 0}},
    {{-1, -1}, {-1, 1}, {0, 0}, {-1, 0}},
    {{1, -1}, {-1, -1}, {0, 0}, {0, -1}},
    {{1, 1}, {-1, 1}, {0, 0}, {0, 1}},
};

bool isSpBoom(const Gem& a, const Gem& b) {
    return a.isBoomMode() || b.isBoomMode();
}

bool isSpHV(const Gem& a, const Gem& b) {
    return (a.isStripe() || a.isAround()) && (b.isStripe() || b.isAround());
}

std::optional<GemMove> findPair(const GemBoard& board, bool (*isWanted)(const Gem&, const Gem&)) {
    for (const Gem* gem : board.getGems()) {
        const Cell here = gem->getCell();
        for (const Cell next : {here + GemBoard::kRight, here + GemBoard::kUp}) {
            if (board.at(next) && isWanted(*gem, *board.at(next))) return GemMove{here, next, {here, next}};
        }
    }
    return {};
}

}  // namespace

std::optional<GemMove> GemMove::find(const GemBoard& board) {
    for (const auto search : {normalTip, spBoomTip, spHVTip}) {
        if (auto move = search(board)) return move;
    }
    return {};
}

std::optional<GemMove> GemMove::normalTip(const GemBoard& board) {
    for (const Gem* gem : board.getGems()) {
        const Cell here = gem->getCell();
        const auto isLike = [&](Cell offset) { return gem->isTypeCommon(board.at(here + offset)); };
        for (const auto& [second, third, from, to] : kPatterns) {
            if (isLike(second) && isLike(third) && board.at(here + to)) {
                return GemMove{here + from, here + to, {here, here + second, here + third}};
            }
        }
    }
    return {};
}

std::optional<GemMove> GemMove::spBoomTip(const GemBoard& board) {
    auto move = findPair(board, isSpBoom);
    if (move && !board.at(move->from)->isBoomMode()) std::swap(move->from, move->to);
    return move;
}

std::optional<GemMove> GemMove::spHVTip(const GemBoard& board) {
    return findPair(board, isSpHV);
}

}  // namespace hollimo
