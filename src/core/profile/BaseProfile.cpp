/*
 * Stores the player's settings and progress as text in Prefs, under keys that all get the version
 * prefix from StoredKey. The templates in the header turn values into text and back, and come here
 * for the actual writing, reading and logging. Read gives an empty Boxed for both missing and
 * damaged text, and each caller decides whether that means a default, a log line or an exception.
 * Arrays rest on ArrayLength, which repairs a bad count as it reads.
 */
#include "core/profile/BaseProfile.h"

#include "core/Game.h"
#include "engine/storage/Prefs.h"
#include "npc/factions/FactionsManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/stats/StatsManager.h"
#include "quests/QwestProfile.h"
#include "quests/tutorial/TrainingManager.h"
#include "shop/ShopManager.h"
#include "shop/equipment/Loadout.h"
#include "weapons/WeaponNameList.h"

namespace game {
namespace {

constexpr const char* SkipTrainingKey = "SkipTraining";

// "SoundVolume" becomes "v1_3_SoundVolume". Changing the prefix makes every value stored so far
// read as missing.
std::string StoredKey(const std::string& key) {
    return std::string(BaseProfile::SerializationPrefix) + key;
}

template <class Keys>
void ClearValuesNamedBy() {
    // The enum members' names are the keys, so renaming a member loses touch with what was stored
    // under the old name.
    for (const Keys key : EnumValues<Keys>()) BaseProfile::ClearValue(EnumName(key));
}

}  // namespace

void BaseProfile::StoreText(const std::string& text, const std::string& key) {
    if (text == CorvoSerializier::FailureText) {
        Log::Error("BaseProfile: cannot store the value with key = {}; the old one is kept", StoredKey(key));
        return;
    }
    Prefs::SetString(StoredKey(key), text);
    Prefs::Save();
}

Boxed BaseProfile::Read(const std::string& key) {
    if (!HasKey(key)) return {};
    try {
        return CorvoSerializier::JSONDeserialize(Prefs::GetString(StoredKey(key)));
    } catch (const StoredValueError&) {
        return {};
    }
}

void BaseProfile::LogUnreadable(const std::string& key) {
    Log::Info("BaseProfile: Error loading value with key = {}", StoredKey(key));
}

bool BaseProfile::HasKey(const std::string& key) {
    return Prefs::HasKey(StoredKey(key));
}

void BaseProfile::ClearValue(const std::string& key) {
    Prefs::DeleteKey(StoredKey(key));
}

int BaseProfile::ArrayLength(const std::string& key) {
    const std::string lengthKey = key + ArrayLengthInteline;
    std::optional<int> length;
    try {
        if (const Boxed stored = Read(lengthKey)) length = Unbox(stored, std::type_identity<int>());
    } catch (const std::exception& error) {
        if (!IsConversionError(error)) throw;  // else as good as missing
    }
    // A count is believed when it is 0 or its last element exists. With a stored 5 but only
    // elements 0 to 2, the key ending in 4 is missing, so the loop counts 3 and stores that. An
    // array that was never stored gets a length of 0 here, merely by being read.
    if (length == 0 || (length > 0 && HasKey(key + std::to_string(*length - 1)))) return *length;
    // The length is missing or damaged, and may be billions or below zero: believe the elements, or the whole array
    // would be lost with it.
    const int most = length > 0 ? *length : std::numeric_limits<int>::max();
    int stored = 0;
    while (stored < most && HasKey(key + std::to_string(stored))) ++stored;
    StoreValue(stored, lengthKey);
    return stored;
}

void BaseProfile::ClearArray(const std::string& key) {
    const int length = ArrayLength(key);
    if (length == 0) return;
    for (int i = 0; i < length; ++i) ClearValue(key + std::to_string(i));
    // ArrayLength takes a stored 0 at its word, whereas a missing length would make it look for
    // elements.
    StoreValue(0, key + ArrayLengthInteline);
}

void BaseProfile::ClearProfile() {
    Prefs::DeleteAll();
}

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    ClearBaseDataAtlastLevel();
    PlayerInfoManager::ClearPlayerInfo();
}

// Leaves out the SystemSettingsList keys, so volumes and quality carry over into the new game.
void BaseProfile::ClearBaseDataAtlastLevel() {
    ClearValuesNamedBy<StatsList>();
    ClearValuesNamedBy<WeaponNameList>();
    ClearValuesNamedBy<QwestProfileList>();
    ClearValue(SkipTrainingKey);
    TrainingManager::ClearCompletedTrainingsInfo();
    ShopManager::ClearBI();
    PlayerStoreProfile::ClearLoadout();
    FactionsManager::ClearPlayerRelations();
}

float BaseProfile::SoundVolume() {
    return static_cast<float>(ResolveValue(EnumName(SystemSettingsList::SoundVolume), 1.0));
}

void BaseProfile::SetSoundVolume(float volume) {
    // Written as a double to match the 1.0 that SoundVolume stores as its default; the music
    // volume is a float on both sides.
    StoreValue(double{volume}, EnumName(SystemSettingsList::SoundVolume));
}

float BaseProfile::MusicVolume() {
    return ResolveValue(EnumName(SystemSettingsList::MusicVolume), 1.f);
}

void BaseProfile::SetMusicVolume(float volume) {
    StoreValue(volume, EnumName(SystemSettingsList::MusicVolume));
}

bool BaseProfile::SkipTraining() {
    // The first read stores false, and so does the first one after a new game has cleared the key.
    return ResolveValue(SkipTrainingKey, false);
}

void BaseProfile::SetSkipTraining(bool skip) {
    StoreValue(skip, SkipTrainingKey);
}

}  // namespace game
