// The tests' own main. The engine, its GL objects and the game's singletons live as long as their process, and the
// director's clean exit is final, so every test needs a fresh process. CTest starts one for each test; asked for
// more than one test at a time, as by hand with a filter, this program does the same: it lists them and runs each
// in a process of its own, one after another.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Set in each process that runs one test of the list.
constexpr const char* kAloneVariable = "HOLLIMO_ONE_TEST";

/// Runs this program again with these arguments, its output into `output` or else onto ours. Gives the exit code, or
/// 128 plus the signal that killed it.
int runAgain(std::vector<std::string> arguments, std::string* output = nullptr) {
    std::fflush(nullptr);
    int pipe[2] = {-1, -1};
    if (output && ::pipe(pipe) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        if (output) dup2(pipe[1], STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        setenv(kAloneVariable, "1", 1);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (output) {
        close(pipe[1]);
        char buffer[4096];
        for (ssize_t count; (count = read(pipe[0], buffer, sizeof buffer)) > 0;) output->append(buffer, count);
        close(pipe[0]);
    }
    int status = 1;
    if (child < 0 || waitpid(child, &status, 0) != child) return 1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

/// The full names of the tests that the arguments select, read from the program's own listing.
std::vector<std::string> listTests(std::vector<std::string> arguments) {
    arguments.emplace_back("--gtest_list_tests");
    std::string listing;
    if (runAgain(arguments, &listing) != 0) return {};
    std::vector<std::string> names;
    std::string suite;
    for (size_t start = 0, end; start < listing.size(); start = end + 1) {
        end = std::min(listing.find('\n', start), listing.size());
        const std::string line = listing.substr(start, end - start);
        // A suite's line is "Suite.", a test's "  Name", and either may end in a comment on its parameter.
        if (line.starts_with("  ")) {
            names.push_back(suite + line.substr(2, line.find(' ', 2) - 2));
        } else if (!line.empty()) {
            suite = line.substr(0, line.find(' '));
        }
    }
    return names;
}

int runEachAlone(const std::vector<std::string>& arguments, const std::vector<std::string>& names) {
    // Each process numbers its screenshots from 1, so each test gets a folder of its own for them.
    const char* shots = std::getenv("HOLLIMO_SHOTS");
    const std::string shotsFolder = shots ? shots : "";
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!shotsFolder.empty()) {
            std::string folder = name;
            std::replace(folder.begin(), folder.end(), '/', '-');
            setenv("HOLLIMO_SHOTS", (shotsFolder + "/" + folder).c_str(), 1);
        }
        std::vector<std::string> alone = arguments;
        alone.push_back("--gtest_filter=" + name);
        const int code = runAgain(alone);
        if (code > 128) {
            failed.push_back(name + " (killed by signal " + std::to_string(code - 128) + ")");
        } else if (code != 0) {
            failed.push_back(name);
        }
    }
    std::printf("\n[==========] %zu tests, each in a process of its own\n", names.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
    return failed.empty() ? 0 : 1;
}

bool asksForHelp(const std::vector<std::string>& arguments) {
    return std::ranges::any_of(arguments, [](const std::string& argument) {
        return argument == "--help" || argument == "-h" || argument == "-?" || argument == "/?" ||
               argument.starts_with("--gtest_help");
    });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(kAloneVariable) || GTEST_FLAG_GET(list_tests) || asksForHelp(arguments)) return RUN_ALL_TESTS();
    const std::vector<std::string> names = listTests(arguments);
    if (names.size() <= 1) return RUN_ALL_TESTS();
    return runEachAlone(arguments, names);
}
