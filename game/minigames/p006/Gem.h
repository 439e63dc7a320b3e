#pragma once

namespace hollimo {

/// A place on the gem board, or a step across it. Row 0 is at the bottom, column 0 at the left.
struct Cell {
    int row = 0;
    int col = 0;

    Cell operator+(Cell step) const { return {row + step.row, col + step.col}; }
    Cell operator-() const { return {-row, -col}; }
    bool operator==(const Cell&) const = default;
};

/// A gem's power: what goes with it when it is removed.
enum class DisplayMode {
    Plain,
    RowStripe,
    ColumnStripe,
    Area,  ///< The 3 x 3 cells around it.
    Bomb,  ///< Goes alone; a swap or a blast aims it at a whole type.
    // The rest come of swapping two special gems, and go off at once.
    Cross,      ///< Its row and its column.
    WideCross,  ///< Three rows and three columns.
    WideArea,   ///< The 5 x 5 cells around it.
};

/// What a run leaves behind. Where runs meet, the highest counts.
enum class SpecialLevel { None, Stripe, Area, Bomb };

/// A gem as the rules see it. `ShapeSprite` gives it a look.
class Gem {
public:
    static constexpr int kTypeCount = 5;
    static constexpr int kBombType = -1;

    Cell getCell() const { return m_cell; }
    void setCell(Cell cell) { m_cell = cell; }
    int getRow() const { return m_cell.row; }
    void setRow(int row) { m_cell.row = row; }
    int getCol() const { return m_cell.col; }
    void setCol(int col) { m_cell.col = col; }

    /// The type, from 0; `kBombType` for a bomb.
    int getImgIndex() const { return m_type; }
    void setImgIndex(int type) { m_type = type; }
    bool isTypeCommon(const Gem* other) const { return other && other->m_type == m_type; }

    // Its power

    DisplayMode getDisplayMode() const { return m_mode; }
    /// A bomb loses its type.
    void setDisplayMode(DisplayMode mode);
    bool isModeCommon(const Gem* other) const { return other && other->m_mode == m_mode; }
    bool isHorizontalMode() const { return m_mode == DisplayMode::RowStripe; }
    bool isVerticalMode() const { return m_mode == DisplayMode::ColumnStripe; }
    bool isStripe() const { return isHorizontalMode() || isVerticalMode(); }
    bool isAround() const { return m_mode == DisplayMode::Area; }
    bool isBoomMode() const { return m_mode == DisplayMode::Bomb; }
    bool isHV() const { return m_mode == DisplayMode::Cross; }
    bool isAroundAddHV() const { return m_mode == DisplayMode::WideCross; }

    SpecialLevel getLevel() const { return m_level; }
    void setLevel(SpecialLevel level) { m_level = level; }
    /// Which of the two stripes the stripe level means.
    DisplayMode getHvType() const { return m_stripe; }
    void setHvType(DisplayMode stripe) { m_stripe = stripe; }
    /// Takes on the power that its level stands for.
    void changeModeByLevel();

    /// The type that a blast has aimed this bomb at.
    int getBoomIndex() const { return m_chargedType; }
    void setBoomIndex(int type) { m_chargedType = type; }

    // The marks of the check under way

    bool getIsNeedRemove() const { return m_marked; }
    void setIsNeedRemove(bool marked) { m_marked = marked; }
    bool getIgnoreHCheck() const { return m_rowChecked; }
    void setIgnoreHCheck(bool checked) { m_rowChecked = checked; }
    bool getIgnoreVCheck() const { return m_columnChecked; }
    void setIgnoreVCheck(bool checked) { m_columnChecked = checked; }
    /// The points that it gives when it goes.
    int getScore() const { return m_score; }
    void setScore(int score) { m_score = score; }

private:
    void generateHV();

    Cell m_cell;
    int m_type = kBombType;
    DisplayMode m_mode = DisplayMode::Plain;
    SpecialLevel m_level = SpecialLevel::None;
    DisplayMode m_stripe = DisplayMode::Plain;
    int m_chargedType = kBombType;
    int m_score = 1;
    bool m_marked = false;
    bool m_rowChecked = false;
    bool m_columnChecked = false;
};

}  // namespace hollimo
