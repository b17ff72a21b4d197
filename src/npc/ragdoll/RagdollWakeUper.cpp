/*
 * Carries a felled character from lying limp through a blend into a get-up clip and back to his
 * owner, or ends him as a corpse. Init ties the ragdoll to its owner and starts the wait for rest;
 * SetRagdollWakeUpStatus then moves him between limp and getting up. OnLateFrame runs the blend
 * and starts FinishGettingUp, which leads to DeInitRagdoll, where a death ends too. While
 * mainObject is empty no owner is waiting, and the state changes, the blend and the ending do
 * nothing.
 */
#include "npc/ragdoll/RagdollWakeUper.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "npc/ragdoll/RagdollDrowning.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"

namespace game {
namespace {

constexpr float getUpTransTime = 0.05f;  ///< seconds in which the root is put under the body
constexpr float ForceWakeupTime = 10;    ///< seconds after which a hero counts as pinned down
constexpr float PushRigidbodiesRadius = 10;
constexpr float PushForce = 500;
constexpr float PeriodicDamage = 10;
constexpr float ResistTimeout = 3;  ///< seconds between his struggles

}  // namespace

RagdollWakeUper& RagdollWakeUper::Attach(SceneObject& ragdoll, const Template& prefab) {
    if (const Ref<RagdollWakeUper> own = ragdoll.FindBelow<RagdollWakeUper>()) return *own;
    RagdollWakeUper& pooled = *PoolManager::Instance().GetFromPool<RagdollWakeUper>(prefab);
    pooled.Object().SetParent(HipsOf(ragdoll), Keep::LocalPose);
    return pooled;
}

void RagdollWakeUper::Init(SceneObject& rootObject, float maxHp, float currentHp, const Defence& newDefence,
                           Faction newFaction) {
    anim = Object().FindAbove<Animator>();
    anim->SetController(WakeUpAnimController);
    anim->Rebind();
    anim->SetEnabled(false);
    rootTransform = anim->Object();
    hips = HipsOf(*rootTransform);

    if (mainObject) rdStatus->DeInit();  // the hero can be felled again where he lies
    // A FinishGettingUp left over from the last fall would otherwise hand him back in the middle
    // of this one.
    StopRoutines();
    mainObject = rootObject;
    mainHitEntity = rootObject.Find<HitEntity>();
    mainHuman = mainHitEntity.As<Human>();
    humanoidNPC = mainHitEntity.As<HumanoidStatusNPC>();
    if (!mainHuman && !humanoidNPC) return;

    CurrentState = RagdollState::Ragdolled;
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : humanoidNPC->RagdollDestroyTime;
    knockdownTime = Time::Now();
    bodyParts.clear();
    for (SceneObject* child : rootTransform->Children()) CollectBodyParts(*child);
    rdStatus = Object().Find<RagdollStatus>();
    rdStatus->Init(maxHp, currentHp, newDefence, *rootTransform, newFaction);
    rdStatus->CheckWakeUpAbility();
}

/// Only the hips and what hangs from them: no clip moves the rest, so a blend would leave it turned.
void RagdollWakeUper::CollectBodyParts(SceneObject& object) {
    // The tag shuts out the whole branch. A parent is listed before its children, so the blend
    // never turns a bone after setting those below it.
    if (object.Tag == "Untweakable") return;
    if (object.IsUnder(*hips)) bodyParts.push_back({object});
    for (SceneObject* child : object.Children()) CollectBodyParts(*child);
}

/// Hands the bones to the simulation, or to the animator.
void RagdollWakeUper::SetLimp(bool isLimp) {
    anim->SetEnabled(!isLimp);
    for (const Ref<Body>& bone : rootTransform->FindAllBelow<Body>()) bone->SetKinematic(!isLimp);
}

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    // Lets only a real change through: true while he is limp, false while he is getting up or
    // animated. A second true during the blend returns here and leaves the stored pose alone.
    if (!mainObject || wakeUp != (CurrentState == RagdollState::Ragdolled)) return;
    if (wakeUp) return BeginGettingUp();
    // Stops a pending handover, which would switch his owner on while the body is limp again.
    StopRoutines();
    rdStatus->CheckWakeUpAbility();
    SetLimp(true);
    CurrentState = RagdollState::Ragdolled;
}

