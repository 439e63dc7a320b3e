// Which gems are to go: runs, the special gems that they leave, blasts and bombs.
#include <algorithm>
#include <cstdlib>

#include "framework/platform/KVUtils.h"
#include "game/data/Chance.h"
#include "game/minigames/p006/GemBoard.h"

namespace hollimo {
namespace {

constexpr size_t kStripeRun = 4;
constexpr size_t kBombRun = 5;
constexpr int kBlastedScore = 2;

// Measures from the source's own cell, so a gem lies in its own blast; plain gems and bombs reach
// nothing. A WideCross at row 2, column 4 reaches 33 cells: 27 in rows 1 to 3, and 3 each in rows
// 0 and 4.
bool isInBlast(const Gem& source, Cell cell) {
    const int rows = std::abs(cell.row - source.getRow());
    const int columns = std::abs(cell.col - source.getCol());
    switch (source.getDisplayMode()) {
        case DisplayMode::RowStripe: return rows == 0;
        case DisplayMode::ColumnStripe: return columns == 0;
        case DisplayMode::Cross: return rows == 0 || columns == 0;
        case DisplayMode::WideCross: return rows <= 1 || columns <= 1;
        case DisplayMode::Area: return rows <= 1 && columns <= 1;
        case DisplayMode::WideArea: return rows <= 2 && columns <= 2;
        default: return false;
    }
}

/// In the order in which they are hit, which is the order in which the bombs among them will go off.
GemBoard::Gems reachedBy(const Gem& source, GemBoard::Gems gems) {
    std::erase_if(gems, [&](const Gem* gem) { return !isInBlast(source, gem->getCell()); });
    // A Cross hits its column before the rest of its row, and a WideCross its three rows before
    // the rest of its columns. For other powers the test holds for every gem, and the board's
    // order stays.
    std::stable_partition(gems.begin(), gems.end(), [&](const Gem* gem) {
        if (source.isHV()) return gem->getCol() == source.getCol();
        return !source.isAroundAddHV() || std::abs(gem->getRow() - source.getRow()) <= 1;
    });
    return gems;
}

void handOnPower(DisplayMode power, Gem& gem) {
    if (power == DisplayMode::Area) {
        gem.setDisplayMode(power);
    } else if (power == DisplayMode::RowStripe || power == DisplayMode::ColumnStripe) {
        gem.setDisplayMode(tossCoin() ? DisplayMode::RowStripe : DisplayMode::ColumnStripe);
    }
}

}  // namespace

// Runs

void GemBoard::markAllRuns() {
    for (Gem* gem : getGems()) markSprite(*gem);
}

// The row check leads on to the column of each gem it finds, even of one that stands alone, so
// starting with one axis covers both. Clearing `m_currentSpecial` gives each group of joined runs
// its own special gem.
void GemBoard::markSprite(Gem& gem) {
    m_currentSpecial = nullptr;
    detectMatches(gem, Axis::Row, 0);
    if (m_currentSpecial) replaceBySpecial(*m_currentSpecial);
}

GemBoard::Gems GemBoard::findRun(Gem& gem, Axis axis) const {
    const Cell forwards = axis == Axis::Row ? kRight : kUp;
    Gems run{&gem};
    for (const Cell step : {-forwards, forwards}) {
        for (Cell cell = gem.getCell() + step; gem.isTypeCommon(at(cell)); cell = cell + step) run.push_back(at(cell));
    }
    return run;
}

// The check marks let each gem's row and column count once, which ends the recursion; they last
// until `takeMarkedGems`. Where a row of 4 meets a column of 3, the row proposes a stripe; the
// column then arrives with `crossing` 4 and proposes an area gem at the meeting point, which
// outranks it.
void GemBoard::detectMatches(Gem& gem, Axis axis, size_t crossing) {
    const bool inRow = axis == Axis::Row;
    if (inRow ? gem.getIgnoreHCheck() : gem.getIgnoreVCheck()) return;
    const Gems run = findRun(gem, axis);
    for (Gem* member : run) inRow ? member->setIgnoreHCheck(true) : member->setIgnoreVCheck(true);

    if (run.size() >= kBombRun) {
        specialGenerate(run, SpecialLevel::Bomb, gem);
    } else if (run.size() >= kShortestRun && crossing >= kShortestRun) {
        specialGenerate(run, SpecialLevel::Area, gem);
    } else if (run.size() == kStripeRun) {
        specialGenerate(run, SpecialLevel::Stripe, gem);
        // The stripe lies across the run. `specialGenerate` has left `m_currentSpecial` set,
        // though perhaps to an earlier gem of at least this level.
        m_currentSpecial->setHvType(inRow ? DisplayMode::ColumnStripe : DisplayMode::RowStripe);
    } else if (run.size() == kShortestRun) {
        for (Gem* member : run) markRemove(*member);
    }

    for (Gem* member : run) detectMatches(*member, inRow ? Axis::Column : Axis::Row, run.size());
}

void GemBoard::specialGenerate(const Gems& run, SpecialLevel level, Gem& gem) {
    for (Gem* member : run) markRemove(*member);
    if (m_currentSpecial && m_currentSpecial->getLevel() >= level) return;
    m_currentSpecial = &gem;
    gem.setLevel(level);
}

void GemBoard::replaceBySpecial(Gem& gem) {
    // Bombs have no type to pass on.
    const int type = gem.isBoomMode() ? KVUtils::randomInt(Gem::kTypeCount) : gem.getImgIndex();
    Gem* special = m_keeper.createShapeSpriteOnSitu(gem.getCell(), type);
    special->setLevel(gem.getLevel());
    special->setHvType(gem.getHvType());
    // Needs the level and the stripe set above; a bomb also drops the type it was made with.
    special->changeModeByLevel();
    m_newSpecials.push_back(special);
    m_keeper.onSpecialMade(*special, gem);
}

// Blasts

void GemBoard::markRemove(Gem& gem) {
    // Stops two stripes in reach of each other from calling back and forth forever, which is why
    // the mark is set before the blast spreads.
    if (gem.getIsNeedRemove()) return;
    gem.setIsNeedRemove(true);
    for (Gem* other : reachedBy(gem, getGems())) {
        other->setScore(kBlastedScore);
        passiveBoom(*other, gem.getImgIndex());
    }
}

void GemBoard::passiveBoom(Gem& gem, int type) {
    // A bomb that is hit is not marked but queued, to go off in `setOffPendingBomb`. A second hit
    // changes the type it is charged with and leaves its place in the queue.
    if (!gem.isBoomMode() || gem.getIsNeedRemove()) return markRemove(gem);
    gem.setBoomIndex(type);
    if (std::ranges::count(m_pendingBombs, &gem) > 0) return;
    m_pendingBombs.push_back(&gem);
    m_keeper.onBombCharged(gem);
}

// Bombs

std::optional<GemBoard::Volley> GemBoard::setOffPendingBomb() {
    if (m_pendingBombs.empty()) return {};
    Gem* bomb = m_pendingBombs.front();
    m_pendingBombs.erase(m_pendingBombs.begin());
    markRemove(*bomb);
    // Plain hands on nothing, so the targets keep their own powers, and those go off.
    return Volley{bomb, boomDst(bomb->getBoomIndex(), DisplayMode::Plain)};
}

GemBoard::Gems GemBoard::boomDst(int type, DisplayMode power) {
    Gems targets = getGems();
    std::erase_if(targets, [type](const Gem* gem) { return gem->getImgIndex() != type; });
    // All get their power before any goes off, since one's blast may take another.
    for (Gem* gem : targets) handOnPower(power, *gem);
    for (Gem* gem : targets) passiveBoom(*gem, type);
    return targets;
}

}  // namespace hollimo
