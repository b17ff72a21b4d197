#pragma once

#include "core/pool/IInitable.h"
#include "core/timers/SlowUpdateProc.h"
#include "player/damage/HitEntity.h"

namespace game {

class BaseNPC;

/// A character's health. Hits alarm the people around, collisions hurt, and death returns him to his pool.
class BaseStatusNPC : public HitEntity, public IInitable {
public:
    static constexpr float AlarmShoutRange = 20;  ///< metres

    Ref<game::BaseNPC> BaseNPC;  ///< the one beside it
    bool isTransformer = false;  ///< he can turn into a car

    void Init() override { Initialization(true); }
    void DeInit() override {}
    /// He may be back in his pool when this returns.
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;
    virtual void OnStatusAlarm(Ref<HitEntity> disturber);

protected:
    void OnCreate() override;
    void OnDie(DamageType damageType) override;
    /// He has survived a hard collision, or is being hurled along.
    virtual void OnCollisionSpecific() {}
    virtual void DropPickup();

private:
    void OnSwitchedOn() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnContactBegin(const Contact& contact) override;
    void CheckSpeed();

    Vec3 lastPosition;
    float checkSpeedTimer = 0;
    SlowUpdateProc slowUpdateProc{[this] { CheckSpeed(); }, 1};
};

}  // namespace game
