#pragma once

#include "game/data/GameNumber.h"

namespace hollimo {

constexpr GameNumber kMiniGames[] = {GameNumber::HairSalon,    GameNumber::ScooterRace, GameNumber::PhotoShow,
                                     GameNumber::PosterStudio, GameNumber::MagicShow,   GameNumber::MatchThree};

/// Wins the mini-game that has just come on the screen, by touches alone, and waits for its verdict.
/// Whatever goes wrong is a fatal test failure.
void winGame(GameNumber game);

/// One whole round, from the town back to the town: into the house, by the invitation to the game, a win, home,
/// the car, the gift and its stars.
void earnGift(int house, GameNumber game);

}  // namespace hollimo
