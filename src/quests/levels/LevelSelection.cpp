/*
 * Drives two level lists and the loading that follows a choice. One list sets up a fixed row of
 * buttons from the stored indexes of LevelMode, which start at 0. The other copies a template for
 * each level and reads star records by number, from 1. A choice there comes back through the
 * listener given to Init, and the manager stores the number, opens the loading panel and loads the
 * game scene after a delay.
 */
#include "quests/levels/LevelSelection.h"

#include "core/session/GameManager.h"
#include "core/util/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "ui/menu/UIMenu.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

// Sets each star on or off, so the result does not depend on its earlier state. With three stars
// and a count of 2, indexes 0 and 1 are on and 2 is off.
void ShowFirst(const std::vector<Ref<SceneObject>>& stars, int count) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetOn(i < count);
}

}  // namespace

void LevelSelectionCustom::OnStart() {
    for (int i = 0; i < std::ssize(Levels); ++i) {
        LevelButton& level = *Levels[i];
        // The unlocked index itself is open: at 2, button 2 can be pressed and button 3 is the
        // first one locked.
        const bool isLocked = i > LevelMode::UnlockedIndex();
        level.levelno->SetText(fmt::format("0{}", i + 1));
        level.Lock->SetOn(isLocked);
        level.Active->SetOn(i == LevelMode::PickedIndex());
        level.btn->Interactable = !isLocked;
    }
}

void LevelSelectionCustom::ModeIndex(int val) {
    UIMenu::ModeIndex(val);
}

void LevelButtonController::Init(LevelSelected levelSelected, LevelInfo levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _level = level;
    ShowFirst(Stars, levelInfo.IsAvailable ? levelInfo.StarsCount : 0);
    Button->Interactable = levelInfo.IsAvailable;
    LevelText->SetText(std::to_string(level));
}

void LevelSelectManager::OnCreate() {
    // No earlier win can open level 1, so it is opened here, before the loop reads the records.
    // Its star count is carried over.
    if (const LevelInfo first = LevelsProfile::GetLevelInfo(1); !first.IsAvailable) {
        LevelsProfile::SetLevelInfo(1, {.StarsCount = first.StarsCount, .IsAvailable = true});
    }
    if (!LevelButtonPrefab) return;
    for (int level = 1; level <= LevelsCount; ++level) {
        SceneObject& button = LevelButtonPrefab.Copy(Object());
        button.SetLocalScale(Vec3(1));
        button.Find<LevelButtonController>()->Init({this, &LevelSelectManager::SelectLevel},
                                                   LevelsProfile::GetLevelInfo(level), level);
        button.SetOn(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    constexpr float LoadDelay = 0.5f;
    if (*GameManager::ShowDebugs) Log::Info("Selected level = {}", level);
    MApplication::CurrentLevel = level;
    MenuPanelManager->OpenPanel(LoadingPanel);
    CallLater("LoadLevel", LoadDelay, &LevelSelectManager::LoadLevel);
}

void LevelSelectManager::LoadLevel() {
    Scenes::Load(EnumName(Constants::Scenes::Game));
}

void WinnerStarsController::SetStarts(int starsCount) {
    ShowFirst(Stars, starsCount);
}

void LevelReset::OnPointerClick(const PointerPtr&) {
    Scenes::LoadGradually(Scenes::ActiveName());
}

void LoadingGamePlay::OnSwitchedOn() {
    async = Scenes::LoadGradually(scene);
    // Holds the new scene back until OnFrame sees enough progress.
    async->AllowActivation = false;
}

void LoadingGamePlay::OnFrame() {
    constexpr float Ready = 0.9f;
    ProgressBar->SetValue(async->Progress);
    if (async->Progress >= Ready) async->AllowActivation = true;
}

}  // namespace game
