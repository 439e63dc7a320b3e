/*
 * Launches the game through the headless driver, steers it to a page, and can play a prologue in a
 * forked process.
 */
#include "tests/support/PlayThrough.h"

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Missing.h"

using namespace engine;

PlayThrough::~PlayThrough() {
    EXPECT_THAT(getMissing(), testing::IsEmpty());
}

void PlayThrough::start(Size screen, int seed) {
    if (const char* text = std::getenv("HOLLIMO_SIZE")) std::sscanf(text, "%f%*c%f", &screen.width, &screen.height);
    if (const char* text = std::getenv("HOLLIMO_SEED")) seed = std::atoi(text);
    m_started = true;
    sitAt(driver);
    ASSERT_TRUE(driver.start({.dataFolder = data.path(), .assetsFolder = assetsFolder, .size = screen, .seed = seed}))
        << driver.getError();
}

bool PlayThrough::openPage(int page, int performer) {
    if (!m_started) start();
    if (HasFatalFailure() || !driver.gotoPage(page, performer)) return false;
    // Page 0 comes first, since a page that was already showing would otherwise count as arrived
    // at once.
    return waitForPage(0) && waitForPage(page);
}

bool PlayThrough::onAnEarlierDay(const std::function<void()>& play) {
    // The child inherits unflushed text and would print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        play();
        std::fflush(nullptr);
        // `_exit` skips the destructors and exit handlers inherited from the parent.
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 1;
    return waitpid(child, &status, 0) == child && status == 0;
}
