/*
 * Fills in settings that a weapon was left without, finds its owner and tells whether it may
 * attack again, leaving the attacks to derived classes.
 */
#include "weapons/Weapon.h"

#include "camera/CameraManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/status/BodyPartDamageReciever.h"

namespace game {

void Weapon::OnStart() {
    if (AttackDistance <= 0) {
        AttackDistance = Archetype == WeaponArchetype::Melee ? 1 : CameraManager::Instance()->ViewCamera->FarClip;
    }
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    WeaponOwner = Rerouted(Object().FindAbove<HitEntity>(Search::IncludeOff));
}

bool Weapon::IsOnCooldown() const {
    // With a delay of 0.5, an attack at 10 s blocks the next until 10.5.
    return Time::Now() - lastAttackTime < AttackDelay;
}

void Weapon::PlaySound(Ref<AudioSource> source, const AudioClip* clip) {
    if (source) source->PlayOneShot(clip);
}

void Weapon::PlayHitSound(Vec3 hitPosition) const {
    if (SoundHit) PointSoundManager::Instance()->Play3DSoundOnPoint(hitPosition, SoundHit);
}

Ref<HitEntity> Rerouted(Ref<HitEntity> entity) {
    // Returned even when empty, so a hit on such a bone reaches nobody instead of falling back to
    // the bone itself.
    if (const auto bone = entity.As<RagdollDamageReciever>()) return bone->RdStatus;
    const auto part = entity.As<BodyPartDamageReciever>();
    return part ? part->RerouteEntity : entity;
}

}  // namespace game
