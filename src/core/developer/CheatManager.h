#pragma once

#include "core/Game.h"

namespace game {

class HitEntity;
class PlayerSwitchTest;

/// What the cheat panel's buttons do.
class CheatManager : public Component {
public:
    Ref<SceneObject> cheatPanel;  ///< on with `--developer` only
    int expForAdd = 1000000;
    int healthForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    /// Gives the money to buy one.
    void GetWeapon() { AddMoney(); }
    /// Of the marked quest.
    void CompleteTask();
    /// To the map's waypoint.
    void Teleport();

private:
    void OnCreate() override;
};

/// Does things to an entity: the hero, unless it is given another.
class TestsHelper : public Component {
public:
    Ref<HitEntity> CurrentHitEntity;
    float dmg = 100;
    bool CanWakeUp = true;

    /// These two throw without a suitable entity.
    void SetDamage();
    void ChangeOnRagdoll();
    /// Lets help be offered without a pause between offers.
    void HelpfulAds();

private:
    void OnStart() override;
};

/// The window of their buttons, which F1 opens and closes.
class CheatPanel : public Component {
public:
    Ref<CheatManager> Cheats;
    Ref<TestsHelper> Tests;
    Ref<PlayerSwitchTest> Switch;

private:
    void OnDeveloperPanel() override;
    void DrawButtons();

    bool isOpen = false;
};

}  // namespace game
