/*
 * Checks how profile values are stored as JSON text in Prefs, read back, converted, defaulted and
 * cleared. Stored keys carry the prefix v1_3_, and the text holds the value in $content and its
 * type in $type. Restart stands between writing and reading where a value has to be read from
 * Prefs as on a new launch. The last two tests cover the conversion of older progress and the
 * arithmetic of cooldowns and days.
 */
#include "core/Game.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/SyncStoredData.h"
#include "core/profile/TimeManager.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/stats/StatsManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Profile = testing::EngineTest;
using Counts = OrderedMap<int, int>;

TEST_F(Profile, AnUnreadableValueBecomesItsDefaultAndTheRestIsUntouched) {
    BaseProfile::StoreValue(3, "Good");
    Prefs::SetString("v1_3_Bad", "{\"$content\":");
    Restart();
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int>("Bad"), 0);
    EXPECT_EQ(Logged("BaseProfile: Error loading value with key = v1_3_Bad"), 1);
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<std::optional<Counts>>("Bad"));
    EXPECT_THROW(BaseProfile::GetValue<int>("Bad"), BaseProfile::NullValueStoredExeption);
    // Unlike the reads above, this one also stores its default, which replaces the damaged text.
    EXPECT_EQ(BaseProfile::ResolveValue("Bad", 7), 7);
    EXPECT_EQ(Prefs::GetString("v1_3_Bad"), R"({"$content":7,"$type":"System.Int32"})");
    EXPECT_EQ(BaseProfile::GetValue<int>("Good"), 3);
}

TEST_F(Profile, PrimitivesConvertAndOtherTypesDoNot) {
    BaseProfile::StoreValue(2.5, "Real");
    BaseProfile::StoreValue(std::string("42"), "Digits");
    BaseProfile::StoreValue(std::string("many"), "Word");
    BaseProfile::StoreValue(Counts{{1, 5}}, "Map");
    EXPECT_EQ(BaseProfile::GetValue<int>("Real"), 2);
    EXPECT_EQ(BaseProfile::GetValue<std::optional<float>>("Digits"), 42.f);
    EXPECT_THROW(BaseProfile::GetValue<int>("Word"), StoredValueError);
    EXPECT_EQ(BaseProfile::ResolveValue("Word", 9), 9);
    // A default covers text that is not a number, but not a stored value of an unrelated type:
    // that throws, and the map stays intact.
    EXPECT_THROW(BaseProfile::ResolveValue("Map", 0), std::bad_cast);
    EXPECT_EQ(BaseProfile::GetValue<Counts>("Map").At(1), 5);
}

TEST_F(Profile, AValueThatCannotBeWrittenKeepsTheOldOne) {
    BaseProfile::StoreValue(SystemSettingsList::FarClipPlane, "Key");
    // Enum values are written by name, and 99 has none.
    BaseProfile::StoreValue(SystemSettingsList{99}, "Key");
    EXPECT_EQ(BaseProfile::GetValue<SystemSettingsList>("Key"), SystemSettingsList::FarClipPlane);
}

TEST_F(Profile, AStatIsStoredByNameUnderItsFullTypeName) {
    // The type name is part of the saved data, so it has to stay the same for profiles that are
    // already stored.
    const std::string text = R"({"$content":"Health","$type":"Game.Character.Stats.StatsList"})";
    BaseProfile::StoreValue(StatsList::Health, "Stat");
    EXPECT_EQ(Prefs::GetString("v1_3_Stat"), text);
    EXPECT_EQ(CorvoSerializier::JSONDeserialize(text).To<StatsList>(), StatsList::Health);
    EXPECT_EQ(BaseProfile::GetValue<std::string>("Stat"), "Health");
}

TEST_F(Profile, Arrays) {
    EXPECT_TRUE(BaseProfile::ResolveArray<bool>("Taken").empty());
    BaseProfile::StoreArray(std::vector{true, true}, "Taken");
    BaseProfile::StoreLastElementOfArray(true, "Taken");
    // Elements have keys of their own, the array's name plus an index. A gap reads as false, and
    // the later elements keep their places.
    BaseProfile::ClearValue("Taken1");
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Taken"), (std::vector{true, false, true}));
    BaseProfile::ClearArray("Taken");
    EXPECT_FALSE(BaseProfile::HasKey("Taken2"));
    EXPECT_EQ(BaseProfile::GetValue<int>("TakenLength"), 0);
}

