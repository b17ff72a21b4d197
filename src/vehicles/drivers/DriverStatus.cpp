/*
 * Gives whoever sits in a vehicle a body that can be hit. `Init` copies health, defence and
 * faction from the hero or from the dummy driver's character template. Later hits go on to the
 * hero himself, while a dummy's are taken here. Death tells the one it stands for and then pools
 * this object.
 */
#include "vehicles/drivers/DriverStatus.h"

#include "core/pool/PoolManager.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/drivers/DummyDriver.h"

namespace game {

void DriverStatus::Init(SceneObject& originalDriverGO, bool vulnerable) {
    Initialization(true);
    InArmoredVehicle = !vulnerable;
    Dead = false;
    playerScript = originalDriverGO.Find<Player>();
    IsPlayer = static_cast<bool>(playerScript);
    if (IsPlayer) StandFor(*playerScript);
    dummyDriver = originalDriverGO.Find<DummyDriver>();
    if (!dummyDriver) return;
    StandFor(*dummyDriver->DriverNPC.Object().FindBelow<BaseStatusNPC>());
    Health.Current = Health.Max;  // a template's is not filled
}

void DriverStatus::StandFor(const HitEntity& driver) {
    Health.Max = driver.Health.Max;
    Health.Current = driver.Health.Current;
    Defence = driver.Defence;
    Faction = driver.Faction;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool isRobot = IsPlayer && playerScript->IsTransformer;
    // Armour stops everything but `Instant` damage, except for a hero who is a transformer.
    if (InArmoredVehicle && damageType != DamageType::Instant && !isRobot) return;
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance().PlayerAttackHuman(this);
    if (IsPlayer) {
        // The hero's own health falls; the copy made in `Init` keeps its value.
        playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    } else {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
}

void DriverStatus::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    if (IsPlayer) PlayerInteractionsManager::Instance()->DieInCar();
    if (dummyDriver) dummyDriver->DriverDie();
    // Comes last, since going back to the pool also makes the dummy driver forget this status.
    PoolManager::Instance().ReturnToPool(*this);
}

}  // namespace game
