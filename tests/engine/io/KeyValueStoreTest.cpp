/*
 * Stores are opened on a temporary folder, changed and closed, and a second store then reads what
 * reached the disk. Changes show at once in the store that made them, and go to the file with a
 * flush or when the store is destroyed. A folder admits one open store at a time, so each writer
 * must be gone before the values are read back. The fixture holds the folder and the log for all
 * of this.
 */
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using enum KeyValueStore::OpenResult;

class KeyValueStoreTest : public testing::Test {
protected:
    // Goes through a new store, so the values come from the file and not from the writer's memory.
    // Call it when no other store has the folder open, or the open gives InUse.
    StoredValues readBack() const {
        KeyValueStore store;
        EXPECT_EQ(store.open(folder.path()), Opened);
        return store.getValues();
    }

    // There is no flush here: the destructor of the local store does the saving.
    void save(const std::string& key, int value) const {
        KeyValueStore store;
        ASSERT_EQ(store.open(folder.path()), Opened);
        store.setInt(key, value);
    }

    TemporaryFolder folder;
    LogCapture log;
};

TEST_F(KeyValueStoreTest, WritesAreSeenAtOnceAndOtherTypesGiveTheFallback) {
    KeyValueStore store;
    // This store was never opened, yet it keeps values in memory, and its flush counts as a
    // success.
    store.setInt("count", 3);
    EXPECT_EQ(store.getInt("count", 7), 3);
    EXPECT_EQ(store.getString("count", "none"), "none");
    EXPECT_TRUE(store.getBool("absent", true));
    EXPECT_TRUE(store.flush());
}

TEST_F(KeyValueStoreTest, ACleanEndSavesEveryTypeExactly) {
    // The quote would end a string literal in SQL that was put together from pieces, so this text
    // tests both the key and the value.
    const std::string awkward = "小屋'); DROP TABLE store; --";
    {
        KeyValueStore store;
        ASSERT_EQ(store.open(folder.path()), Opened);
        store.setBool("flag", true);
        store.setInt("number", -9876);
        store.setFloat("place", 0.1F);
        // A whole number set as a float must come back as a float, not as an int.
        store.setFloat("whole", 2);
        store.setString(awkward, awkward);
        store.setString("empty", "");
    }
    EXPECT_EQ(readBack(), (StoredValues{{"flag", true},
                                        {"number", -9876},
                                        {"place", 0.1F},
                                        {"whole", 2.0F},
                                        {awkward, awkward},
                                        {"empty", std::string()}}));
}

TEST_F(KeyValueStoreTest, AKillLeavesTheLastFlush) {
    // EXPECT_EXIT runs this in a child process. SIGKILL can't be caught and no destructor runs, so
    // the second value of "a" and the new "b" are lost, while the flushed 1 stays.
    const auto writeAndDie = [this] {
        KeyValueStore store;
        store.open(folder.path());
        store.setInt("a", 1);
        store.flush();
        store.setInt("a", 2);
        store.setInt("b", 2);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readBack(), (StoredValues{{"a", 1}}));
}

TEST_F(KeyValueStoreTest, AFailedFlushIsLoggedAndTriedAgain) {
    {
        KeyValueStore store;
        ASSERT_EQ(store.open(folder.path()), Opened);
        store.setInt("a", 1);

        // A file size limit of 0 makes writes to files fail. SIGXFSZ has to be ignored first,
        // because its default action would end the process. Just the soft limit is lowered, since
        // an ordinary process can't raise the hard one again.
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool flushed = store.flush();
        setrlimit(RLIMIT_FSIZE, &roomy);

        // The checks wait until the old limit is back, as test output that goes to a file would be
        // held up by it too.
        EXPECT_FALSE(flushed);
        EXPECT_EQ(log.lines.size(), 1U);
        store.setInt("b", 2);
        // This flush must carry "a" from the failed attempt as well as the new "b".
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(readBack(), (StoredValues{{"a", 1}, {"b", 2}}));
}

TEST_F(KeyValueStoreTest, RefusesAFolderThatIsInUseOrUnwritable) {
    save("a", 1);
    KeyValueStore first;
    KeyValueStore second;
    ASSERT_EQ(first.open(folder.path()), Opened);
    EXPECT_EQ(second.open(folder.path()), InUse);
    EXPECT_EQ(first.getInt("a"), 1);
    // A folder can't be made below a plain file, whoever runs the test.
    EXPECT_EQ(second.open(folder.write("file", "") + "/below"), Unwritable);
}

TEST_F(KeyValueStoreTest, EveryDamagedFileIsKeptAndTheStoreStartsFresh) {
    const std::string rubbish(5000, 'x');
    folder.write("progress.db", rubbish);
    // Opening moves the rubbish aside as damaged-1 and begins a new database, into which "a" is
    // saved.
    save("a", 1);
    EXPECT_EQ(readBack(), (StoredValues{{"a", 1}}));

    // The cut leaves the start of a real database without the rest. It must go to damaged-2 and
    // leave the first kept file as it was.
    std::filesystem::resize_file(folder.path("progress.db"), 4096);
    EXPECT_TRUE(readBack().empty());
    EXPECT_EQ(FileUtils::instance().getStringFromFile(folder.path("progress.db.damaged-1")), rubbish);
    EXPECT_EQ(std::filesystem::file_size(folder.path("progress.db.damaged-2")), 4096U);
}

TEST_F(KeyValueStoreTest, ABadRowCostsNoOther) {
    save("good", 1);
    sqlite3* database = nullptr;
    sqlite3_open(folder.path("progress.db").c_str(), &database);
    // The rows fail in four ways: text in an int, 1 << 40 that doesn't fit 32 bits, a missing
    // value and an unknown type. The table exists because save came first.
    EXPECT_EQ(sqlite3_exec(database,
                           "INSERT INTO store VALUES ('a', 'int', 'many'), ('b', 'int', 1 << 40), "
                           "('c', 'float', NULL), ('d', 'colour', 3)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
    EXPECT_EQ(readBack(), (StoredValues{{"good", 1}}));
}

}  // namespace
}  // namespace engine
