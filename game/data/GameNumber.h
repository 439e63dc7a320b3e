#pragma once

namespace hollimo {

/// The number of a page. Only the mini-games, 1 to 6, are scored, counted and rewarded.
enum class GameNumber {
    None = 0,
    HairSalon = 1,     ///< P001
    ScooterRace = 2,   ///< P002
    PhotoShow = 3,     ///< P003
    PosterStudio = 4,  ///< P004
    MagicShow = 5,     ///< P005
    MatchThree = 6,    ///< P006
    Dress = 7,         ///< P021
    Houses = 8,        ///< P032
    YVTest = 9,        ///< P051
    QRTTest = 10,      ///< P052
    GNTest = 11,       ///< P053
};

constexpr int toInt(GameNumber number) {
    return static_cast<int>(number);
}

}  // namespace hollimo
