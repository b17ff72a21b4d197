#pragma once

#include "player/motor/MotorAbility.h"
#include "weapons/powers/PowerWeapons.h"

namespace engine {
class Animator;
class SkinnedRenderer;
}  // namespace engine

namespace game {

class Player;

/// The take-down, on a trigger of the hero's. Doubles act it out while the real pair are hidden; then the blow is
/// dealt.
class FlankHit : public PowerWeapon {
public:
    static inline Ref<FlankHit> Instance;

    Ref<SceneObject> Flank_Btn;
    Ref<SceneObject> StealthAction;  ///< the stage, which carries a `TestAttack`
    Ref<SceneObject> DummyPlayer;    ///< the hero's double

    Ref<SceneObject> CurrentAi;  ///< the "AiEnemy" in reach
    int CurrentEnemyId = 0;
    bool flankAttack = false;          ///< from the press to the blow
    bool isonclickattack_btn = false;  ///< a template's: who leaves is not forgotten; the end of a take-down clears it

    FlankHit() : PowerWeapon(DamageType::Flank) {}

    static bool IsRunning() { return Instance && Instance->flankAttack; }
    void OnClickFlank_Btn();
    /// Clears the stage and shows whoever is hidden. A blow that is still to come is not dealt, and the man in reach is
    /// not forgotten.
    void EndTakeDown();

private:
    void OnCreate() override;
    void OnSwitchedOff() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Player& Hero() const;
    void Forget();
    Routine Sequence();
    void DealBlow();
    void ShowVictim();
    void CloseStage();

    Ref<HitEntity> LastAi;        ///< the victim, while he is hidden
    Ref<SkinnedRenderer> corpse;  ///< hidden while his double lies there
    RoutineHandle sequence;
};

/// Keeps the hero where he is while his double stands in for him.
class TakeDownHold : public MotorAbility {
    void BeforeStateChoice() override;
};

/// The take-down's stage: whenever it is switched on it dresses and places the doubles, and starts them.
class TestAttack : public Component {
public:
    std::vector<Template> Enemy;  ///< by `AiEnemyInfo::Id`
    Ref<Animator> attacker;
    Ref<Animator> victom;  ///< the present copy of an `Enemy`
    Ref<SceneObject> playerpos;
    Ref<SceneObject> victompos;
    /// The skins of the hero and of his double, part by part.
    std::vector<Ref<SkinnedRenderer>> MainPlayer, DummyPlayer;

    void StartAttack();

private:
    void OnSwitchedOn() override;
    Routine Act();
};

}  // namespace game
