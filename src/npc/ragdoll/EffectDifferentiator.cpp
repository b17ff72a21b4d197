/*
 * Switching the ragdoll on shows the one effect that matches its type, so the type must be set
 * beforehand. Switching it off after real use hides the effects and resets them for the next use.
 */
#include "npc/ragdoll/EffectDifferentiator.h"

#include "engine/render/Renderer.h"
#include "weapons/powers/FlankHit.h"

namespace game {

Ref<SceneObject> EffectDifferentiator::EffectOf(RagdollType kind) const {
    const auto index = static_cast<size_t>(kind);
    // A flank kill has no effect of its own, and a list too short for the kind also yields null,
    // which turns every listed effect off.
    return kind != RagdollType::Flank && index < effects.size() ? effects[index] : nullptr;
}

void EffectDifferentiator::OnSwitchedOn() {
    for (const Ref<SceneObject>& effect : effects) {
        if (effect) effect->SetOn(effect == EffectOf(type));
    }
    // A take-down shows a double in its place.
    if (const auto skin = Object().FindBelow<SkinnedRenderer>()) skin->SetEnabled(!FlankHit::IsRunning());
}

void EffectDifferentiator::OnSwitchedOff() {
    // Clearing the flag here makes the cleanup run once for each use.
    if (!std::exchange(isActualSpawm, false)) return;
    for (const Ref<SceneObject>& effect : effects) {
        if (effect) effect->SetOn(false);
    }
    if (const Ref<SceneObject> balloon = EffectOf(RagdollType::ballon)) balloon->SetLocalPosition(BallonStartPos);
    if (const Ref<SceneObject> bubble = EffectOf(RagdollType::Bubble)) bubble->SetLocalPosition(BubbleStartPos);

    const bool bursts = type == RagdollType::ballon || type == RagdollType::Bubble;
    if (bursts && !DisableEffects.empty() && DisableEffects.front()) {
        // Detached first, so that it does not go off together with the ragdoll.
        DisableEffects.front()->SetParent(nullptr);
        DisableEffects.front()->SetOn(true);
    }
}

}  // namespace game
