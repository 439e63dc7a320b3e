/*
 * Holds the grid of gem pointers and carries out a turn's moves on it. A gem's own cell and the
 * slot that points to it must agree, so a move changes both. A swap marks what its powers take or
 * leaves a run to be marked; `takeMarkedGems` then empties those slots, and `fillExistSprite`
 * closes the gaps. The keeper makes the gems, and the board merely points to them.
 */
#include "game/minigames/p006/GemBoard.h"

#include <algorithm>
#include <utility>

#include "game/minigames/p006/Lottery.h"

namespace hollimo {

bool GemBoard::contains(Cell cell) {
    return cell.row >= 0 && cell.row < kRows && cell.col >= 0 && cell.col < kColumns;
}

GemBoard::Gems GemBoard::getGems() const {
    Gems gems;
    for (const auto& row : m_cells) {
        std::ranges::copy_if(row, std::back_inserter(gems), [](const Gem* gem) { return gem != nullptr; });
    }
    return gems;
}

// The first board

void GemBoard::initMap() {
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) dealGem({row, col}, row + 1, drawTypeWithoutRun({row, col}));
    }
}

// `initMap` deals from the bottom row up and from the left, so only the two gems to the left and
// the two below can already form a run with this cell. With type 3 in columns 0 and 1, column 2
// cannot draw 3; at most two of the five types drop out.
int GemBoard::drawTypeWithoutRun(Cell cell) const {
    Lottery types(0, Gem::kTypeCount - 1);
    for (const Cell step : {kLeft, kDown}) {
        const Gem* next = at(cell + step);
        if (next && next->isTypeCommon(at(cell + step + step))) types.remove(next->getImgIndex());
    }
    return types.draw();
}

Gem* GemBoard::dealGem(Cell cell, int place, int type) {
    return slot(cell) = m_keeper.createShapeSprite(cell, place, type);
}

// Swapping

GemBoard::Swap GemBoard::swap(Gem& a, Gem& b) {
    // The gems trade places first, because runs and blasts are judged from the new cells.
    swapSpriteInMap(a, b);
    if (handleSpExchange(a, b)) return {Swap::Kind::SpecialPair};
    if (const auto volley = handleBoomExchange(a, b)) return {Swap::Kind::Bomb, *volley};
    if (const auto volley = handleBoomExchange(b, a)) return {Swap::Kind::Bomb, *volley};
    if (canSwap(a) || canSwap(b)) return {Swap::Kind::Run};
    swapSpriteInMap(a, b);
    return {Swap::Kind::Refused};
}

void GemBoard::swapSpriteInMap(Gem& a, Gem& b) {
    const Cell cellOfA = a.getCell();
    a.setCell(b.getCell());
    b.setCell(cellOfA);
    put(a);
    put(b);
}

bool GemBoard::handleSpExchange(Gem& a, Gem& b) {
    const int stripes = a.isStripe() + b.isStripe();
    const int areas = a.isAround() + b.isAround();
    if (stripes + areas < 2) return false;

    // Both powers are set before either gem is marked, since a blast reads them. For a stripe with
    // an area gem, `a` becomes a WideCross and `b` goes plain, so its old power does not fire as
    // well.
    a.setDisplayMode(stripes == 2 ? DisplayMode::Cross : stripes == 1 ? DisplayMode::WideCross : DisplayMode::WideArea);
    b.setDisplayMode(areas == 2 ? DisplayMode::WideArea : DisplayMode::Plain);
    markRemove(a);
    markRemove(b);
    return true;
}

std::optional<GemBoard::Volley> GemBoard::handleBoomExchange(Gem& bomb, Gem& other) {
    if (!bomb.isBoomMode()) return {};
    // Not by `markRemove`: the other gem hands its power on instead of using it.
    bomb.setIsNeedRemove(true);
    other.setIsNeedRemove(true);
    if (!other.isBoomMode()) return Volley{&bomb, boomDst(other.getImgIndex(), other.getDisplayMode())};

    m_wholeBoard = true;
    for (Gem* gem : getGems()) gem->setIsNeedRemove(true);
    return Volley{&bomb, getGems()};
}

bool GemBoard::canSwap(Gem& gem) const {
    return findRun(gem, Axis::Row).size() >= kShortestRun || findRun(gem, Axis::Column).size() >= kShortestRun;
}

// Removing and refilling

GemBoard::Removal GemBoard::takeMarkedGems() {
    Removal removal;
    removal.wholeBoard = std::exchange(m_wholeBoard, false);
    for (Gem* gem : getGems()) {
        gem->setIgnoreHCheck(false);
        gem->setIgnoreVCheck(false);
        if (!gem->getIsNeedRemove()) continue;
        slot(gem->getCell()) = nullptr;
        // A charged bomb can go before its turn, in a run of bombs.
        std::erase(m_pendingBombs, gem);
        removal.gems.push_back(gem);
        removal.points += gem->getScore();
    }
    // New special gems go in last: each takes the cell of a marked gem, which the loop has to find
    // and clear first.
    for (Gem* special : std::exchange(m_newSpecials, {})) put(*special);
    return removal;
}

GemBoard::Gems GemBoard::fillExistSprite() {
    Gems falling;
    for (int col = 0; col < kColumns; ++col) {
        int gaps = 0;
        // A gem that drops fills one gap and opens another, so the count stands. With rows 1 and 2
        // empty, the gem of row 3 lands in row 1.
        for (int row = 0; row < kRows; ++row) {
            if (!at({row, col})) {
                ++gaps;
            } else if (gaps > 0) {
                Gem* gem = std::exchange(slot({row, col}), nullptr);
                gem->setRow(row - gaps);
                put(*gem);
                falling.push_back(gem);
            }
        }
    }
    std::ranges::copy(fillNewSprite(), std::back_inserter(falling));
    return falling;
}

GemBoard::Gems GemBoard::fillNewSprite() {
    Gems falling;
    for (int col = 0; col < kColumns; ++col) {
        int place = 0;
        for (int row = 0; row < kRows; ++row) {
            // Types are drawn freely here, so new gems may form runs, which `markAllRuns` can then
            // find.
            if (!at({row, col})) falling.push_back(dealGem({row, col}, ++place, KVUtils::randomInt(Gem::kTypeCount)));
        }
    }
    return falling;
}

}  // namespace hollimo
