/*
 * Feeds hand-made SDL events to DesktopInput and notes the touches that reach a listener. Each
 * note holds the phase, the touch id and the position in the world, so a whole gesture is compared
 * as one list. SDL runs with its dummy driver, and the window's size is passed along with each
 * event, so no real window is needed.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/View.h"
#include "host/desktop/DesktopInput.h"

using namespace engine;
using namespace testing;

namespace {

/// A window of 500 x 300 points on a dense screen: a world of 400 x 300 between two bars of 50.
class DesktopInputTest : public Test {
protected:
    DesktopInputTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The frame has two pixels to a point, and the 4:3 view takes 800 of its 1000 pixels. A
        // mouse at x = 60 is therefore at 60 - 50 = 10 in the world.
        View::instance().setFrameSize({1000, 600});
        View::instance().setAspectRange(4.F / 3, 4.F / 3);
        View::instance().setDesignSize({400, 300});

        const auto noteAs = [this](const char* phase) {
            return [this, phase](const Touch& touch) {
                // The 0.1 keeps a value such as 269.99 from being cut down to 269.
                heard.push_back(format("%s %d %d,%d", phase, touch.id, static_cast<int>(touch.location.x + 0.1F),
                                       static_cast<int>(touch.location.y + 0.1F)));
                return true;
            };
        };
        auto* listener = create<TouchListener>();
        listener->onBegan = noteAs("down");
        listener->onMoved = noteAs("move");
        listener->onEnded = noteAs("up");
        listener->onCancelled = noteAs("cancel");
        EventDispatcher::instance().addListenerWithPriority(listener, 1);
    }
    ~DesktopInputTest() override { SDL_Quit(); }

    void send(const SDL_Event& event) { input.handle(event, {500, 300}); }

    void button(SDL_EventType type, int x = 0, int y = 0) {
        // The values follow the order of SDL's own fields, as in the events below: after the
        // button come state, clicks and padding, then the position.
        send({.button = {type, 0, 0, 0, SDL_BUTTON_LEFT, 0, 1, 0, x, y}});
    }
    void moveMouse(int x, int y) { send({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}); }
    void holdCtrl(bool held) {
        const Uint16 modifiers = held ? KMOD_LCTRL : KMOD_NONE;
        send({.key = {
                  held ? SDL_KEYDOWN : SDL_KEYUP, 0, 0, 0, 0, 0, 0, {SDL_SCANCODE_LCTRL, SDLK_LCTRL, modifiers, 0}}});
    }
    void finger(SDL_EventType type, SDL_FingerID id, float across, float down) {
        // A finger's position is a share of the window, from its top left: 0.2 across is 0.2 * 500
        // - 50 = 50 in the world.
        send({.tfinger = {type, 0, 1, id, across, down, 0, 0, 1, 0}});
    }

    host::DesktopInput input;
    std::vector<std::string> heard;
};

TEST_F(DesktopInputTest, TheMouseIsAFingerThatStaysOnThePicture) {
    moveMouse(100, 100);
    // A press on a bar doesn't count, so its release must stay silent too.
    button(SDL_MOUSEBUTTONDOWN, 20, 100);
    button(SDL_MOUSEBUTTONUP);
    EXPECT_THAT(heard, IsEmpty()) << "hovering, and a click on a bar";

    button(SDL_MOUSEBUTTONDOWN, 60, 279);
    // Outside the picture the finger stops at the edge, 400, instead of going on to 850.
    moveMouse(900, 279);
    moveMouse(250, 99);
    // This event carries (0, 0), yet the finger goes up where it was last moved to.
    button(SDL_MOUSEBUTTONUP);
    EXPECT_THAT(heard, ElementsAre("down 0 10,20", "move 0 400,20", "move 0 200,200", "up 0 200,200"));
}

TEST_F(DesktopInputTest, WithCtrlTheFirstFingerRestsAndASecondMoves) {
    holdCtrl(true);
    // The second finger starts 120 to the right of the first, at (220, 100), and follows the
    // mouse's way of (30, 20) to (250, 120). Once Ctrl is let go, the first moves on from where it
    // rested: 5 further gives 105, not the mouse's own 135.
    button(SDL_MOUSEBUTTONDOWN, 150, 199);
    moveMouse(180, 179);
    holdCtrl(false);
    moveMouse(185, 179);
    holdCtrl(true);
    button(SDL_MOUSEBUTTONUP);
    EXPECT_THAT(heard, ElementsAre("down 0 100,100", "down 1 220,100", "move 1 250,120", "up 1 250,120",
                                   "move 0 105,100", "down 1 225,100", "up 1 225,100", "up 0 105,100"));
}

TEST_F(DesktopInputTest, FingersOfATouchScreenKeepTheirIdsAndCanBeCancelled) {
    // This id doesn't fit into 32 bits. Fingers of the screen are numbered from 2 here, apart from
    // the 0 and 1 that the mouse uses.
    finger(SDL_FINGERDOWN, 5'000'000'000, 0.2F, 0.5F);
    finger(SDL_FINGERDOWN, 77, 0.8F, 0.5F);
    finger(SDL_FINGERUP, 5'000'000'000, 0.2F, 0.5F);
    finger(SDL_FINGERMOTION, 77, 0.8F, 0.1F);
    // Just the finger that is still down gets cancelled, and its later release is no longer heard.
    input.cancelFingers();
    finger(SDL_FINGERUP, 77, 0.8F, 0.1F);
    EXPECT_THAT(heard,
                ElementsAre("down 2 50,150", "down 3 350,150", "up 2 50,150", "move 3 350,270", "cancel 3 350,270"));
}

}  // namespace