TEST_F(Profile, AnArrayWhoseLengthIsDamagedKeepsItsElements) {
    // Some of these cannot be parsed; the others parse but cannot be the length: negative, far
    // beyond the three elements, or too big for an int. The length then has to be found from the
    // elements themselves.
    const char* damages[] = {
        "\x01}{rubbish",
        R"({"$content":)",
        R"({"$content":-2147483648,"$type":"System.Int32"})",
        R"({"$content":2147483647,"$type":"System.Int32"})",
        R"({"$content":1e300,"$type":"System.Double"})",
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        BaseProfile::StoreArray(std::vector{4, 5, 6}, "Bought");
        Prefs::SetString("v1_3_BoughtLength", damage);
        Restart();
        EXPECT_EQ(BaseProfile::ResolveArray<int>("Bought"), (std::vector{4, 5, 6}));
        EXPECT_EQ(BaseProfile::GetValue<int>("BoughtLength"), 3) << "and it is mended";
    }
    // A length that is whole is believed, though elements of a longer past may still be stored.
    BaseProfile::StoreArray(std::vector<int>{}, "Bought");
    EXPECT_TRUE(BaseProfile::ResolveArray<int>("Bought").empty());
}

TEST_F(Profile, ANewGameKeepsTheSettings) {
    BaseProfile::SetSoundVolume(0.8f);
    BaseProfile::SetSkipTraining(true);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    Restart();
    EXPECT_FALSE(BaseProfile::SkipTraining());
    // The float is widened to a double, so its rounding shows in the text.
    EXPECT_EQ(Prefs::GetString("v1_3_SoundVolume"), R"({"$content":0.800000011920929,"$type":"System.Double"})");
    BaseProfile::ClearProfile();
    Restart();
    // The full clear removes the settings as well, and the volume is back at its default.
    EXPECT_EQ(BaseProfile::SoundVolume(), 1);
}

TEST_F(Profile, OlderProgressIsConvertedOnceAndAFreshProfileNever) {
    const auto launch = [&](const char* version) {
        Restart();
        SceneObject::Create("Values").Add<PlayerInfoManager>();
        auto& conversion = SceneObject::Create("Conversion").Add<SyncStoredData>();
        // These fields are set before the first frame, in which the conversion runs; the player's
        // values are created ahead of it.
        conversion.work = true;
        conversion.VersionKey = version;
        conversion.MoneyExchangeRate = 0.5f;
        Frames(1);
        return PlayerInfoManager::Money();
    };
    launch("old");
    PlayerInfoManager::SetMoney(101);
    BaseProfile::SetSkipTraining(true);
    EXPECT_EQ(launch("old"), 101);
    EXPECT_TRUE(BaseProfile::SkipTraining());
    // 101 * 0.5 = 50.5, kept as 50. The new version has to be remembered too, or the next launch
    // would halve the money again.
    EXPECT_EQ(launch("new"), 50);
    EXPECT_FALSE(BaseProfile::SkipTraining());
    EXPECT_EQ(launch("new"), 50);
}

TEST_F(Profile, CooldownsAndDays) {
    constexpr int64_t Hour = 3600 * TimeManager::TicksPerSecond;
    const int64_t noon = TimeManager::Now();
    Wait(0.1f);
    // 2.9 s remain, and the part of a second is dropped.
    EXPECT_EQ(TimeManager::RemainingCooldawn(noon, 3), 2);
    EXPECT_TRUE(TimeManager::OnCoolDown(noon, 1));
    Wait(1);
    EXPECT_FALSE(TimeManager::OnCoolDown(noon, 1));
    // The simulated clock starts at about midday, so 11 hours back is the same date and 13 hours
    // back is the day before.
    EXPECT_FALSE(TimeManager::AnotherDay(noon - 11 * Hour));
    EXPECT_TRUE(TimeManager::AnotherDay(noon - 13 * Hour));
}

}  // namespace
}  // namespace game