void RagdollWakeUper::BeginGettingUp() {
    CurrentState = RagdollState::BlendToAnim;
    rdEndTime = knockdownTime = Time::Now();
    // The fallen pose has to be read before SetLimp and Rebind below give the bones to the
    // animator.
    for (BodyPart& part : bodyParts) {
        part.StoredPosition = part.Transform->Position();
        part.StoredRotation = part.Transform->Rotation();
    }
    rdFeetPosition = (PositionOf(HumanBone::LeftToes) + PositionOf(HumanBone::RightToes)) / 2.f;
    rdHeadPosition = PositionOf(HumanBone::Head);
    rdHipPosition = hips->Position();

    // Hips whose front points upwards mean that he lies on his back: a y of 0.7 picks the back
    // clip, -0.7 or exactly 0 the chest clip.
    const bool liesOnBack = hips->Forward().y > 0;
    currentReplaceTime = liesOnBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    SetLimp(false);
    anim->Rebind();
    anim->SetBool(liesOnBack ? "GetUpFromBack" : "GetUpFromChest", true);
}

void RagdollWakeUper::OnLateFrame() {
    if (CurrentState != RagdollState::BlendToAnim || !mainObject) return;
    const float elapsed = Time::Now() - rdEndTime;
    // AnchorRoot measures the clip's pose, so it has to come before the loop writes the fallen
    // pose over it.
    if (elapsed <= getUpTransTime) AnchorRoot();

    // Stays at 1 while the root is being anchored, then falls to 0. With a BlendTime of 0.5, an
    // elapsed 0.02 s gives 1.06, clamped to 1, and 0.3 s gives 0.5.
    const float fallenShare = Clamp01(1 - (elapsed - getUpTransTime) / BlendTime);
    for (const auto& [bone, storedPosition, storedRotation] : bodyParts) {
        // Only the hips are moved; the other bones follow by rotation alone, which keeps their
        // distances to their parents.
        if (bone == hips) bone->SetPosition(Lerp(bone->Position(), storedPosition, fallenShare));
        bone->SetRotation(Slerp(bone->Rotation(), storedRotation, fallenShare));
    }
    if (fallenShare > 0) return;

    anim->SetBool("GetUpFromBack", false);
    anim->SetBool("GetUpFromChest", false);
    CurrentState = RagdollState::Animated;
    StartRoutine(FinishGettingUp());
}

/// The root stayed where he fell. This puts it, level, where the clip's first pose lies as the body does.
void RagdollWakeUper::AnchorRoot() {
    const Vec3 feet = (PositionOf(HumanBone::LeftFoot) + PositionOf(HumanBone::RightFoot)) / 2.f;
    // If the body points to 90 degrees from feet to head and the clip's pose to 30, the root turns
    // by 60.
    const float turn = Heading(rdHeadPosition - rdFeetPosition) - Heading(PositionOf(HumanBone::Head) - feet);
    rootTransform->SetEulerAngles({0, Heading(rootTransform->Forward()) + turn, 0});

    // Turning the root has swung the hips around it, so the shift is measured only now. With the
    // root at x = 4, the clip's hips at 7 and the fallen hips at 10, the root goes to 7.
    const Vec3 spot = rootTransform->Position() + rdHipPosition - hips->Position();
    rootTransform->SetPosition(WithY(spot, GroundHeightAt(WithY(spot, std::max(spot.y, rdHipPosition.y)))));
}

/// The point's own height where there is no ground.
float RagdollWakeUper::GroundHeightAt(Vec3 point) const {
    constexpr Vec3 Lift{0, 0.2f, 0};
    for (const RaycastHit& hit :
         Physics::RaycastAll(point + Lift, Axis::Down, Infinity, RayLayerMask, Triggers::Ignore)) {
        // His own limbs don't count as ground, or he would be stood on top of himself.
        if (!hit.Object->IsUnder(*rootTransform)) return hit.Point.y;
    }
    return point.y;
}

