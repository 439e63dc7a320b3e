/*
 * Starts the real game, plays it by touches and reports how its pages hold their budgets.
 * measurePage() launches, furnishes the houses if they are the page, travels there, and plays the
 * page with a FrameLog as its frame runner. measureRoundTrips() goes back and forth between pages
 * and compares the memory of an early lap with that of the last. Steps that can fail return false
 * or nothing, and the two public methods turn that into a reported failure.
 */
#include "tools/bench/Tour.h"

#include "engine/core/Text.h"
#include "game/data/GameUtil.h"
#include "game/data/progress/DataManager.h"
#include "game/home/page/MainTeachManager.h"
#include "game/shell/role/Role.h"
#include "tests/play/players/Players.h"
#include "tools/bench/FrameLog.h"
#include "tools/bench/Report.h"

using namespace hollimo;

namespace host {
namespace {

constexpr double kMostMegabytes = 300;
constexpr Vec2 kPropPlaces[] = {{560, 250}, {790, 250},  {1050, 280}, {270, 470},  {960, 480}, {520, 560},
                                {760, 520}, {1230, 260}, {120, 250},  {1180, 500}, {380, 640}};

void sendGift(int house, DScrollUtil::ItemType type, int index) {
    GiftData::getInstance()->addGift(house, index, DataManager::scrollItemTypeToNumber(type), 3, 1);
}

// Each member pointer names one setter of Role, and all four are called with the same arguments.
// The performer is not added to a scene here; it is made for the sake of these calls.
void dressUp(int house) {
    Role* performer = create<Role>(house, true);
    for (const auto wear : {&Role::setHat, &Role::setCoat, &Role::setPants, &Role::setShoes})
        (performer->*wear)(1, false);
}

}  // namespace

void Tour::measurePage(GameNumber page, const FrameLogSettings& frames) {
    // The houses are furnished before the journey is timed, so the work of setting them out is not
    // part of the loading time.
    if (!launch() || (page == GameNumber::Houses && !furnishHouses())) return reportFailure("the game did not start");
    const std::optional<Duration> loading = travelTo(page);
    if (!loading) return reportFailure("the page did not come");

    // The log makes a texture and a program for its raw frames, which needs a GL context, so it is
    // created after the launch.
    FrameLog log(frames);
    // The runner is in place only while the page is played. It refers to the local log, so it has
    // to be taken off before this method returns.
    setFrameRunner([&] { log.runFrame(); });
    play(page);
    setFrameRunner({});

    // A failed ASSERT_TRUE merely returns from the method it stands in, so the failure has to be
    // asked for here. The steps logged up to then are still reported.
    if (testing::Test::HasFatalFailure()) reportFailure("the page was not played to its end");
    log.report();
    reportBudget(
        "preloading and building, ms", loading->real, 500,
        format("%.0f of processor time, %.0f of it on the engine's thread", loading->processor, loading->thread));
    // This is the highest point in the whole life of the process, with launching and furnishing
    // included. A second tour in the same process would inherit it.
    reportBudget("peak resident memory, MB", getPeakResidentMegabytes(), kMostMegabytes);
}

void Tour::measureRoundTrips() {
    constexpr int kTrips = 30;
    constexpr int kLap = toInt(GameNumber::Dress);
    if (!launch() || !furnishHouses()) return reportFailure("the game did not start");

    // The GL driver lets go of old textures only while it paints.
    setFrameRunner([frame = 0]() mutable { HeadlessView::runFrame(++frame % 10 == 0); });
    std::vector<double> megabytes;
    for (int trip = 0; trip < kTrips; ++trip) {
        // Trip 0 goes to page 1, and trip kLap comes to page 1 again. Each trip ends at the
        // houses, so the memory is read in the same place every time.
        for (const GameNumber page : {GameNumber{1 + trip % kLap}, GameNumber::Houses}) {
            if (!travelTo(page)) return reportFailure("a page did not come");
            wait(1);
        }
        megabytes.push_back(getResidentMegabytes());
    }

    // In the first lap the driver still compiles its shaders.
    const double early = findPercentile({megabytes.begin() + kLap, megabytes.begin() + 2 * kLap}, 50);
    const double late = findPercentile({megabytes.end() - kLap, megabytes.end()}, 50);
    reportBudget("peak resident memory, MB", getPeakResidentMegabytes(), kMostMegabytes);
    reportBudget("growth over 30 round trips, MB", late - early, 5,
                 format("%.0f MB in the second lap of the pages, %.0f in the last", early, late));
}

// Getting there

bool Tour::launch() {
    sitAt(m_driver);
    if (!m_driver.start({.dataFolder = m_data.path(), .size = kBenchScreen})) return false;
    MainTeachManager::setIsTeach(true);
    return waitForTown();
}

bool Tour::furnishHouses() {
    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        if (!furnish(house)) return false;
        dressUp(house);
    }
    room = nullptr;
    return true;
}

bool Tour::furnish(int house) {
    constexpr int kCommonProps = 10;
    // Places 0 to 9 take props 1 to 10, which all houses share. Place 10 takes the house's own: in
    // house 3 it is prop 13.
    const auto propAt = [house](int place) { return place < kCommonProps ? place + 1 : kCommonProps + house; };
    // Sends a gift and opens it at once. All of this happens before the house is entered, where
    // the things are then pulled out.
    const auto own = [house](ItemType type, int index) {
        sendGift(house, type, index);
        DataManager::openOneHouseGift(house);
    };
    own(ItemType::Paper, 1);
    for (int place = 0; place < std::ssize(kPropPlaces); ++place) own(ItemType::Prop, propAt(place));

    if (!enter(house) || !pullOut(ItemType::Paper, 1, kBenchScreen.center())) return false;
    for (int place = 0; place < std::ssize(kPropPlaces); ++place) {
        if (!pullOut(ItemType::Prop, propAt(place), kPropPlaces[place])) return false;
    }
    if (!leave()) return false;
    // This gift is sent but not opened, unlike those above, so the house still has one waiting.
    sendGift(house, ItemType::Paper, 2);
    return true;
}

std::optional<Duration> Tour::travelTo(GameNumber page) {
    bool arrived = false;
    // The timed work ends when the page is there. Page 0 has to come first, and a step that fails
    // skips the rest and gives an empty result instead of a time.
    const Duration loading =
        measure([&] { arrived = m_driver.gotoPage(toInt(page), 1) && waitForPage(0) && waitForPage(toInt(page)); });
    return arrived ? std::optional(loading) : std::nullopt;
}

// Playing

void Tour::play(GameNumber page) {
    if (page == GameNumber::Houses) return visitHouses();
    if (page == GameNumber::Dress) return tryOnClothes();
    // Pages with no game to win are just left running for the wait below.
    if (GameUtil::isUsefulGameNumber(toInt(page))) winGame(page);
    wait(4);
}

void Tour::visitHouses() {
    wait(10);
    for (int house = GameUtil::kHouseMin; house <= GameUtil::kHouseMax; ++house) {
        ASSERT_TRUE(enter(house) && collectStars());
        wait(2);
        ASSERT_TRUE(leave());
    }
    room = nullptr;
}

void Tour::tryOnClothes() {
    for (const char* icon : {"UILayer/01/icon", "UILayer/02/icon", "UILayer/03/icon", "UILayer/04/icon"}) {
        ASSERT_TRUE(tap(icon));
        wait(2);
    }
}

}  // namespace host
