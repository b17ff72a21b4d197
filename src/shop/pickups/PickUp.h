#pragma once

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"

namespace game {

enum class AmmoTypes;

enum class PickupType { Money, Bullets, HealthPack, QuestItem, EnegryPack, Weapon, Collection };
enum class HealthPackType { Random = -1, Small, Medium, Large };

/// A turning thing that the hero, or the vehicle he drives, takes by touching it. Outside the active sectors it goes
/// back to its pool.
class PickUp : public Component {
public:
    Ref<SceneObject> RotateCenter;

    virtual PickupType Kind() const = 0;

protected:
    /// Each kind gives what it gives, then calls this.
    virtual void TakePickUp();
    void OnSwitchedOn() override { wasTaken = false; }

private:
    friend class PickUpManager;

    void OnFrame() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;
    void LeaveIfOutOfSight();

    SlowUpdateProc slowUpdateProc{[this] { LeaveIfOutOfSight(); }, 2};
    bool wasTaken = false;  ///< in this use
};

class MoneyPickup : public PickUp {
    PickupType Kind() const override { return PickupType::Money; }
    void TakePickUp() override;
};

class BulletsPickup : public PickUp {
public:
    AmmoTypes BulletType{};

private:
    PickupType Kind() const override { return PickupType::Bullets; }
    void TakePickUp() override;
};

/// It stays where it is while the hero's health is full.
class HealthPickup : public PickUp {
public:
    game::HealthPackType HealthPackType = game::HealthPackType::Small;

private:
    PickupType Kind() const override { return PickupType::HealthPack; }
    void TakePickUp() override;
};

class EnergyPickup : public PickUp {
public:
    int enegryCountInPickUp = 35;

private:
    PickupType Kind() const override { return PickupType::EnegryPack; }
    void TakePickUp() override;
};

}  // namespace game
