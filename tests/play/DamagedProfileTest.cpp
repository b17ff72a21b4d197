/*
 * Damages what the game reads from disk, launches it again and checks that it still starts, that
 * the hero can walk and that the undamaged data is kept. Three suites do this at different grains:
 * a third of the profile's rows at once, one row at a time, and one shipped document at a time.
 * Each runs once for every kind of damage in its table. They share one cycle: quit, restore a
 * sound copy, damage it, relaunch, check. The game must be closed before its files are copied or
 * edited, which is why the driver is reset so often.
 */
#include <sqlite3.h>

#include <regex>
#include <variant>

#include "camera/CameraManager.h"
#include "content/catalogue/ItemIds.h"
#include "core/profile/BaseProfile.h"
#include "core/util/IO.h"
#include "engine/scene/Callbacks.h"
#include "npc/factions/FactionsManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "quests/QwestProfile.h"
#include "services/outside/PlaceholderAd.h"
#include "shop/ShopManager.h"
#include "shop/items/ItemsManager.h"
#include "support/HeroTest.h"
#include "support/QuestTest.h"

namespace game {
namespace {

// One way to spoil a text. The name becomes the end of the test's name, so it must be unique and
// made of letters and digits. A plain function pointer lets the table be constant, but its lambdas
// can capture nothing.
struct Damage {
    const char* Name;
    std::string (*Apply)(const std::string& text);
};

// Replaces each number that stands at the start or right after a colon, comma or opening bracket,
// so digits inside names survive: {"b7":-4.5} becomes {"b7":1e300}. The mark before the number is
// captured and put back. It is written $01 since the new number's digits follow at once, and $1
// before a 2 could be read as group 12.
std::string WithNumbers(const std::string& text, const std::string& number) {
    return std::regex_replace(text, std::regex(R"((^|[:,\[])-?[0-9][0-9.]*)"), "$01" + number);
}

// Rubbish ignores what was there. CutOff keeps two thirds, rounded down: 10 characters leave 6,
// and a single one leaves none. The next two are the limits of a 32-bit integer, and the last is
// far beyond what a float can hold.
constexpr Damage Damages[] = {
    {"Rubbish", [](const std::string&) -> std::string { return "\x01}{rubbish"; }},
    {"CutOff", [](const std::string& text) { return text.substr(0, text.size() * 2 / 3); }},
    {"Largest", [](const std::string& text) { return WithNumbers(text, "2147483647"); }},
    {"Smallest", [](const std::string& text) { return WithNumbers(text, "-2147483648"); }},
    {"Astronomic", [](const std::string& text) { return WithNumbers(text, "1e300"); }},
};

// Fills a profile once, then damages a third of its rows at a time. Each test starts with the game
// closed, as the constructor ends by dropping the driver.
class DamagedProfile : public testing::HeroTest, public testing::WithParamInterface<Damage> {
protected:
    /// Gives the profile something of everything.
    DamagedProfile() {
        // Gives away every third item by its id, such as 3 and 6 but not 4, leaving out divisions
        // and what the shop hides. That fills many rows without buying the whole shop.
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
        // An assertion that ends the function early needs one that returns nothing, so failures
        // are reported here and not handed back.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((dataDir / "profile.db").c_str(), &database), SQLITE_OK);
        // Called by SQLite for each row with the value as text and the value as it was. It must be
        // a plain function, so it captures nothing and gets the damage from the static GetParam.
        const auto damage = [](sqlite3_context* context, int, sqlite3_value** values) {
            const std::string text = GetParam().Apply(reinterpret_cast<const char*>(sqlite3_value_text(values[0])));
            // An integer stays one only if the damaged text still reads as a number other than 0:
            // 12345 cut off becomes 123. Rubbish, or a single digit cut to nothing, is stored as
            // text where a number belongs. SQLite is told to copy the text, which dies with this
            // call.
            sqlite3_value_type(values[1]) == SQLITE_INTEGER&& std::atoll(text.c_str()) != 0
                ? sqlite3_result_int64(context, std::atoll(text.c_str()))
                : sqlite3_result_text(context, text.c_str(), -1, SQLITE_TRANSIENT);
        };
        sqlite3_create_function(database, "damaged", 2, SQLITE_UTF8, nullptr, damage, nullptr, nullptr);
        // Joining an empty text turns a number into text for the damage. With a step of 3 and a
        // remainder of 1, rows 1, 4, 7 and so on are hit. Money is spared, so that the test can
        // look for the savings.
        const std::string update =
            fmt::format("UPDATE prefs SET value = damaged(value || '', value) WHERE rowid % {} = {} AND key != 'Money'",
                        step, remainder);
        EXPECT_EQ(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        // Guards against passing because there was hardly anything to damage.
        EXPECT_GT(sqlite3_changes(database), 20);
        sqlite3_close(database);
    }

    static constexpr int Savings = 12345;
};

TEST_P(DamagedProfile, StillPlaysAndKeepsTheRest) {
    constexpr int Groups = 3;
    const std::filesystem::path file = dataDir / "profile.db", sound = dataDir / "sound.db";
    // The sound copy is made once, while the game is closed. Every group starts from it, so
    // neither damage nor what a damaged run saved reaches the next group.
    std::filesystem::copy(file, sound);
    for (int group = 0; group < Groups; ++group) {
        SCOPED_TRACE(group);
        std::filesystem::copy(sound, file, std::filesystem::copy_options::overwrite_existing);
        DamageEvery(Groups, group);
        Restart();
        driver->Start();
        // At least the savings, not exactly: only the row named Money is spared, and other damaged
        // rows may bring him more.
        EXPECT_GE(PlayerInfoManager::Money(), Savings);

        const Vec3 start = Position();
        driver->KeyDown(Key::W);
        driver->Wait(1.5f);
        // Walking over two metres in a second and a half shows that the world runs and the
        // controls reach him; a game that merely loaded would not pass.
        EXPECT_GT(Distance(Position(), start), 2);
        // B opens the shop. Half a second after each key lets the screens run on the damaged
        // profile.
        for (const Key key : {Key::B, Key::Escape, Key::Escape}) {
            driver->TapKey(key);
            driver->Wait(0.5f);
        }
        driver.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedProfile, testing::ValuesIn(Damages),
                         [](const auto& test) { return test.param.Name; });

/// A row of the store, of whichever kind it holds.
using Row = std::variant<std::string, int64_t, double>;
using Rows = std::map<std::string, Row>;

// Reads the whole store into a map, whose sorted keys the grouping into families relies on. The
// game should be closed, so that its last values are in the file.
Rows ReadRows(const std::filesystem::path& file) {
    Rows rows;
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // SQLite gives each value its own type, so the kind is asked for row by row. It is kept in
        // the variant: the integer 1 and the text "1" are not equal, and a row that changes its
        // kind counts as changed.
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: rows[key] = static_cast<int64_t>(sqlite3_column_int64(statement, 1)); break;
            case SQLITE_FLOAT: rows[key] = sqlite3_column_double(statement, 1); break;
            // The text belongs to the statement and is gone at the next step, hence the copy.
            default: rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

// Stores the value in the kind that the row holds, so a text can be put where a number was. It
// only updates: a key that is not in the store is not added.
void WriteRow(const std::filesystem::path& file, const std::string& key, const Row& row) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "UPDATE prefs SET value = ? WHERE key = ?", -1, &statement, nullptr);
    if (const auto* text = std::get_if<std::string>(&row)) {
        sqlite3_bind_text(statement, 1, text->c_str(), -1, SQLITE_TRANSIENT);
    } else if (const auto* integer = std::get_if<int64_t>(&row)) {
        sqlite3_bind_int64(statement, 1, *integer);
    } else {
        // Only a double is left here, so the get cannot throw.
        sqlite3_bind_double(statement, 1, std::get<double>(row));
    }
    sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

std::string TextOf(const Row& row) {
    if (const auto* text = std::get_if<std::string>(&row)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&row)) return std::to_string(*integer);
    return fmt::format("{}", std::get<double>(row));
}

/// A text is damaged as above; a plain number becomes the extreme one, or a text where a number belongs.
struct RowDamage {
    // Works on a typed value where Damage works on text, so the result may be of another kind: the
    // integer 12345 cut off becomes the text "123".
    const char* Name;
    Row (*Apply)(const Row& row);
};

// Keeps the kind of the row: an integer or a double becomes the extreme number, and a text gets
// the extreme written over the numbers in it. The two are separate parameters because a text can
// hold 1e300, which no 64-bit integer can.
template <int64_t Integer, const char* Text>
Row Extreme(const Row& row) {
    if (std::holds_alternative<int64_t>(row)) return Integer;
    if (std::holds_alternative<double>(row)) return static_cast<double>(Integer);
    return WithNumbers(std::get<std::string>(row), Text);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char Largest[] = "2147483647", Smallest[] = "-2147483648", Astronomic[] = "1e300";

constexpr RowDamage RowDamages[] = {
    {"Rubbish", [](const Row&) -> Row { return std::string("\x01}{rubbish"); }},
    {"CutOff", [](const Row& row) -> Row { return TextOf(row).substr(0, TextOf(row).size() * 2 / 3); }},
    {"Largest", Extreme<std::numeric_limits<int32_t>::max(), Largest>},
    {"Smallest", Extreme<std::numeric_limits<int32_t>::min(), Smallest>},
    {"Astronomic", Extreme<std::numeric_limits<int64_t>::max(), Astronomic>},
};

/// The key without the index of an array's element: "v1_3_Collections12" is one of "v1_3_Collections#".
std::string FamilyOf(const std::string& key) {
    // Finds the last character that is no digit. A key of digits alone has none and gives "#"; if
    // it is the very end, as in "Money", the key stays whole; otherwise the digits behind it
    // become "#".
    const std::size_t end = key.find_last_not_of("0123456789");
    return end == key.npos ? "#" : end + 1 == key.size() ? key : key.substr(0, end + 1) + "#";
}

/// A first half hour of play: the first quests, a stolen car, the shop, a death, the settings, and some of everything
/// at random.
class DamagedValue : public QuestTest, public testing::WithParamInterface<RowDamage> {
protected:
    // The play is there to fill the store with as many kinds of rows as it can, so the steps check
    // that they took place. It ends by closing the game, after which the test reads the file.
    DamagedValue() {
        for (const char* name : {"A clean bill of health", "Borrowed wheels"}) {
            Qwest& qwest = Named(name);
            // Listens before each look, until the quest is on offer. The result of the wait is not
            // used; the quest's entry in the status is what is checked.
            driver->WaitUntil(
                [&] {
                    Listen();
                    return IsOffered(qwest);
                },
                12);
            Take(qwest);
            Play(qwest);
            EXPECT_TRUE(QwestProfile::QwestStatus().Contains(name));
            if (driver->CanClick("Collect")) driver->Click("Collect");
            driver->Wait(0.5f);
            // Collecting is the game's break for an advertisement.
            driver->WaitUntil([] { return !PlaceholderAd::Instance || !PlaceholderAd::Instance->IsShowing(); }, 6);
        }
        PlayerInfoManager::SetMoney(5000);
        driver->TapKey(Key::B);
        namespace ItemId = content::ItemId;
        // The category to open and the id of what to buy in it: a weapon, its ammunition and
        // something to wear.
        const std::pair<const char*, int> purchases[] = {{"Melee", ItemId::Of(WeaponNameList::Baton)},
                                                         {"Ammo", ItemId::Of(AmmoTypes::mm9)},
                                                         {"Accessories", ItemId::Beanie}};
        for (const auto& [category, id] : purchases) {
            // Three clicks for each purchase: the category, the item by the name it has in the
            // shop, and the button to buy. The pause before each lets the page change.
            for (const std::string& button :
                 {category, ItemsManager::Instance()->GetItem(id)->ShopVariables.Name.c_str(), "Buy"}) {
                driver->Wait(0.5f);
                driver->Click(button);
            }
            driver->Wait(0.5f);
            // Some purchases may ask which slot they go into; the others show no such button and
            // are left alone.
            if (driver->CanClick("Slot1")) driver->Click("Slot1");
        }
        for (const auto& [category, id] : purchases) EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(id)) << id;
        driver->TapKey(Key::Escape);
        driver->Wait(0.5f);
        FactionsManager::Instance().ChangePlayerRelations(Faction::Gang, -3);
        FactionsManager::Instance().SavePlayerRelations();
        BaseProfile::SetSoundVolume(0.7f);
        BaseProfile::SetMusicVolume(0.4f);
        BaseProfile::StoreValue(true, "SocialBonus");  // taken in the menu's bonuses, which the monkey keeps out of
        Hero().Die();
        // Held across the death on purpose: the reference turns false once the old player is
        // destroyed, which shows that the hero has been replaced. Without that wait the random
        // play could begin on the dying one.
        const Ref<PlayerManager> old = PlayerManager::Instance();
        driver->WaitUntil([&] { return !old; }, 15);
        driver->Wait(1);
        driver->Monkey(120);
        driver.reset();
    }

    /// Launches, plays a little and quits. False if the hero cannot walk.
    bool Relaunch() {
        // The driver is dropped before returning, as the callers then read or overwrite the
        // profile. The distance is therefore taken first.
        Restart();
        driver->Start();
        const Vec3 start = Position();
        driver->KeyDown(Key::W);
        driver->Wait(1.5f);
        const bool walked = Distance(Position(), start) > 2;
        driver.reset();
        return walked;
    }
};

/// The families of keys that a first half hour writes, an array's elements counting as one.
constexpr const char* FirstHalfHour[] = {
    "#",
    "Gems",
    "ModeIndex",
    "Money",
    "PPAccepted",
    "TutorialComplete",
    "isLevelSelection",
    "native_isSavedStatistis",
    "v1_3_AllReceivedGemsPlayerInfo",
    "v1_3_AutoAim",
    "v1_3_BonusIndex",
    "v1_3_BonusReceiving",
    "v1_3_BoughtItemsKeys#",
    "v1_3_BoughtItemsKeysLength",
    "v1_3_BoughtItemsValues#",
    "v1_3_BoughtItemsValuesLength",
    "v1_3_Civic Duty",
    "v1_3_Civic DutyCarsList#",
    "v1_3_Civic DutyCarsListLength",
    "v1_3_Collections#",
    "v1_3_CollectionsLength",
    "v1_3_CompletedTrainingsArrayLength",
    "v1_3_CurrentSales",
    "v1_3_EnableWebAnalytic",
    "v1_3_ExperiencePlayerInfo",
    "v1_3_FarClipPlane",
    "v1_3_Frequent Patient",
    "v1_3_GemsBoughtItemsKeysLength",
    "v1_3_GemsBoughtItemsValuesLength",
    "v1_3_GemsPlayerInfo",
    "v1_3_Health",
    "v1_3_Learning the Hard Way",
    "v1_3_Learning the Hard WaydeathYouNeed#",
    "v1_3_Learning the Hard WaydeathYouNeedLength",
    "v1_3_Loadout",
    "v1_3_LvLPlayerInfo",
    "v1_3_MainVehicle",
    "v1_3_MaxCountPedestrians",
    "v1_3_MaxCountVehicles",
    "v1_3_Meter's Running",
    "v1_3_MoneyPlayerInfo",
    "v1_3_MusicVolume",
    "v1_3_PerformanceDetected",
    "v1_3_PlayerRelationsFactions#",
    "v1_3_PlayerRelationsFactionsLength",
    "v1_3_PlayerRelationsValues#",
    "v1_3_PlayerRelationsValuesLength",
    "v1_3_QualityLevel",
    "v1_3_QwestArrow",
    "v1_3_QwestStatus",
    "v1_3_Regular Customer",
    "v1_3_SalesUpdateTime",
    "v1_3_SkipTraining",
    "v1_3_SocialBonus",
    "v1_3_SoundVolume",
    "v1_3_SpecialStat#",
    "v1_3_Stamina",
    "v1_3_Street Sweeper",
    "v1_3_TotalReceivedMoneyPlayerInfo",
    "v1_3_TotalSpentMoneyPlayerInfo",
    "v1_3_TotalTimeInGamePlayerInfo",
    "v1_3_UpgradePointsPlayerInfo",
    "v1_3_VipLvLPlayerInfo",
    "v1_3_normalFPS",
    "v1_3_spikeFPS",
    "v1_3_spikePercent",
};

/// What may rightly change when the first value is damaged: a first-run flag of an ammunition gives its starter
/// amount again, a lost date of the sales draws new ones, and the plain purse wins over the profile's at launch.
bool Follows(const std::string& damaged, const std::string& other) {
    // Goes one way only, from the damaged key to the one that may change. If "37" is damaged, its
    // family is "#", and every key that starts with v1_3_BoughtItemsValues is excused, the length
    // included.
    return (FamilyOf(damaged) == "#" && other.starts_with("v1_3_BoughtItemsValues")) ||
           (damaged == "v1_3_SalesUpdateTime" && other == "v1_3_CurrentSales") ||
           (damaged == "Money" && other == "v1_3_MoneyPlayerInfo") ||
           (damaged == "Gems" && other == "v1_3_GemsPlayerInfo");
}

// Damages one row, relaunches and compares every other row with those of an undamaged relaunch.
// Each case costs a launch, so a family is tried by two of its keys at most.
TEST_P(DamagedValue, EachInTurnLeavesAGameThatStartsAndKeepsTheRest) {
    const std::filesystem::path file = dataDir / "profile.db", sound = dataDir / "sound.db";
    const Rows played = ReadRows(file);
    std::map<std::string, std::vector<std::string>> families;
    // Keys arrive in the order of text, not of number: with elements 0 to 11 the first is 0 and
    // the last is 9, since 10 and 11 sort before 2.
    for (const auto& [key, row] : played) families[FamilyOf(key)].push_back(key);
    // Makes sure that the first half hour really wrote these, or their damage would go untested
    // without notice.
    for (const char* family : FirstHalfHour) EXPECT_TRUE(families.contains(family)) << family << " was not written";

    std::filesystem::copy(file, sound);
    ASSERT_TRUE(Relaunch());
    // The measure for the comparisons is the store after a sound relaunch, not the one just
    // played, because launching and walking may change rows by themselves.
    const Rows kept = ReadRows(file);
    for (const auto& [family, keys] : families) {
        // The first and the last element stand for the rest of an array.
        for (const std::string& key : std::set{keys.front(), keys.back()}) {
            SCOPED_TRACE(key);
            const Row damaged = GetParam().Apply(played.at(key));
            // Damage that changes nothing, such as a new number for a text that has none, would
            // only repeat the sound relaunch.
            if (damaged == played.at(key)) continue;
            std::filesystem::copy(sound, file, std::filesystem::copy_options::overwrite_existing);
            WriteRow(file, key, damaged);
            EXPECT_TRUE(Relaunch()) << "the hero cannot walk";
            const Rows after = ReadRows(file);
            // Looks for each row of the sound relaunch, with its kind and value. Rows that are new
            // after the damage are not looked at.
            for (const auto& [other, row] : kept) {
                if (other == key || Follows(key, other)) continue;
                const auto found = after.find(other);
                EXPECT_TRUE(found != after.end() && found->second == row) << other << " has changed";
            }
            // The length of an array is counted again from its elements, which are all kept.
            if (key.ends_with(BaseProfile::ArrayLengthInteline)) {
                // Compared as text, so that a length counts as restored whether it is held as a
                // number or as text.
                EXPECT_EQ(TextOf(after.at(key)), TextOf(kept.at(key)));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedValue, testing::ValuesIn(RowDamages),
                         [](const auto& test) { return test.param.Name; });

/// The documents of the data folder, damaged one at a time in a copy of it.
class DamagedDocument : public testing::HeroTest, public testing::WithParamInterface<Damage> {
protected:
    // The profile itself is left sound here, so the money must come back exactly.
    DamagedDocument() {
        PlayerInfoManager::SetMoney(Savings);
        driver.reset();
    }

    /// The open world, and then every demonstration of the camera kit, each of which reads its own documents.
    void PlayEverywhere(const std::filesystem::path& shipped) {
        // Points the game at the damaged copy; the same options serve the second launch, so both
        // read the same documents.
        EngineOptions options = DefaultOptions();
        options.ShippedDataDir = shipped;
        Restart(options);
        driver->Start();
        EXPECT_EQ(PlayerInfoManager::Money(), Savings);
        const Vec3 start = Position();
        driver->KeyDown(Key::W);
        driver->Wait(1.5f);
        EXPECT_GT(Distance(Position(), start), 2) << "the hero cannot walk";
        // He may walk well while the camera is lost: 1e300 in its settings is infinite as a float
        // and can make its position no number at all.
        EXPECT_TRUE(IsFinite(CameraManager::Instance()->CameraObject().Position()));

        // The second launch differs only in the developer option, and goes from the menu to the
        // demonstrations.
        options.Developer = true;
        Restart(options);
        driver->ToMenu();
        driver->Click("Camera kit");
        driver->Wait(1);
        for (const char* mode : {"Third person", "RPG", "RTS", "Orbit", "Look at", "Dead", "FPS", "Debug"}) {
            SCOPED_TRACE(mode);
            driver->Click(mode);
            driver->Wait(0.5f);
            EXPECT_TRUE(IsFinite(CameraManager::Instance()->CameraObject().Position()));
        }
        // Closes the game before the caller deletes the folder it reads from.
        driver.reset();
    }

    static constexpr int Savings = 4321;
};

TEST_P(DamagedDocument, EachInTurnLeavesAGameThatStartsAndPlays) {
    const std::filesystem::path shipped = dataDir / "shipped";
    // Asked for once, before any relaunch sends the game to the copy.
    const std::filesystem::path original = App::ShippedDataDir();
    std::vector<std::filesystem::path> documents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(original))
        if (entry.is_regular_file()) documents.push_back(std::filesystem::relative(entry.path(), original));
    // An empty or misplaced folder would let the loop below pass without trying anything.
    ASSERT_GE(documents.size(), 20u);

    for (const std::filesystem::path& document : documents) {
        SCOPED_TRACE(document.string());
        // The whole copy is made anew each time, so that only one document is damaged at once and
        // nothing of the last run remains.
        std::filesystem::remove_all(shipped);
        std::filesystem::copy(original, shipped, std::filesystem::copy_options::recursive);
        // A document that cannot be read counts as empty: rubbish is still written over it, and
        // the other kinds of damage leave it empty.
        const std::string text = IO::ReadTextFile(original / document).value_or("");
        IO::WriteTextFile(shipped / document, GetParam().Apply(text));
        PlayEverywhere(shipped);
        // A touch layout that is not whole stops with its error, as its demonstration starts.
        if (document.parent_path().filename() == "MobileLayouts") Callbacks::ResetExceptionCount();
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedDocument, testing::ValuesIn(Damages),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace game
