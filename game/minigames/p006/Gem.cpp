/*
 * Turns the level that a gem has earned into its power: a bomb also loses its type, and a stripe
 * is granted only if its direction was set beforehand.
 */
#include "game/minigames/p006/Gem.h"

namespace hollimo {

void Gem::setDisplayMode(DisplayMode mode) {
    m_mode = mode;
    if (isBoomMode()) m_type = kBombType;
}

void Gem::changeModeByLevel() {
    switch (m_level) {
        case SpecialLevel::None: return;
        case SpecialLevel::Stripe: return generateHV();
        case SpecialLevel::Area: return setDisplayMode(DisplayMode::Area);
        case SpecialLevel::Bomb: return setDisplayMode(DisplayMode::Bomb);
    }
}

void Gem::generateHV() {
    if (m_stripe == DisplayMode::RowStripe || m_stripe == DisplayMode::ColumnStripe) setDisplayMode(m_stripe);
}

}  // namespace hollimo
