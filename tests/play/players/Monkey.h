#pragma once

#include <map>
#include <random>

#include "game/data/GameNumber.h"
#include "tests/support/Player.h"

namespace hollimo {

/// Takes the game out of a good player's hands at any moment, hammers it, and then has to find the way home.
/// While it lives it runs every player's frames, and paints one now and then.
class Monkey : public virtual Player {
public:
    Monkey(host::Driver& driver, int seed);
    ~Monkey() override;

    /// Lets a player have a go for so many frames at most. True when it came to its end; its failures don't count.
    bool attempt(int frameLimit, const std::function<void()>& play);
    /// One visit to a page, with up to so many frames of hammering; it ends in the town, after a house has been opened.
    void maul(GameNumber page, int frameLimit);
    /// Hammers the page on the screen until that is left, and the loading scene after it.
    void hammerPage(int frameLimit, bool mayLeave);
    /// Touches whatever leads out until the town is reached, and goes into a house and out again.
    [[nodiscard]] bool findWayHome();

    /// By page; 0 is the loading scene and the fades.
    const std::map<int, int>& getHammeredFrames() const { return m_hammeredFrames; }

private:
    void runFrame();
    int roll(int sides) { return static_cast<int>(m_dice() % sides); }
    void playWell(GameNumber page, int house);
    void touchWayOut();

    host::Driver& m_driver;
    std::mt19937 m_dice;
    /// Whether the attempt under way is to be broken off.
    Condition m_isOver;
    std::map<int, int> m_hammeredFrames;
    int m_frames = 0;
};

}  // namespace hollimo
