#include "weapons/powers/FlankHit.h"

#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "npc/BaseNPC.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "vehicles/drivers/DummyDriver.h"

namespace game {
namespace {

constexpr std::string_view EnemyTag = "AiEnemy";
constexpr float MemorySeconds = 5;  ///< for which an enemy who has left is remembered
constexpr float ActSeconds = 2.5f;
constexpr float SecondsToBlow = 1;       ///< after the act
constexpr float LyingSeconds = 3;        ///< of the victim's double, after the blow
constexpr float SecondsToForget = 0.5f;  ///< after the stage goes, the man in reach is forgotten
constexpr float TailSeconds = 3;         ///< after which the stage is put away for good

}  // namespace

void FlankHit::OnCreate() {
    if (!Instance) Instance = this;
}

void FlankHit::OnSwitchedOff() {
    EndTakeDown();
    Forget();
}

Player& FlankHit::Hero() const {
    return *player.As<Player>();
}

// Who is in reach

void FlankHit::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag != EnemyTag) return;
    const Ref<AiEnemyInfo> info = other.Object().FindAbove<AiEnemyInfo>();
    if (Flank_Btn) Flank_Btn->SetOn(static_cast<bool>(info));
    if (!info) return;
    CurrentAi = other.Object();
    CurrentEnemyId = info->Id;
}

void FlankHit::OnTriggerExit(Collider& other) {
    if (other.Object().Tag != EnemyTag) return;
    if (Flank_Btn) Flank_Btn->SetOn(false);
    if (!isonclickattack_btn) CallLater("Forget", MemorySeconds, &FlankHit::Forget);  // even if he is back by then
}

void FlankHit::Forget() {
    CurrentAi = nullptr;
    if (Flank_Btn) Flank_Btn->SetOn(false);
}

void FlankHit::OnPhysicsStep() {
    if (CurrentAi && !CurrentAi->IsOnInHierarchy()) Forget();  // who falls or is pooled leaves without a word
    if (!Hero().rootModel->IsOn() && flankAttack && !Hero().IsActive()) EndTakeDown();  // he has taken a vehicle
}

// The take-down

void FlankHit::OnClickFlank_Btn() {
    Player& hero = Hero();
    // In a car, getting in or dead his model would be shown again mid-scene; off the ground the doubles would act in
    // the air and the victim be set down there.
    const bool isFree = hero.IsActive() && !hero.IsDead() && !hero.MoveToCar && hero.Motor()->AnimOnGround;
    if (!CurrentAi || !CurrentAi->IsOnInHierarchy() || flankAttack || !isFree) return;
    EndTakeDown();  // also ends the last one's tail, which would put this stage away

    flankAttack = true;
    LastAi = CurrentAi->FindAbove<AiEnemyInfo>()->Object().Find<HitEntity>();
    PoolManager::Instance().AddBeforeReturnEvent(LastAi, {this, [this, staged = LastAi] {
                                                              if (LastAi == staged) LastAi = nullptr;
                                                          }});
    StealthAction->SetPose(hero.Object().Position(), hero.Object().Rotation());
    StealthAction->SetOn(true);
    hero.rootModel->SetOn(false);
    // The whole man is put away, not only his model: left on, he would walk off or strike the held hero unseen.
    LastAi->Object().SetOn(false);
    Forget();
    sequence = StartRoutine(Sequence());
}

Routine FlankHit::Sequence() {
    co_await Seconds(ActSeconds);
    Hero().rootModel->SetOn(true);
    DummyPlayer->SetOn(false);
    co_await Seconds(SecondsToBlow);
    co_await NextFrame();
    DealBlow();
    flankAttack = false;
    if (!corpse) CloseStage();  // who gets up stands in his own body at once, and his double would lie beside him
    co_await Seconds(LyingSeconds);
    CloseStage();
    co_await Seconds(SecondsToForget);
    Forget();
    isonclickattack_btn = false;
    co_await Seconds(TailSeconds);
    CloseStage();
}

/// The victim takes his double's place and pose first, so that his body lies where he was seen to fall.
void FlankHit::DealBlow() {
    const auto victim = LastAi.As<HumanoidStatusNPC>();
    if (!victim || victim->IsDead()) return;
    const SceneObject& fallen = StealthAction->Find<TestAttack>()->victom->Object();
    victim->Object().SetPose(fallen.Position(), fallen.Rotation());
    ShowVictim();
    DummyDriver::CopyTransformRecurse(fallen.FindChild("metarig"), victim->BaseNPC->RootModel->FindChild("metarig"));

    const auto noteCorpse = [this, victim] {
        if (const auto ragdoll = victim->CurrentRagdoll()) corpse = ragdoll->FindBelow<SkinnedRenderer>();
    };
    victim->DiedEvent.Add(this, noteCorpse);
    Strike(*victim, victim->Object().Position());
}

void FlankHit::ShowVictim() {
    const Ref<HitEntity> victim = std::exchange(LastAi, {});
    if (victim && !victim->IsDead()) victim->Object().SetOn(true);
}

void FlankHit::EndTakeDown() {
    StopRoutine(std::exchange(sequence, {}));
    CloseStage();
}

void FlankHit::CloseStage() {
    if (!StealthAction || !StealthAction->IsOn()) return;
    flankAttack = false;
    StealthAction->SetOn(false);
    Hero().rootModel->SetOn(true);
    ShowVictim();
    if (const auto skin = std::exchange(corpse, {})) skin->SetEnabled(true);
}

void TakeDownHold::BeforeStateChoice() {
    AnimationController& motor = Motor();
    if (FlankHit::IsRunning() && !motor.CharacterModel->IsOn()) motor.input = {.die = motor.input.die};
}

// The stage

void TestAttack::OnSwitchedOn() {
    for (size_t part = 0; part < MainPlayer.size(); ++part) {
        const SkinnedRenderer& worn = *MainPlayer[part];
        DummyPlayer[part]->Mesh = worn.IsActive() ? worn.Mesh : nullptr;
        DummyPlayer[part]->Materials = worn.Materials;
    }
    attacker->Object().SetPose(playerpos->Position(), playerpos->Rotation());
    attacker->Object().SetOn(true);

    if (victom) victom->Object().Destroy();
    victom = Enemy.at(static_cast<size_t>(FlankHit::Instance->CurrentEnemyId)).Copy(victompos).Find<Animator>();
    StartAttack();
}

void TestAttack::StartAttack() {
    StopRoutines();
    StartRoutine(Act());
}

Routine TestAttack::Act() {
    attacker->SetTrigger("Attack");
    co_await NextFrame();
    victom->SetTrigger("Attack");
}

}  // namespace game
