/*
 * Turns the single players into two steps that tests can share: winning the game on the screen,
 * and a whole round from town to town. winGame picks the player by page number and then waits for
 * the button that follows the verdict, without tapping it. earnGift does the tapping, and brings
 * the child home to the gift.
 */
#include "tests/play/players/Players.h"

#include "tests/play/players/HousePlayer.h"
#include "tests/play/players/MagicShowPlayer.h"
#include "tests/play/players/MatchThreePlayer.h"
#include "tests/play/players/PhotoShowPlayer.h"
#include "tests/play/players/PosterPlayer.h"
#include "tests/play/players/RacePlayer.h"
#include "tests/play/players/SalonPlayer.h"

namespace hollimo {
namespace {

void playToTheEnd(GameNumber game) {
    // Each player is a temporary, gone with whatever it holds before winGame waits for the
    // verdict.
    switch (game) {
        case GameNumber::HairSalon: return SalonPlayer().playToTheEnd();
        case GameNumber::ScooterRace: return RacePlayer().playToTheEnd();
        case GameNumber::PhotoShow: return PhotoShowPlayer().playToTheEnd();
        case GameNumber::PosterStudio: return PosterPlayer().playToTheEnd();
        case GameNumber::MagicShow: return MagicShowPlayer().playToTheEnd();
        case GameNumber::MatchThree: return MatchThreePlayer().playToTheEnd();
        default: FAIL() << "page " << toInt(game) << " is no mini-game";
    }
}

}  // namespace

void winGame(GameNumber game) {
    ASSERT_EQ(Player::currentPage(), toInt(game));
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(game));
    Player child;
    ASSERT_TRUE(child.waitUntil([&] { return child.isTouchable("button_next"); }, 60));
}

void earnGift(int house, GameNumber game) {
    HousePlayer child;
    ASSERT_TRUE(child.enter(house));
    ASSERT_TRUE(child.acceptInvitation(game));
    // Gives up the hold on the room of the page just left; enter sets it anew after the game.
    child.room = nullptr;
    ASSERT_NO_FATAL_FAILURE(winGame(game));
    ASSERT_TRUE(child.tap("button_next"));

    ASSERT_TRUE(child.waitForPage(toInt(GameNumber::Houses)));
    ASSERT_TRUE(child.waitUntil([] { return Player::hears("car_run"); }));
    ASSERT_TRUE(child.waitFor("house" + std::to_string(house) + "/giftBox"));
    child.look("delivered");
    // collectStars searches the room that this call has set.
    ASSERT_TRUE(child.enter(house));
    child.look("unwrapped");
    ASSERT_TRUE(child.collectStars());
    ASSERT_TRUE(child.leave());
}

}  // namespace hollimo