Routine RagdollWakeUper::FinishGettingUp() {
    co_await Seconds(currentReplaceTime);
    DeInitRagdoll(false, true, false);
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    const Ref<SceneObject> owner = std::exchange(mainObject, {});  // at once, since his death comes back here
    if (!owner) return;
    // The limbs may have slid away from the root, so a dead or instant ending goes by the hips;
    // after getting up, the root has been anchored under him and serves.
    owner->SetPose((mainObjectDead || instantly ? hips : rootTransform)->Position(), rootTransform->Rotation());
    SetLimp(true);
    anim->SetController(nullptr);
    rdStatus->DeInit();
    SetupRagdollMark(*hips);
    PoolManager::Instance().ReturnToPool(this);

    if (mainObjectDead) {
        LeaveCorpse(callOnDieEvent);
    } else {
        // OnHealthChange passes harm on to a hero as it comes; for anybody else, what the ragdoll
        // lost while lying there reaches him here.
        mainHitEntity->Health.Set(rdStatus->Health.Current);
        if (mainHuman) {
            ReturnHero();
        } else {
            PoolManager::Instance().ReturnToPool(rootTransform);
        }
        // Comes last, so that he is switched on with his pose and health already in place.
        owner->SetOn(true);
    }
    mainHitEntity = nullptr;
}

void RagdollWakeUper::LeaveCorpse(bool callOnDieEvent) {
    if (callOnDieEvent) mainHitEntity->OnDieEventCaller();
    if (ragDollDestroyTime <= 0) return;
    if (mainHuman) {
        mainHuman->DestroyRagdollTime = Time::Now() + ragDollDestroyTime;
    } else {
        PoolManager::Instance().ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
    }
}

void RagdollWakeUper::ReturnHero() {
    mainHuman->ClearCurrentRagdoll();
    if (const Ref<Player> hero = mainHuman.As<Player>()) {
        CameraManager& camera = *CameraManager::Instance();
        camera.SetCameraTarget(hero->Object());
        camera.ResetCameraMode();
        camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");
        hero->ResetRotation();
        hero->SetEnabled(true);
        hero->Motor()->ResetCollisionNormal();
    }
    mainHuman->CheckReloadOnWakeUp();
}

void RagdollWakeUper::TryWakeup() {
    // Felled at 100 s, a hero gets no help before 110 s. After that each call pushes vehicles and
    // hurts him; only the struggle further down waits for ResistTimeout.
    if (!IsPlayer() || Time::Now() < knockdownTime + ForceWakeupTime) return;
    PushVehiclesAway();
    rdStatus->OnHit(DamageType::Instant, nullptr, PeriodicDamage, hips->Position());
    if (Time::Now() < resistTime + ResistTimeout) return;
    resistTime = Time::Now();
    for (const BodyPart& part : bodyParts) {
        SceneObject& bone = *part.Transform;
        // Goes half the way to the unturned local pose: a joint at 60 degrees is set to 30.
        if (bone.Find<Body>()) bone.SetLocalRotation(Slerp(bone.LocalRotation(), Quat(), 0.5f));
    }
}

void RagdollWakeUper::PushVehiclesAway() const {
    const Vec3 center = hips->Position();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(center, PushRigidbodiesRadius, MaskOf({Layer::BigDynamic}))) {
        if (const Ref<Body> body = collider->AttachedBody())
            body->AddExplosionForce(PushForce, center, PushRigidbodiesRadius);
    }
}

void RagdollWakeUper::OnHealthChange(float amount) {
    if (!mainObject) return;
    if (mainHuman) {
        mainHuman->Health.Change(-amount);
    } else {
        // Knocks him down again if he was getting up; while he is still limp the call changes
        // nothing.
        SetRagdollWakeUpStatus(false);
    }
}

void RagdollWakeUper::Drowning(float waterDepth) {
    if (!mainObject || !humanoidNPC) return;
    SetRagdollWakeUpStatus(false);
    RagdollDrowning::AddUntilReturnOf(*rootTransform, *hips, waterDepth);
}

}  // namespace game
