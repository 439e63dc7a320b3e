/*
 * Runs the desktop programs as separate processes on a virtual X display, works their windows with
 * xdotool and judges them by printed lines, exit status and pixels. Desktop prepares a small
 * resource pack and the environment that the child processes inherit. A program that is to open a
 * window needs startDisplay first; without it DISPLAY is unset and the program has to refuse. The
 * programs run in their own time, so a test waits with waitForLine or comesToShow before it looks
 * at pixelAt directly.
 */
#include <chrono>
#include <optional>
#include <thread>

#include <arpa/inet.h>

#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "tests/support/Matchers.h"
#include "tests/support/Process.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace testing;

namespace {

/// Runs tests/programs/DesktopProbe.cpp, with a resource pack whose title picture is green.
class Desktop : public Test {
protected:
    Desktop() {
        files.write("pack/configXml/MessageTemplate.xml", "<XML_TABLE/>");
        FileUtils::createDirectory(files.path("pack/host"));
        makeRef<Image>(16, 9, Color4B{0, 255, 0, 255})->saveToFile(files.path("pack/host/title.png"));
        // The variables of the machine's own desktop are removed, so that no window opens there
        // and a start without startDisplay finds no display.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
        // Saved data goes below the test's own folder, where a second start in the same test finds
        // it again.
        setenv("XDG_DATA_HOME", files.path("home").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    /// A screen of 800 x 800 with no window manager.
    void startDisplay(const std::string& options = {}) {
        // With -displayfd Xvfb chooses a free number and prints it when it is ready, so readLine
        // also waits for the display. -noreset keeps the server as it is when its last client has
        // gone, and -fbdir puts the screen into the folder that pixelAt reads.
        m_display.emplace("Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x800x24 -fbdir " + files.path() + " " +
                          options + " 2>/dev/null");
        setenv("DISPLAY", (":" + m_display->readLine()).c_str(), 1);
    }

    Process start(const std::string& options = "--size 800x800", const std::string& pack = "pack") {
        return Process(HOLLIMO_DESKTOP_PROBE " --assets " + files.path(pack) + " " + options);
    }

    static void xdotool(const std::string& commands) { EXPECT_EQ(Process("xdotool " + commands).waitForStatus(), 0); }
    // --sync waits until a window of that name exists, so the commands don't run ahead of the
    // program.
    static void onWindow(const std::string& commands) { xdotool("search --sync --name '^Probe$' " + commands); }

    /// From the top left of the screen, which the display keeps in an X window dump.
    Color4B pixelAt(std::size_t x, std::size_t y) const {
        const Data dump = FileUtils::instance().getFileData(files.path("Xvfb_screen0"));
        const auto* header = reinterpret_cast<const std::uint32_t*>(dump.data());
        // The header's numbers are big-endian: first its size, at 12 the bytes of a row, at 19 the
        // number of colour entries, which take 12 bytes each before the pixels. A pixel has 4
        // bytes, blue first. With rows of 3200 bytes, (400, 110) lies 110 * 3200 + 400 * 4 =
        // 353600 bytes into them.
        const std::size_t pixels = ntohl(header[0]) + std::size_t{12} * ntohl(header[19]);
        const std::size_t pixel = pixels + y * ntohl(header[12]) + x * 4;
        return {dump.at(pixel + 2), dump.at(pixel + 1), dump.at(pixel), 255};
    }

    bool comesToShow(std::size_t x, std::size_t y, const Matcher<Color4B>& color) const {
        // 1500 tries with 20 ms between them allow at least 30 s, but a match ends the wait at
        // once.
        for (int attempt = 0; attempt < 1500; ++attempt) {
            if (color.Matches(pixelAt(x, y))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    static void expectRefusal(Process&& program, const std::string& reason) {
        ASSERT_THAT(program.readLine(), HasSubstr(reason));
        EXPECT_EQ(program.readLine(), "") << "one sentence only";
        EXPECT_EQ(program.waitForStatus(), 1);
    }

    // Declared before m_display and so destroyed after it, since the display keeps its screen file
    // in this folder.
    TemporaryFolder files;

private:
    std::optional<Process> m_display;
};

// In a square window the view is 800 x 600 between two bars, and the button covers (336, 544) to (414, 622).
TEST_F(Desktop, ARealClickReachesANodeAndEscapeEndsTheGameWithItsProgressSaved) {
    startDisplay();
    Process game = start();
    ASSERT_TRUE(game.waitForLine("ready after 0 clicks"));
    EXPECT_TRUE(comesToShow(400, 110, IsColor(0, 255, 0))) << "the title picture";
    EXPECT_THAT(pixelAt(400, 90), IsColor(0, 0, 0));

    onWindow("windowfocus --sync");
    // The first click is left of the button, the second above it, and the third is made with the
    // right mouse button. Only the last counts, as the saved number 1 shows after the restart.
    xdotool("mousemove 330 550 click 1 mousemove 342 538 click 1 mousemove 342 550 click 3 click 1");
    EXPECT_TRUE(game.waitForLine("click"));
    EXPECT_TRUE(comesToShow(200, 648, Field(&Color4B::r, Gt(0)))) << "the notice";
    EXPECT_TRUE(comesToShow(400, 110, IsColor(0, 0, 255))) << "the title has gone";
    EXPECT_THAT(pixelAt(342, 550), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt(400, 710), IsColor(0, 0, 0));
    EXPECT_TRUE(comesToShow(200, 648, IsColor(0, 0, 255))) << "the notice has gone";

    xdotool("key Escape");
    EXPECT_EQ(game.waitForStatus(), 0);
    EXPECT_TRUE(start().waitForLine("ready after 1 clicks"));
}

TEST_F(Desktop, TheRealGameLeadsFromItsTitleIntoAHouse) {
    const auto isCurtain = AllOf(Field(&Color4B::r, Gt(200)), Field(&Color4B::g, Lt(100)));
    const auto isDimmedSky = AllOf(Field(&Color4B::r, Lt(70)), Field(&Color4B::b, AllOf(Gt(80), Lt(120))));
    const Matcher<Color4B> isBackButton = IsColor(255, 159, 61);
    startDisplay();
    // What SDL unloads as it quits looks leaked; the play-throughs check the game itself for leaks.
    Process game("env ASAN_OPTIONS=detect_leaks=0 " HOLLIMO_DESKTOP_GAME " --size 800x800");
    ASSERT_TRUE(comesToShow(400, 104, isCurtain)) << "the title";
    ASSERT_TRUE(comesToShow(620, 102, isDimmedSky)) << "the hint";

    // The first house takes no click until the spot has closed on it.
    for (int click = 0; click < 100 && !isBackButton.Matches(pixelAt(50, 132)); ++click)
        xdotool("mousemove 400 500 click 1 sleep 0.3");
    EXPECT_THAT(pixelAt(50, 132), isBackButton);
    game.terminate();
    // Being told to terminate is a normal end for the game, hence status 0.
    EXPECT_EQ(game.waitForStatus(), 0);
}

TEST_F(Desktop, AResizedWindowKeepsItsShapeAndAHiddenOneIsInTheBackground) {
    startDisplay();
    Process game = start();
    ASSERT_TRUE(game.waitForLine("ready after 0 clicks"));

    // At 800 x 300 the view shrinks to 400 x 300 between side bars of 200. The button is half as
    // big, from 336 / 2 + 200 = 368 to 414 / 2 + 200 = 407, so a click at 388 hits its middle.
    onWindow("windowsize --sync 800 300");
    EXPECT_TRUE(comesToShow(210, 10, IsColor(0, 255, 0)));
    EXPECT_THAT(pixelAt(190, 150), IsColor(0, 0, 0));
    xdotool("mousemove 388 241 click 1");
    EXPECT_TRUE(game.waitForLine("click"));

    onWindow("windowunmap --sync");
    EXPECT_TRUE(game.waitForLine("background"));
    onWindow("windowmap --sync");
    EXPECT_TRUE(game.waitForLine("foreground"));

    // The first game is still running with the same data folder, so a second one has to give up.
    expectRefusal(start(), "Another copy");
    game.terminate();
    EXPECT_EQ(game.waitForStatus(), 0);
}

TEST_F(Desktop, WhatKeepsTheGameFromStartingIsToldInOneSentence) {
    // No display is running yet, so a wrong option or folder has to be reported before the lack of
    // a display.
    for (const char* size : {"big", "800", "800x", "0x600", "800x600x2", "99999999999x600"}) {
        expectRefusal(start(std::string("--size ") + size), "--size");
    }
    expectRefusal(start("--colour"), "--colour");
    expectRefusal(start("", "nowhere"), "no resource pack");
    // No folder can be made below a plain file.
    expectRefusal(start("--data " + files.write("a-file", "") + "/below"), "can't be written");
    expectRefusal(start(), "no display");
    // DISPLAY is set now, but no server answers at this number.
    setenv("DISPLAY", ":59999", 1);
    expectRefusal(start(), "no display");

    // This display can open a window but offers nothing to draw with: GLX is switched off, and the
    // list of EGL drivers names a file that doesn't exist.
    startDisplay("-extension GLX");
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere.json", 1);
    expectRefusal(start(), "OpenGL ES 2.0");

    Process help = start("--help");
    EXPECT_THAT(help.readLine(), HasSubstr("Hollimo"));
    EXPECT_EQ(help.waitForStatus(), 0);
}

}  // namespace
