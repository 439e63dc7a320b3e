#pragma once

#include <optional>

#include "game/data/GameNumber.h"
#include "tests/play/players/HousePlayer.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/bench/FrameLog.h"
#include "tools/bench/Measuring.h"

namespace host {

/// The real game with the real pack, played by touches while it is measured. One a process.
class Tour : private hollimo::HousePlayer {
public:
    /// Goes to the page, plays all its steps and prints its budgets.
    void measurePage(hollimo::GameNumber page, const FrameLogSettings& frames);
    /// Goes to and fro between the houses and the other pages, and prints the budgets of memory.
    void measureRoundTrips();

private:
    [[nodiscard]] bool launch();
    /// The dearest that the houses get: all is won and set out, and everybody is dressed up.
    [[nodiscard]] bool furnishHouses();
    [[nodiscard]] bool furnish(int house);
    /// Gives the time that all frames of the loading scene took, unpainted, with the waiting for the loaders.
    std::optional<Duration> travelTo(hollimo::GameNumber page);

    void play(hollimo::GameNumber page);
    void visitHouses();
    void tryOnClothes();

    TemporaryFolder m_data;
    Driver m_driver;
};

}  // namespace host
