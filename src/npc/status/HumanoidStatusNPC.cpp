/*
 * Swaps a person for a pooled ragdoll when he is knocked down or dies. The ReplaceOnRagdoll
 * overloads share one path: TakeRagdoll fetches the ragdoll, PoseRagdoll copies his pose onto it
 * and throws it, and HandOverToRagdoll switches him off and leaves it as a corpse or to a
 * RagdollWakeUper. The order matters, since the later steps work on the currentRagdoll that the
 * first one sets. That field also tells whether he is down already, and OnRagdollReturning clears
 * it when the ragdoll goes back to its pool.
 */
#include "npc/status/HumanoidStatusNPC.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Body.h"
#include "npc/BaseNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/EffectDifferentiator.h"
#include "npc/ragdoll/RagdollDrowning.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "player/sensors/CharacterWaterSensor.h"
#include "player/services/PlayerDieManager.h"

namespace game {
namespace {

constexpr float DeductedHpForDrowning = 12;
constexpr float VelocityTreshold = 30;  ///< the damage beyond which a body is thrown no faster
constexpr float VelocityReduction = 5;  ///< damage for each m/s

bool IsPlayers(const Ref<HitEntity>& entity) {
    return entity && entity->Faction == Faction::Player;
}

RagdollType EffectOf(DamageType damageType) {
    switch (damageType) {
        case DamageType::Net: return RagdollType::Net;
        case DamageType::Ballon: return RagdollType::ballon;
        case DamageType::Bubble: return RagdollType::Bubble;
        case DamageType::Flank: return RagdollType::Flank;
        default: return RagdollType::Fire;
    }
}

void CopyPose(const SceneObject& model, SceneObject& ragdoll, Vec3 velocity) {
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(Layer::SmallDynamic);
    if (const Ref<Body> bone = ragdoll.Find<Body>()) bone->SetKinematic(false).SetVelocity(velocity);
    for (SceneObject* child : ragdoll.Children()) {
        // Bones are matched by name, level by level; a child without a twin is left as it is, with
        // all that hangs from it.
        if (const Ref<SceneObject> twin = model.FindChild(child->Name)) CopyPose(*twin, *child, velocity);
    }
}

}  // namespace

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    // Or he would be thrown by, and his death blamed on, whoever hit him in his last life.
    LastHitOwner = nullptr;
    LastDamage = 0;
    if (WaterSensor) WaterSensor->Init(this);
}

void HumanoidStatusNPC::DeInit() {
    // Pooled alive while he lies there, he takes his ragdoll along: it would get up as whoever he is next.
    if (currentWakeUper && !Dead) {
        currentWakeUper->DeInitRagdoll(true, false, true);
        // The ragdoll goes back now, not after the delay that ending it as a corpse may have set.
        PoolManager::Instance().ReturnToPool(currentRagdoll);
    }
    // A corpse that still lies about is disowned here, so its later return to the pool no longer
    // touches him.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    IsInWater = false;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                              float defenceReduction) {
    if (Dead) return;
    if (IsPlayers(owner)) FactionsManager::Instance().PlayerAttackHuman(this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    IsInWater = true;
    LastWaterHeight = waterHight;
    // A counter of 2 deals 24 damage. The water is noted first, because HandOverToRagdoll reads it
    // if this hit fells him.
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning);
}

void HumanoidStatusNPC::OnCollisionSpecific() {
    if (Ragdollable) ReplaceOnRagdoll(!Dead, DamageType::Bullet);
}

void HumanoidStatusNPC::OnDie(DamageType damageType) {
    if (Dead) return;
    if (IsPlayers(LastHitOwner)) FactionsManager::Instance().CommitedACrime();
    // Someone on his feet leaves a new corpse; someone already down becomes one where he lies,
    // without a death event from the ragdoll. Both come before BaseStatusNPC::OnDie, as
    // TakeRagdoll refuses the dead.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, damageType);
    } else if (currentWakeUper) {
        currentWakeUper->DeInitRagdoll(true, false, false);
    }
    BaseStatusNPC::OnDie(damageType);
}

Ref<SceneObject> HumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? game::RagdollWakeUper::HipsOf(*currentRagdoll) : nullptr;
}

