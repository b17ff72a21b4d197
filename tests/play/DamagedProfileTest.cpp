#include <sqlite3.h>

#include <regex>

#include "npc/factions/FactionsManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ItemsManager.h"
#include "support/HeroTest.h"

namespace game {
namespace {

struct Damage {
    const char* Name;
    std::string (*Apply)(const std::string& text);
};

std::string WithNumbers(const std::string& text, const std::string& number) {
    return std::regex_replace(text, std::regex(R"((^|[:,\[])-?[0-9][0-9.]*)"), "$01" + number);
}

constexpr Damage Damages[] = {
    {"Rubbish", [](const std::string&) -> std::string { return "\x01}{rubbish"; }},
    {"CutOff", [](const std::string& text) { return text.substr(0, text.size() * 2 / 3); }},
    {"Largest", [](const std::string& text) { return WithNumbers(text, "2147483647"); }},
    {"Smallest", [](const std::string& text) { return WithNumbers(text, "-2147483648"); }},
    {"Astronomic", [](const std::string& text) { return WithNumbers(text, "1e300"); }},
};

class DamagedProfile : public testing::HeroTest, public testing::WithParamInterface<Damage> {
protected:
    /// Gives the profile something of everything.
    DamagedProfile() {
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (item->ShopVariables.isDivision || item->ShopVariables.HideInShop || id % 3 != 0) continue;
            ShopManager::Instance()->Give(item);
        }
        FactionsManager::Instance().ChangePlayerRelations(Faction::Gang, -3);
        FactionsManager::Instance().SavePlayerRelations();
        PlayerInfoManager::SetMoney(Savings);
        driver.reset();
    }

    /// Damages each value whose row leaves that remainder, but for the money.
    void DamageEvery(int step, int remainder) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((dataDir / "profile.db").c_str(), &database), SQLITE_OK);
        const auto damage = [](sqlite3_context* context, int, sqlite3_value** values) {
            const std::string text = GetParam().Apply(reinterpret_cast<const char*>(sqlite3_value_text(values[0])));
            sqlite3_value_type(values[1]) == SQLITE_INTEGER&& std::atoll(text.c_str()) != 0
                ? sqlite3_result_int64(context, std::atoll(text.c_str()))
                : sqlite3_result_text(context, text.c_str(), -1, SQLITE_TRANSIENT);
        };
        sqlite3_create_function(database, "damaged", 2, SQLITE_UTF8, nullptr, damage, nullptr, nullptr);
        const std::string update =
            fmt::format("UPDATE prefs SET value = damaged(value || '', value) WHERE rowid % {} = {} AND key != 'Money'",
                        step, remainder);
        EXPECT_EQ(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        EXPECT_GT(sqlite3_changes(database), 20);
        sqlite3_close(database);
    }

    static constexpr int Savings = 12345;
};

TEST_P(DamagedProfile, StillPlaysAndKeepsTheRest) {
    constexpr int Groups = 3;
    const std::filesystem::path file = dataDir / "profile.db", sound = dataDir / "sound.db";
    std::filesystem::copy(file, sound);
    for (int group = 0; group < Groups; ++group) {
        SCOPED_TRACE(group);
        std::filesystem::copy(sound, file, std::filesystem::copy_options::overwrite_existing);
        DamageEvery(Groups, group);
        Restart();
        driver->Start();
        EXPECT_GE(PlayerInfoManager::Money(), Savings);

        const Vec3 start = Position();
        driver->KeyDown(Key::W);
        driver->Wait(1.5f);
        EXPECT_GT(Distance(Position(), start), 2);
        for (const Key key : {Key::B, Key::Escape, Key::Escape}) {
            driver->TapKey(key);
            driver->Wait(0.5f);
        }
        driver.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedProfile, testing::ValuesIn(Damages),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace game
