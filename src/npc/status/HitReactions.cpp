#include "npc/status/HitReactions.h"

#include "core/sound/PointSoundManager.h"
#include "engine/animation/Animator.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"

namespace game {

void HitReactions::OnCreate() {
    npc = Object().Find<BaseNPC>();
    // He cries before a fatal hit pools him, and flinches after a first one has changed his animator's machine.
    npc->StatusNpc->OnHitEvent.Add(this, &HitReactions::CryOut);
    npc->StatusNpc->DamageEvent.Add(this, &HitReactions::Flinch);
}

void HitReactions::CryOut() {
    constexpr float SecondsBetweenCries = 0.7f;
    constexpr float Volume = 0.7f;
    const bool isDying = npc->StatusNpc->Health.Current <= 0;
    if (!IsActive() || (!isDying && Time::Now() < nextCryTime)) return;
    nextCryTime = Time::Now() + SecondsBetweenCries;
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), Random().Pick(isDying ? Death : Pain), Volume);
}

void HitReactions::Flinch() {
    if (IsActive()) npc->NPCAnimator->SetTrigger("Hit");
}

}  // namespace game
