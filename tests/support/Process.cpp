/*
 * Runs a shell command as a child process and reads its output through a pipe, a line at a time.
 * The destructor asks the child to end and then waits for it, so a child that ignores the request
 * holds up the test.
 */
#include "tests/support/Process.h"

#include <csignal>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPatienceMilliseconds = 60'000;

}  // namespace

Process::Process(const std::string& command) {
    // With `exec` the command keeps the shell's process id, so the signal from `terminate` reaches
    // it.
    const std::string script = "exec " + command;
    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(127);
    }
    // While the parent held the writing end, the output would never come to its end.
    close(ends[1]);
    m_output = ends[0];
}

Process::~Process() {
    terminate();
    waitForStatus();
    close(m_output);
}

std::string Process::readLine() {
    std::string line;
    pollfd output{m_output, POLLIN, 0};
    for (char letter = 0; poll(&output, 1, kPatienceMilliseconds) == 1 && read(m_output, &letter, 1) == 1;) {
        if (letter != '\n') {
            line += letter;
        } else if (!line.empty()) {
            break;
        }
    }
    return line;
}

bool Process::waitForLine(const std::string& line) {
    std::string others;
    for (std::string next = readLine(); !next.empty(); next = readLine()) {
        if (next == line) return true;
        others += next + '\n';
    }
    std::fputs(others.c_str(), stderr);
    return false;
}

void Process::terminate() const {
    if (m_id > 0) kill(m_id, SIGTERM);
}

int Process::waitForStatus() {
    int status = 0;
    // The id is given up, so a second call returns -1 without waiting.
    if (m_id <= 0 || waitpid(std::exchange(m_id, -1), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
