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
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        _exit(HasFailure());
    }

    static void InAnotherProcess(const std::function<void()>& work) {
        int status = -1;
        waitpid(Fork(work), &status, 0);
        EXPECT_EQ(status, 0);
    }

    static void LimitFileSize(rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static int64_t Number(const Store& store, const std::string& key) {
        const Store::Value* value = store.Find(key);
        return value ? std::get<int64_t>(*value) : 0;
    }

    static std::string Content(const fs::path& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    void StoreMoney(int64_t money) {
        Store store(dataDir);
        store.Set("Money", money);
        store.Set("Long", std::string(20'000, 'x'));
        ASSERT_TRUE(store.Commit());
    }
};

TEST_F(Storage, AFrameIsCommittedAtItsEndAndQuittingCommitsTheRest) {
    InAnotherProcess([&] {
        Engine run(DefaultOptions());
        Prefs::SetInt("Money", 5);
        Prefs::Save();
        Prefs::SetString("Name", std::string("a\0'b", 4));
        run.Frame();
        Prefs::SetInt("Money", 6);
        Prefs::Save();
        _exit(0);
    });
    std::optional<Engine> run(DefaultOptions());
    EXPECT_EQ(Prefs::GetInt("Money"), 5);
    EXPECT_EQ(Prefs::GetString("Name"), std::string("a\0'b", 4));
    EXPECT_EQ(Prefs::GetInt("Name", -1), -1);
    Prefs::DeleteKey("Name");
    Prefs::SetFloat("Volume", 0.1f);
    run.emplace(DefaultOptions());
    EXPECT_FALSE(Prefs::HasKey("Name"));
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.1f);
}

TEST_F(Storage, KilledAtAnyMomentItKeepsWholeCommitsOnly) {
    constexpr int KeyCount = 40;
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
                if (frame == last + 1) close(firstCommit[1]);
            }
        });
        // Every other kill waits until the saving is under way: on a busy machine all would fall in the opening.
        close(firstCommit[1]);
        if (char nothing; kills % 2 == 1) {
            ASSERT_EQ(read(firstCommit[0], &nothing, 1), 0);
        }
        close(firstCommit[0]);
        usleep(random.Range(0, 15'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store(dataDir);
        ASSERT_GE(Number(store, key(0)), last);
        last = Number(store, key(0));
        for (int i = 0; i < KeyCount; ++i) ASSERT_EQ(Number(store, key(i)), last);
    }
    EXPECT_GE(last, 100);
    EXPECT_EQ(Logged("profile"), 0);
}

TEST_F(Storage, AFullDiskLeavesTheProfileAndIsCaughtUpWithLater) {
    StoreMoney(1);
    InAnotherProcess([&] {
        LimitFileSize(0);
        Store store(dataDir);
        EXPECT_EQ(Number(store, "Money"), 1);
        store.Set("Money", 2);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(Logged("Cannot save the profile"), 1);
        EXPECT_EQ(Number(store, "Money"), 2);
    });
    EXPECT_EQ(Number(Store(dataDir), "Money"), 1);

    InAnotherProcess([&] {
        Store store(dataDir);
        LimitFileSize(100);
        store.Set("Money", 3);
        EXPECT_FALSE(store.Commit());
        LimitFileSize(RLIM_INFINITY);
        EXPECT_TRUE(store.Commit());
    });
    EXPECT_EQ(Number(Store(dataDir), "Money"), 3);
}

TEST_F(Storage, AReadOnlyFolderIsStillRead) {
    StoreMoney(1);
    fs::permissions(dataDir, fs::perms(0555));
    InAnotherProcess([&] {
        constexpr uid_t Nobody = 65534;
        EXPECT_TRUE(getuid() != 0 || setuid(Nobody) == 0);
        Store store(dataDir);
        EXPECT_EQ(Number(store, "Money"), 1);
        store.Set("Money", 2);
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(Logged("Cannot save the profile"), 1);
    });
    fs::permissions(dataDir, fs::perms::owner_all);
}

TEST_F(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const fs::path file = dataDir / "profile.db";
    std::vector<std::string> damaged;
    for (const size_t place : {0, 4096, 3 * 4096}) {
        StoreMoney(1);
        damaged.push_back(Content(file).replace(place, 64, 64, '\x7f'));
        std::ofstream(file) << damaged.back();
        EXPECT_FALSE(Store(dataDir).Find("Money"));
    }
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(Content(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    EXPECT_EQ(Logged("The profile is damaged"), 3);
}

TEST_F(Storage, ASecondCopyOfTheGameIsRefused) {
    const Store first(dataDir);
    EXPECT_THAT([&] { Engine second(DefaultOptions()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy of the game")));
}

}  // namespace
}  // namespace engine
