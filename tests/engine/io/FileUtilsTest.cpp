/*
 * Reads and writes real files in a temporary folder that serves as the resource root. The first
 * tests check how a name is looked up and when a file is reported missing. The others disturb a
 * write by a size limit, by killing the writer or by reading at the same time, and expect a path
 * to hold either the old content or the new, whole.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

using namespace engine;
using namespace testing;

namespace {

class FileUtilsTest : public Test {
protected:
    // The members below are made before this body runs, so the folder already exists.
    FileUtilsTest() { files.setResourceRoot(root.path()); }

    TemporaryFolder root;
    FileUtils& files = FileUtils::instance();
};

TEST_F(FileUtilsTest, SearchPathsComeInTheirOrderAndBeforeTheRoot) {
    root.write("a.txt", "root");
    root.write("b.txt", "root");
    root.write("en/a.txt", "en");
    const std::string chinese = root.write("zh-cn/a.txt", "zh");

    files.addSearchPath("en");
    EXPECT_EQ(files.getStringFromFile("a.txt"), "en");
    // The flag puts this path ahead of "en", though it is added later.
    files.addSearchPath("zh-cn/", true);
    EXPECT_EQ(files.fullPathForFilename("a.txt"), chinese);
    // Neither language folder has this file, so the search falls through to the root.
    EXPECT_EQ(files.getStringFromFile("b.txt"), "root");
    // A full path bypasses the search, which would have found the Chinese file.
    EXPECT_EQ(files.getStringFromFile(root.path("a.txt")), "root");
    EXPECT_FALSE(files.isFileExist("en")) << "a folder is no file";
    EXPECT_FALSE(files.isFileExist(""));
}

TEST_F(FileUtilsTest, OnlyReadingAMissingFileIsReported) {
    LogCapture log;
    // Asking whether a file exists is a normal question, so only the read below may be noted and
    // logged.
    EXPECT_FALSE(files.isFileExist("asked.png"));
    EXPECT_THAT(files.getDataFromFile("read.png"), IsEmpty());

    EXPECT_THAT(getMissing(), ElementsAre("read.png"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("read.png")));
}

TEST_F(FileUtilsTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const std::string path = root.write("poster.png", "old");
    // By default this signal ends a process that writes past its size limit. When it is ignored,
    // the write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit fullDisk{};
    getrlimit(RLIMIT_FSIZE, &fullDisk);
    const rlimit before = fullDisk;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    fullDisk.rlim_cur = 10;
    LogCapture log;

    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = FileUtils::writeDataToFile(Data(100, 'x'), path);
    // The limit holds for the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.getStringFromFile(path), "old");
    EXPECT_THAT(FileUtils::listFiles(root.path()), ElementsAre("poster.png"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("poster.png")));
}

TEST_F(FileUtilsTest, AWriterKilledHalfwayLeavesNothingThatLastsOrIsListed) {
    const std::string path = root.write("poster.png", "old");
    // The second writer starts in the folder in which the first one was killed.
    for (int kill = 0; kill < 2; ++kill) {
        const pid_t writer = fork();
        if (writer == 0) {
            // Past this size the kernel kills the writer in the middle of its write.
            const rlimit tiny{10, 10};
            // The child inherits the parent's signal settings, and an ignored signal would not
            // kill it.
            std::signal(SIGXFSZ, SIG_DFL);
            setrlimit(RLIMIT_FSIZE, &tiny);
            FileUtils::writeDataToFile(Data(100, 'x'), path);
            // Reached only if the write wasn't cut off, which the parent then notices. _exit skips
            // the clean-up that belongs to the parent, such as that of the temporary folder.
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    }
    EXPECT_EQ(files.getStringFromFile(path), "old");
    EXPECT_THAT(FileUtils::listFiles(root.path()), ElementsAre("poster.png"));

    EXPECT_TRUE(FileUtils::writeDataToFile(Data(3, 'y'), root.path("house.png")));
    std::vector<std::string> left;
    // Looks at the folder itself and not through listFiles, so that a leftover which listFiles
    // would hide shows up. After a successful write there must be none.
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) left.push_back(entry.path().filename());
    EXPECT_THAT(left, UnorderedElementsAre("poster.png", "house.png"));
}

TEST_F(FileUtilsTest, AReaderOnAnotherThreadSeesOnlyWholeFiles) {
    const std::string path = root.write("house.png", std::string(50'000, 'a'));
    // The jthread's destructor asks the reader to stop and waits for it, so it ends before the
    // folder is removed.
    std::jthread reader([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const Data data = files.getDataFromFile("house.png");
            ASSERT_EQ(data.size(), 50'000U);
            // Each version consists of one letter, so a mixture of two would differ between its
            // ends.
            ASSERT_EQ(data.front(), data.back());
        }
    });
    for (char fill = 'b'; fill < 'k'; ++fill) {
        // Changes the search paths while the reader is using them. No such folder exists, so the
        // file is still found in the root.
        files.addSearchPath({fill}, true);
        EXPECT_TRUE(FileUtils::writeDataToFile(Data(50'000, fill), path));
    }
}

}  // namespace
