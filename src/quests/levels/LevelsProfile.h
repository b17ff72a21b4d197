#pragma once

#include <string>

namespace game {

/// What the menu and the game scene tell each other about the level mode, in plain stored keys. Indexes start at 0.
namespace LevelMode {

inline constexpr int LastIndex = 8;

bool IsChosen();
int PickedIndex();
void Pick(int index);
/// The furthest level that may be picked. Playing an earlier one again does not lower it.
int UnlockedIndex();
/// After a win: picks the next level, if there is one.
void Advance();
void OpenListInMenu(bool open);

}  // namespace LevelMode

struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// The star records, by level number from 1.
namespace LevelsProfile {

inline constexpr const char* LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
inline constexpr const char* LevelInfo_StarsCount = "LevelInfo.StarsCount";

std::string GetLevelId(int level, const std::string& suffix);
LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, LevelInfo info);
/// Keeps the better result, and makes the next level available.
void RecordWin(int level, int starsCount);

}  // namespace LevelsProfile
}  // namespace game
