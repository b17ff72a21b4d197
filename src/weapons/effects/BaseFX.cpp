/*
 * Gives timed effects something to show and lets buffs stack. `BaseFX` ties the timed start and
 * stop to the hooks `ActivateFX` and `DeactivateFX`, which its subclasses fill with particles,
 * trails or whole objects. `BaseBuff` counts stacks and passes its own starts and stops on to an
 * optional `BaseFX`.
 */
#include "weapons/effects/BaseFX.h"

#include "core/session/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"

namespace game {

void BaseFX::StartEffect() {
    TimedEffect::StartEffect();
    // A start during a running effect calls the hook again with no `DeactivateFX` between, so
    // hooks must bear repetition.
    ActivateFX();
}

void BaseFX::StopEffect() {
    TimedEffect::StopEffect();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const Ref<Particles>& effect : ParticleEffects) effect->Play();
}

void BaseParticlesVFX::DeactivateFX() {
    for (const Ref<Particles>& effect : ParticleEffects) effect->Stop();
}

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    for (const Ref<Particles>& effect : OneshotParticles) effect->Emit(1);
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const Ref<TrailRenderer>& trail : Trails) trail->Object().SetOn(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    for (const Ref<TrailRenderer>& trail : Trails) trail->Object().SetOn(false);
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) object->SetOn(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) object->SetOn(false);
}

void AreaVFX::OnStart() {
    if (DebugLog_AreaVFX && GameManager::ShowDebugs) Log::Info("AreaVFX {} started", Object().Name);
    // Whoever owns the effect may have started it already; a second start would set a grown radius
    // back to its beginning.
    if (!IsEffectActive()) StartEffect();
}

void AreaVFX::ActivateFX() {
    ApplyRadius(SampleCollider ? SampleCollider->Radius() : DefaultRadius());
    for (const Ref<SceneObject>& object : GameObjects) object->Find<Particles>()->Play();
}

void AreaVFX::DeactivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) object->Find<Particles>()->Stop();
}

void AreaVFX::OnPhysicsStep() {
    BaseFX::OnPhysicsStep();
    // Checked after the base step, so that an effect which has just ended is not resized.
    if (IsEffectActive()) ApplyRadius(SampleCollider ? SampleCollider->Radius() : Grown(currRadius));
}

void AreaVFX::ApplyRadius(float radius) {
    currRadius = radius;
    // A radius of 4 with multipliers 0.5, 0 and 0.5 gives the scale 2, 1, 2.
    const auto scaled = [radius](float multiplier) { return multiplier == 0 ? 1 : multiplier * radius; };
    const Vec3 scale(scaled(ScaleMultiplier.x), scaled(ScaleMultiplier.y), scaled(ScaleMultiplier.z));
    for (const Ref<SceneObject>& object : GameObjects) object->SetLocalScale(scale);
}

void BaseBuff::OnStart() {
    if (!VFX) return;
    // Copied once, so that the visual lasts as long as the buff; a duration changed later does not
    // reach it.
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    // At the limit no stack is added, but the timed start and the visual still run. The count
    // rises before the hook, which therefore sees the new number.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    TimedEffect::StartEffect();
    if (VFX) VFX->StartEffect();
}

void BaseBuff::StopEffect() {
    // `ClearStacksEffects` finds the count already at 0, so a subclass must remember for itself
    // what it has to undo.
    currStacks = 0;
    ClearStacksEffects();
    TimedEffect::StopEffect();
    if (VFX) VFX->StopEffect();
}

}  // namespace game
