/*
 * Keeps level progress in two separate stores. LevelMode holds the picked and the unlocked index,
 * from 0, in Prefs, while LevelsProfile holds stars and availability by level number, from 1, in
 * BaseProfile.
 */
#include "quests/levels/LevelsProfile.h"

#include <fmt/core.h>

#include "core/profile/BaseProfile.h"
#include "engine/storage/Prefs.h"

namespace game {

using namespace engine;

namespace LevelMode {
namespace {

constexpr std::string_view PickedKey = "LevevlIndex";
constexpr std::string_view UnlockedKey = "LevelUnlocked";

}  // namespace

bool IsChosen() {
    return Prefs::GetInt("ModeIndex") == 1;
}

int PickedIndex() {
    return Prefs::GetInt(PickedKey);
}

int UnlockedIndex() {
    return std::max(PickedIndex(), Prefs::GetInt(UnlockedKey));
}

void Pick(int index) {
    // This must be written before the picked index, which UnlockedIndex also reads. With 5 picked
    // and 0 stored as unlocked, picking 2 stores 5 here; in the other order the old 5 would be
    // lost and 2 stored.
    Prefs::SetInt(UnlockedKey, std::max(UnlockedIndex(), index));
    Prefs::SetInt(PickedKey, index);
    Prefs::Save();
}

void Advance() {
    if (PickedIndex() < LastIndex) Pick(PickedIndex() + 1);
}

void OpenListInMenu(bool open) {
    Prefs::SetInt("isLevelSelection", open ? 1 : 0);
}

}  // namespace LevelMode

namespace LevelsProfile {

std::string GetLevelId(int level, const std::string& suffix) {
    return fmt::format("LevelInfo_{}_{}", level, suffix);
}

LevelInfo GetLevelInfo(int level) {
    return {.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0),
            .IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false)};
}

void SetLevelInfo(int level, LevelInfo info) {
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
}

void RecordWin(int level, int starsCount) {
    LevelInfo won = GetLevelInfo(level);
    won.StarsCount = std::max(won.StarsCount, starsCount);
    SetLevelInfo(level, won);
    // A next level that is already open is left alone, as this fresh record would set its stars
    // back to 0.
    if (!GetLevelInfo(level + 1).IsAvailable) SetLevelInfo(level + 1, {.IsAvailable = true});
}

}  // namespace LevelsProfile
}  // namespace game
