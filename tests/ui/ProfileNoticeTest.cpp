/*
 * Checks what the player is told when the stored profile cannot be written or read. One test makes
 * a save fail by holding the database's write lock from a second connection while the game is
 * paused, then follows the notice through resuming, dismissal and a second failure. The other
 * overwrites the database file between two runs and compares the next launch with the one after
 * it.
 */
#include <sqlite3.h>

#include <fstream>

#include "ScreensTest.h"
#include "core/session/GameplayUtils.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

/// Another program that holds the profile's write lock while it lives.
class Writer {
public:
    explicit Writer(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, not at the first write. Closing the
        // connection rolls the transaction back, so the lock lasts exactly as long as the object's
        // scope.
        EXPECT_EQ(sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // A copy would close the same connection twice.
    Writer(const Writer&) = delete;
    ~Writer() { sqlite3_close(database); }

private:
    sqlite3* database = nullptr;
};

using ProfileNoticeInPlay = ScreensTest;

TEST_F(ProfileNoticeInPlay, WaitsForPlayTakesTheHudsPlaceAndIsGivenOnce) {
    const auto save = [](int money) {
        Prefs::SetInt("Money", money);
        Prefs::Save();
    };
    // The game must be paused before the save fails, or the notice would have no reason to wait
    // for Resume.
    driver->TapKey(Key::Escape);
    {
        const Writer other(dataDir / "profile.db");
        save(1);
        driver->Wait(1);
    }
    EXPECT_TRUE(driver->Sees("PAUSED"));
    EXPECT_FALSE(driver->Sees("PROGRESS NOT SAVED"));

    driver->Click("Resume");
    driver->Frames(2);
    EXPECT_TRUE(driver->Sees("PROGRESS NOT SAVED"));
    EXPECT_TRUE(driver->Sees("Play goes on"));
    EXPECT_TRUE(driver->Sees("database is locked"));
    EXPECT_TRUE(driver->Sees((dataDir / "profile.db").string()));
    EXPECT_FALSE(driver->CanClick("Pause"));
    EXPECT_TRUE(GameplayUtils::OnPause());

    driver->Click("Got it");
    EXPECT_TRUE(driver->CanClick("Pause"));
    EXPECT_FALSE(GameplayUtils::OnPause());

    {
        // This failure is logged like the first, hence the count of 2 below, but must not raise
        // the notice again.
        const Writer other(dataDir / "profile.db");
        save(2);
        driver->Wait(1);
    }
    EXPECT_FALSE(driver->Sees("PROGRESS NOT SAVED"));
    EXPECT_EQ(Logged("Cannot save the profile"), 2);
}

using ProfileNoticeAtLaunch = testing::PlayTest;

TEST_F(ProfileNoticeAtLaunch, ADamagedProfileIsToldOfBeforeThePrivacyPanel) {
    driver->Start();
    driver.reset();
    // The file is left with 5000 equal bytes and no SQLite header, so it cannot be read as a
    // database.
    std::ofstream(dataDir / "profile.db", std::ios::binary | std::ios::trunc) << std::string(5000, '\x7f');

    Restart();
    driver->Frames(2);
    EXPECT_TRUE(driver->Sees("SAVED GAME DAMAGED"));
    EXPECT_TRUE(driver->Sees((dataDir / "profile.db.damaged-1").string()));
    EXPECT_FALSE(driver->Sees("YOUR PRIVACY"));
    driver->Click("Got it");
    EXPECT_TRUE(driver->CanClick("Accept"));

    driver->Start();
    EXPECT_FALSE(driver->Sees("SAVED GAME DAMAGED"));
    Restart();
    driver->Frames(2);
    EXPECT_FALSE(driver->CanClick("Got it"));
    EXPECT_EQ(Logged("The profile is damaged"), 1);
}

}  // namespace
}  // namespace game
