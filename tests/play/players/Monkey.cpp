/*
 * Visits a page, lets a good player begin, breaks that off at a random frame, hammers the page
 * with touches and then looks for the way back to the town. Players' waiting passes through
 * runFrame, which is what lets attempt stop them deep inside a call, by an exception. One seeded
 * generator supplies the choices here and the seed for the hammering.
 */
#include "tests/play/players/Monkey.h"

#include <stdexcept>

#include <gtest/gtest-spi.h>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/nodes/KVButton.h"
#include "game/data/progress/DataManager.h"
#include "tests/play/players/HousePlayer.h"
#include "tests/play/players/Players.h"

namespace hollimo {
namespace {

/// About how many frames a good player needs.
int lengthOf(GameNumber page) {
    // maul rolls the moment of breaking off below this number, for MatchThree from 0 to 7999. It
    // must stay above zero, since roll takes a remainder by it.
    switch (page) {
        case GameNumber::HairSalon: return 7000;
        case GameNumber::ScooterRace: return 5500;
        case GameNumber::PhotoShow: return 6500;
        case GameNumber::PosterStudio: return 2500;
        case GameNumber::MagicShow: return 5000;
        case GameNumber::MatchThree: return 8000;
        default: return 400;
    }
}

}  // namespace

Monkey::Monkey(host::Driver& driver, int seed) : m_driver(driver), m_dice(seed) {
    setFrameRunner([this] { runFrame(); });
}

Monkey::~Monkey() {
    // The runner holds this object's address and must not outlive it.
    setFrameRunner({});
}

void Monkey::runFrame() {
    constexpr int kFramesPerPainting = 250;
    if (m_isOver && m_isOver()) throw std::runtime_error("broken off");
    if (++m_frames % kFramesPerPainting == 0) {
        m_driver.runFrames(1);
    } else {
        m_driver.skipFrames(1);
    }
}

bool Monkey::attempt(int frameLimit, const std::function<void()>& play) {
    testing::TestPartResultArray failures;
    // Catches the player's failures in the array instead of the running test's result. It refers
    // to the array and so has to be declared after it.
    const testing::ScopedFakeTestPartResultReporter reporter(&failures);
    const auto isStuck = [&] {
        // Only the newest result is looked at: a plain EXPECT lets the player go on, a fatal
        // failure stops it at the next frame.
        return failures.size() > 0 && failures.GetTestPartResult(failures.size() - 1).fatally_failed();
    };
    // The limit is fixed now: with 1000 frames behind it and a limit of 300, frame 1300 is the
    // last to run.
    m_isOver = [&, lastFrame = m_frames + frameLimit] { return m_frames >= lastFrame || isStuck(); };
    bool done = false;
    try {
        play();
        done = !isStuck();
    } catch (const std::exception&) {
        // It was broken off between two frames, or reached for something that isn't there.
        EventDispatcher::instance().cancelAllTouches();
    }
    // The condition refers to local variables of this call, so it has to go before they do.
    m_isOver = nullptr;
    return done;
}

void Monkey::maul(GameNumber page, int frameLimit) {
    const int house = 1 + roll(GameUtil::kHouseMax);
    if (page == GameNumber::Houses) DataManager::gameFinsih(house, 1 + roll(std::size(kMiniGames)), 1 + roll(3));
    // The wait for page 0, the loading scene, comes first; without it a visit to the page already
    // on show would count as arrived at once.
    ASSERT_TRUE(m_driver.gotoPage(toInt(page), house) && waitForPage(0) && waitForPage(toInt(page)));
    // A weak pointer, so that watching the page doesn't keep it alive for the check at the end.
    const WeakPtr<Node> visited = findAllOf<PBase>().at(0);

    attempt(roll(lengthOf(page)), [&] { playWell(page, house); });
    hammerPage(frameLimit, roll(3) == 0);
    ASSERT_TRUE(findWayHome()) << "a dead end on page " << currentPage();
    EXPECT_TRUE(page == GameNumber::Houses || !visited) << "page " << toInt(page) << " was never freed";
}

void Monkey::playWell(GameNumber page, int house) {
    if (page == GameNumber::Houses) {
        ASSERT_TRUE(HousePlayer().enter(house));
    } else if (page != GameNumber::Dress) {
        winGame(page);
    }
}

void Monkey::hammerPage(int frameLimit, bool mayLeave) {
    const int page = currentPage();
    // Half of all touches are aimed, and one of them would soon find the back button.
    const std::vector<PBase*> pages = findAllOf<PBase>();
    // Weak again, because the page may be freed during the hammering, and the button with it.
    const WeakPtr<Node> back = mayLeave || pages.empty() ? nullptr : pages[0]->getBackButton();
    if (back) back->setVisible(false);
    hammer(frameLimit, static_cast<int>(m_dice()), mayLeave, [&] {
        ++m_hammeredFrames[currentPage()];
        return currentPage() != page && currentPage() != 0;
    });
    if (back) back->setVisible(true);
}

bool Monkey::findWayHome() {
    constexpr int kPatientSeconds = 60;
    HousePlayer child;
    // Counts rounds rather than seconds: a visit to a house within a round takes time of its own.
    for (int second = 0; second < kPatientSeconds && !Director::instance().hasFailed(); ++second, wait(1)) {
        if (!child.isInTown()) {
            touchWayOut();
        } else if (child.enter(1 + roll(GameUtil::kHouseMax)) && child.leave()) {
            return true;
        }
    }
    look("dead-end");
    return false;
}

void Monkey::touchWayOut() {
    for (const char* name : {"close", "button_next", "button_back", "back", "backButton"}) {
        if (tap(name, 0)) return;
    }
    if (isTouchable("teachLayer")) tap(centerOf(find("house1")));
}

}  // namespace hollimo
