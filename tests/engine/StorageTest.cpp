/*
 * Runs the store and the preferences on real SQLite files in the test's data folder and checks
 * what is left after kills, full disks, folders without write permission and files that are
 * damaged or not the game's. Whatever would spoil the test's own process, such as a file size
 * limit, a change of user or a sudden exit, happens in a forked child that reports through its
 * exit status. What was saved is judged by opening the folder again, after the earlier store has
 * been closed or its process has ended.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Store.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Storage : testing::RunTest {
    /// Starts a process that runs `work` and exits with 0 if all its expectations held.
    static pid_t Fork(const std::function<void()>& work) {
        // The child gets a copy of the test's state, failures included, so a check that failed
        // before the fork makes the child report failure as well.
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        // Leaves without running destructors or exit handlers, so the child does not tear down the
        // fixture that the parent is still using.
        _exit(HasFailure());
    }

    static void InAnotherProcess(const std::function<void()>& work) {
        // Stays -1, and so fails the check, if waitpid itself fails. A child ended by a signal
        // gives a nonzero status too.
        int status = -1;
        waitpid(Fork(work), &status, 0);
        EXPECT_EQ(status, 0);
    }

    static void LimitFileSize(rlim_t bytes) {
        // Only the soft limit is lowered. The hard one stays unlimited, so the same process can
        // lift the limit again.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // A missing key reads as 0, so the tests store other numbers. A value of another type makes
    // std::get throw.
    static int64_t Number(const Store& store, const std::string& key) {
        const Store::Value* value = store.Find(key);
        return value ? std::get<int64_t>(*value) : 0;
    }

    static std::string Content(const fs::path& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Writes a file as another program might.
    static void MakeWith(const fs::path& file, const char* sql) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        // Closing the last connection brings a write-ahead log back into the main file, so that a
        // test reading the file afterwards sees all of it.
        sqlite3_close(database);
    }

    /// The one trouble that the store has to tell of.
    static Prefs::Trouble OnlyTrouble(Store& store) {
        std::optional<Prefs::Trouble> trouble = store.TakeTrouble();
        EXPECT_TRUE(trouble);
        // Taking the trouble must also clear it, and no second one may be waiting behind it.
        EXPECT_FALSE(store.TakeTrouble());
        return trouble.value_or(Prefs::Trouble{});
    }

    void StoreMoney(int64_t money) {
        Store store(dataDir);
        store.Set("Money", money);
        // Makes the file several pages long, so that the damage test can reach 3 * 4096 bytes into
        // it.
        store.Set("Long", std::string(20'000, 'x'));
        ASSERT_TRUE(store.Commit());
    }
};

TEST_F(Storage, AFrameIsCommittedAtItsEndAndQuittingCommitsTheRest) {
    InAnotherProcess([&] {
        Engine run(DefaultOptions());
        Prefs::SetInt("Money", 5);
        Prefs::Save();
        // Set after the Save and still expected back, as the frame's end commits it. The length is
        // given because the text holds a zero byte, at which a plain literal would end.
        Prefs::SetString("Name", std::string("a\0'b", 4));
        run.Frame();
        Prefs::SetInt("Money", 6);
        Prefs::Save();
        // Ends the process with neither another frame nor the engine's destructor, so the 6 is
        // lost despite its Save and 5 is read back.
        _exit(0);
    });
    std::optional<Engine> run(DefaultOptions());
    EXPECT_EQ(Prefs::GetInt("Money"), 5);
    EXPECT_EQ(Prefs::GetString("Name"), std::string("a\0'b", 4));
    // A key that holds text gives the default when asked for a number.
    EXPECT_EQ(Prefs::GetInt("Name", -1), -1);
    Prefs::DeleteKey("Name");
    Prefs::SetFloat("Volume", 0.1f);
    // emplace destroys the old engine before it builds the new one. No frame has run since the
    // changes, so only quitting can have committed them.
    run.emplace(DefaultOptions());
    EXPECT_FALSE(Prefs::HasKey("Name"));
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.1f);
}

// A child saves the same frame number under every key, over and over, until it is killed. The
// parent then opens the store and must find one number under all the keys, no older than the last
// one it saw.
TEST_F(Storage, KilledAtAnyMomentItKeepsWholeCommitsOnly) {
    constexpr int KeyCount = 40;
    // Long keys spread the 40 rows over several pages, 12,000 bytes in keys alone, so a commit
    // that was only half written would show as mixed numbers.
    const auto key = [](int i) { return std::string(300, 'k') + std::to_string(i); };
    RandomSource random;
    int64_t last = 0;
    for (int kills = 0; kills < 200; ++kills) {
        int firstCommit[2];
        ASSERT_EQ(pipe(firstCommit), 0);
        const pid_t child = Fork([&] {
            Store store(dataDir);
            for (int64_t frame = last + 1;; ++frame) {
                for (int i = 0; i < KeyCount; ++i) store.Set(key(i), frame);
                store.Commit();
                // Nothing is ever written to the pipe. Closing the child's end after its first
                // commit is the signal.
                if (frame == last + 1) close(firstCommit[1]);
            }
        });
        // Every other kill waits until the saving is under way: on a busy machine all would fall in the opening.
        close(firstCommit[1]);
        if (char nothing; kills % 2 == 1) {
            // Returns 0, the end of the stream, once no write end is open. The parent has to close
            // its own copy first, or this would wait for ever.
            ASSERT_EQ(read(firstCommit[0], &nothing, 1), 0);
        }
        close(firstCommit[0]);
        usleep(random.Range(0, 15'000));
        kill(child, SIGKILL);
        // The child must be gone, and its hold on the files with it, before the store is opened
        // here.
        waitpid(child, nullptr, 0);

        const Store store(dataDir);
        // Equal if the kill came before the child's first commit; a smaller number would mean that
        // a finished commit was lost.
        ASSERT_GE(Number(store, key(0)), last);
        last = Number(store, key(0));
        for (int i = 0; i < KeyCount; ++i) ASSERT_EQ(Number(store, key(i)), last);
    }
    // The 100 odd-numbered kills each wait for a commit, and each of those raises the number by at
    // least one.
    EXPECT_GE(last, 100);
    EXPECT_EQ(Logged("profile"), 0);
}

TEST_F(Storage, AFullDiskLeavesTheProfileAndIsCaughtUpWithLater) {
    StoreMoney(1);
    InAnotherProcess([&] {
        // Set before the store is opened: reading a profile that exists must not depend on being
        // able to write.
        LimitFileSize(0);
        Store store(dataDir);
        EXPECT_EQ(Number(store, "Money"), 1);
        EXPECT_FALSE(store.TakeTrouble());
        store.Set("Money", 2);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
        // Two commits failed, but the log tells of it once.
        EXPECT_EQ(Logged("Cannot save the profile"), 1);
        EXPECT_EQ(Number(store, "Money"), 2);
        const Prefs::Trouble trouble = OnlyTrouble(store);
        EXPECT_EQ(trouble.What, Prefs::Trouble::Kind::NotSaved);
        EXPECT_EQ(trouble.Why, Prefs::Trouble::Cause::DiskFull);
        EXPECT_EQ(trouble.File, dataDir / "profile.db");
        // There was a profile to read, unlike in the test of a new profile below, where this is
        // false.
        EXPECT_TRUE(trouble.Found);
    });
    EXPECT_EQ(Number(Store(dataDir), "Money"), 1);

    InAnotherProcess([&] {
        Store store(dataDir);
        // Set after opening this time, and not zero, so that a file may take its first 100 bytes
        // before a write fails.
        LimitFileSize(100);
        store.Set("Money", 3);
        EXPECT_FALSE(store.Commit());
        LimitFileSize(RLIM_INFINITY);
        // Nothing is set again in between: the 3 from the failed commit is still waiting to be
        // saved.
        EXPECT_TRUE(store.Commit());
        // A second failure in the same run is not news.
        LimitFileSize(100);
        store.Set("Long", std::string(30'000, 'y'));
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(OnlyTrouble(store).What, Prefs::Trouble::Kind::NotSaved);
    });
    EXPECT_EQ(Number(Store(dataDir), "Money"), 3);
}

TEST_F(Storage, ANewProfileThatCannotBeMadeIsKeptInMemoryAndSaysWhy) {
    using Cause = Prefs::Trouble::Cause;
    const std::pair<Cause, std::function<void()>> ways[] = {
        {Cause::DiskFull, [] { LimitFileSize(0); }},
        {Cause::NoWriting,
         [&] {
             // Has to come before the change of user, since only the folder's owner or root may
             // change its permissions.
             fs::permissions(dataDir, fs::perms(0555));
             constexpr uid_t Nobody = 65534;
             // Root writes whatever the permissions say, so a test run as root becomes an ordinary
             // user. There is no way back from that, which is one reason for the child process.
             EXPECT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
         }},
    };
    for (const auto& [cause, hinder] : ways) {
        InAnotherProcess([&] {
            hinder();
            Store store(dataDir);
            // The trouble is there from the opening on, before anything has been set or committed.
            const Prefs::Trouble trouble = OnlyTrouble(store);
            EXPECT_EQ(trouble.What, Prefs::Trouble::Kind::NotSaved);
            EXPECT_EQ(trouble.Why, cause) << trouble.Detail;
            EXPECT_FALSE(trouble.Found);
            store.Set("Money", 2);
            EXPECT_FALSE(store.Commit());
            EXPECT_EQ(Number(store, "Money"), 2);
            EXPECT_EQ(Logged("Cannot save the profile"), 1);
            // SQLite's general error reads "SQL logic error". Neither that nor a missing file is
            // the cause here, and the log must not give them as such.
            EXPECT_EQ(Logged("logic error"), 0);
            EXPECT_EQ(Logged("No such file"), 0);
        });
        // The limit and the user ended with the child, but the folder's permissions outlast it.
        fs::permissions(dataDir, fs::perms::owner_all);
        Store store(dataDir);
        EXPECT_FALSE(store.TakeTrouble());
        store.Set("Money", 3);
        EXPECT_TRUE(store.Commit());
        // The next way has to start without a profile. The store still has the file open, which
        // POSIX allows when removing it.
        fs::remove(dataDir / "profile.db");
    }
}

TEST_F(Storage, AProfileThatCannotBeOpenedIsSaidOnce) {
    // A folder in the profile's place exists under the right name but cannot be opened as a
    // database.
    fs::create_directory(dataDir / "profile.db");
    Store store(dataDir);
    const Prefs::Trouble trouble = OnlyTrouble(store);
    EXPECT_EQ(trouble.What, Prefs::Trouble::Kind::NotOpened);
    EXPECT_EQ(Logged("Cannot open the profile"), 1);
    store.Set("Money", 2);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(Number(store, "Money"), 2);
    EXPECT_FALSE(store.TakeTrouble());
}

TEST_F(Storage, AReadOnlyFolderIsStillRead) {
    StoreMoney(1);
    // SQLite keeps its journal beside the database, so a folder that takes no new files prevents
    // saving even where the file itself may be written.
    fs::permissions(dataDir, fs::perms(0555));
    InAnotherProcess([&] {
        constexpr uid_t Nobody = 65534;
        EXPECT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
        Store store(dataDir);
        EXPECT_EQ(Number(store, "Money"), 1);
        // Before anything is lost.
        const Prefs::Trouble trouble = OnlyTrouble(store);
        EXPECT_EQ(trouble.What, Prefs::Trouble::Kind::NotSaved);
        EXPECT_EQ(trouble.Why, Prefs::Trouble::Cause::NoWriting);
        store.Set("Money", 2);
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(Logged("Cannot save the profile"), 1);
    });
    // Without write permission on the folder, nothing in it could be removed afterwards except by
    // root.
    fs::permissions(dataDir, fs::perms::owner_all);
}

TEST_F(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const fs::path file = dataDir / "profile.db";
    std::vector<std::string> damaged;
    for (const size_t place : {0, 4096, 3 * 4096}) {
        StoreMoney(1);
        // Overwrites 64 bytes in the file's header, at the start of its second 4096-byte page or
        // at the start of its fourth.
        damaged.push_back(Content(file).replace(place, 64, 64, '\x7f'));
        std::ofstream(file) << damaged.back();
        EXPECT_FALSE(Store(dataDir).Find("Money"));
    }
    // Compared only after all three rounds, so a later file set aside over an earlier one would
    // show.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(Content(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    EXPECT_EQ(Logged("The profile is damaged"), 3);
}

TEST_F(Storage, AFileOfAnotherShapeIsSetAsideAsItWasFound) {
    const fs::path file = dataDir / "profile.db";
    // All of these are sound SQLite databases. What differs is `prefs`: a table with other
    // columns, an index, a view, and again a table with other columns but in write-ahead mode.
    const char* const shapes[] = {
        "CREATE TABLE prefs(name, number); INSERT INTO prefs VALUES('Money', 5)",
        "CREATE TABLE other(key, value); CREATE INDEX prefs ON other(key); INSERT INTO other VALUES('Money', 5)",
        "CREATE TABLE other(key, value); CREATE VIEW prefs AS SELECT * FROM other; INSERT INTO other VALUES('Money', "
        "5)",
        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(name, number); INSERT INTO prefs VALUES('Money', 5)",
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(shapes[i]);
        MakeWith(file, shapes[i]);
        const std::string found = Content(file);
        {
            Store store(dataDir);
            EXPECT_FALSE(store.Find("Money"));
            // The files set aside in earlier rounds are still there, so the number goes up with
            // each shape.
            const fs::path aside = fmt::format("{}.damaged-{}", file.string(), i + 1);
            const Prefs::Trouble trouble = OnlyTrouble(store);
            EXPECT_EQ(trouble.What, Prefs::Trouble::Kind::SetAside);
            EXPECT_EQ(trouble.Aside, aside);
            EXPECT_TRUE(Content(aside) == found);
            for (const char* log : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(aside.string() + log)) << log;
            store.Set("Money", 1);
            EXPECT_TRUE(store.Commit());
        }
        EXPECT_EQ(Number(Store(dataDir), "Money"), 1);
        // MakeWith needs an empty place: opening the profile just saved would add the next shape
        // to it.
        fs::remove(file);
    }
    EXPECT_EQ(Logged("The profile is damaged"), std::ssize(shapes));
}

TEST_F(Storage, ATableWhoseKeysMayRepeatIsSetAsideSoThatNoSaveIsLost) {
    // Each save would add a row beside the old one, and the old one would be read back at the next launch.
    const fs::path file = dataDir / "profile.db";
    // The columns have the expected names, but nothing makes `key` unique.
    MakeWith(file, "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('Money', 5)");
    const std::string found = Content(file);
    {
        Store store(dataDir);
        EXPECT_EQ(OnlyTrouble(store).What, Prefs::Trouble::Kind::SetAside);
        store.Set("Money", 7);
        EXPECT_TRUE(store.Commit());
    }
    // A 5 here would be the old row, read back in place of the saved one.
    EXPECT_EQ(Number(Store(dataDir), "Money"), 7);
    EXPECT_TRUE(Content(file.string() + ".damaged-1") == found);
}

TEST_F(Storage, ADamagedFileInAReadOnlyFolderIsLeftAsItIs) {
    const fs::path file = dataDir / "profile.db";
    MakeWith(file, "CREATE TABLE prefs(name, number)");
    const std::string found = Content(file);
    fs::permissions(dataDir, fs::perms(0555));
    InAnotherProcess([&] {
        constexpr uid_t Nobody = 65534;
        EXPECT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
        Store store(dataDir);
        const Prefs::Trouble trouble = OnlyTrouble(store);
        // Setting a file aside means renaming it, which needs write permission on the folder, so
        // the trouble is NotOpened and not SetAside.
        EXPECT_EQ(trouble.What, Prefs::Trouble::Kind::NotOpened);
        EXPECT_EQ(trouble.Why, Prefs::Trouble::Cause::NoWriting);
    });
    fs::permissions(dataDir, fs::perms::owner_all);
    EXPECT_TRUE(Content(file) == found);
    // The profile is the only entry: no copy set aside and no journal was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir), {}), 1);
}

TEST_F(Storage, ASecondCopyOfTheGameIsRefused) {
    // Both copies are in this one process, so a lock that only keeps other processes out, as
    // fcntl's record locks do, would not be enough to pass.
    const Store first(dataDir);
    EXPECT_THAT([&] { Engine second(DefaultOptions()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy of the game")));
}

}  // namespace
}  // namespace engine
