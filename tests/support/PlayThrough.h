#pragma once

#include "host/headless/Driver.h"
#include "tests/support/Matchers.h"
#include "tests/support/Player.h"
#include "tests/support/TemporaryFolder.h"

/// The real game with the real pack, played as a child plays it: by looking and touching.
/// A test fails at its end when the game asked for anything that the pack lacks.
///
/// To watch one, set HOLLIMO_SHOTS to a folder: every `look` saves its screenshot there, or in a folder below it named
/// after the test when several tests run.
/// HOLLIMO_SIZE (1024x768) and HOLLIMO_SEED replace the screen and the seed.
class PlayThrough : public testing::Test, public virtual Player {
protected:
    static constexpr engine::Size kWideScreen{1363, 768};
    static constexpr engine::Size kSquareScreen{1024, 768};

    ~PlayThrough() override;

    /// Launches the game, at its splash scene; once a test, since a game starts once a process.
    void start(engine::Size screen = kWideScreen, int seed = 1);
    /// Launches if need be, goes to the page as that performer, and waits until it has faded in.
    [[nodiscard]] bool openPage(int page, int performer = 1);

    /// Plays in a process of its own, which then dies without any farewell. False when it has failed. Before `start`,
    /// since the game's loader and GL threads would not come along into that process.
    static bool onAnEarlierDay(const std::function<void()>& play);

    std::string assetsFolder = host::GameFolders::getDefaultAssetsFolder();
    TemporaryFolder data;
    host::Driver driver;

private:
    bool m_started = false;
};