Ref<SceneObject> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, DamageType damageType) {
    if (!TakeRagdoll(canWakeUp)) return nullptr;
    const Ref<EffectDifferentiator> effects = currentRagdoll->Find<EffectDifferentiator>();
    if (effects) effects->type = EffectOf(damageType);
    PoseRagdoll();
    if (effects) effects->isActualSpawm = true;
    return HandOverToRagdoll(canWakeUp);
}

Ref<SceneObject> HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, DamageType damageType) {
    const Ref<SceneObject> ragdoll = ReplaceOnRagdoll(canWakeUp, damageType);
    // The impulse comes on top of the velocity that CopyPose gave the bones when it freed them to
    // move.
    if (ragdoll) GetRagdollHips()->Find<Body>()->AddForce(forceVector, ForceMode::Impulse);
    return ragdoll;
}

Ref<SceneObject> HumanoidStatusNPC::ReplaceOnRagdoll(float health) {
    if (!TakeRagdoll(health > 0)) return nullptr;
    // It must not show what befell its last owner.
    if (const auto effects = currentRagdoll->Find<EffectDifferentiator>()) effects->type = RagdollType::Fire;
    PoseRagdoll();
    BaseNPC->TryTalk(PhraseType::Alarm);
    return HandOverToRagdoll(health > 0);
}

bool HumanoidStatusNPC::TakeRagdoll(bool canWakeUp) {
    // The dead are in their pool, and have left their corpse already.
    if (!Ragdoll || currentRagdoll || Dead) return false;
    // Only somebody who won't get up, and isn't marked IsTransformer, may get a ragdoll chosen by
    // the last damage type; if there is none, he gets the usual Ragdoll.
    const Ref<PlayerDieManager> deaths = !canWakeUp && !IsTransformer ? PlayerDieManager::Instance() : nullptr;
    const Template specific = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr;
    dummyragdol = specific ? specific : Ragdoll;

    PoolManager& pool = PoolManager::Instance();
    if (pool.IsExhausted(dummyragdol))
        throw std::runtime_error("Current ragdoll for object " + Object().Name + " not inited!");
    currentRagdoll = pool.GetFromPool(dummyragdol, Object().Position(), Object().Rotation());
    // True only if there is also a RagdollWakeUper template to get him up. The event keeps this
    // answer until the ragdoll returns.
    const bool getsUp = canWakeUp && RagdollWakeUper;
    pool.AddBeforeReturnEvent(currentRagdoll,
                              {this, [this, getsUp](SceneObject& ragdoll) { OnRagdollReturning(ragdoll, getsUp); }});
    return true;
}

void HumanoidStatusNPC::OnRagdollReturning(SceneObject& ragdoll, bool canWakeUp) {
    if (currentRagdoll != &ragdoll) return;  // the corpse of an earlier life
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    // An owner who can't get up has nothing to come back for once his ragdoll goes, so he is
    // pooled with it; one who can is left to his RagdollWakeUper.
    if (!canWakeUp) PoolManager::Instance().ReturnToPool(this);
}

void HumanoidStatusNPC::PoseRagdoll() {
    // Damage of 20 throws the bones at 20 / 5 = 4 times the hit vector; 100 is cut to 30 and gives
    // 6.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    currentRagdoll->SetOn(false);
    CopyPose(*BaseNPC->RootModel, *currentRagdoll, LastHitVector * (LastDamage / VelocityReduction));
    currentRagdoll->SetOn(true);
}

Ref<SceneObject> HumanoidStatusNPC::HandOverToRagdoll(bool canWakeUp) {
    SceneObject& ragdoll = *currentRagdoll;
    Object().SetOn(false);
    if (IsInWater) RagdollDrowning::AddUntilReturnOf(ragdoll, *GetRagdollHips(), LastWaterHeight);

    if (!canWakeUp) {
        game::RagdollWakeUper::SetupRagdollMark(*GetRagdollHips());
        if (RagdollDestroyTime > 0) PoolManager::Instance().ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
    } else if (RagdollWakeUper) {
        currentWakeUper = game::RagdollWakeUper::Attach(ragdoll, RagdollWakeUper);
        // His health goes along as plain numbers, and DeInitRagdoll brings back what is left of it
        // when he gets up.
        currentWakeUper->Init(Object(), Health.Max, Health.Current, Defence, Faction);
    }
    return ragdoll;
}

}  // namespace game
