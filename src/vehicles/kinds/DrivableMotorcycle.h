#pragma once

#include "vehicles/DrivableVehicle.h"

namespace game {

/// A trigger about the head of a two-wheeler's rider: whatever touches it throws the hero off.
class BikeTrigger : public Component {
public:
    /// Once the vehicle above has its controller.
    void Init();

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<VehicleController> controller;
};

/// It is held upright by a lock on its roll, and leans by being turned.
class DrivableMotorcycle : public DrivableVehicle {
public:
    Ref<game::BikeTrigger> BikeTrigger;

    /// It keeps the colour it had.
    void Init() override;
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool IsAbleToEnter() const override { return !IsSinking(); }
    /// Only when both sides are. `offset` is the way from the driver to a free place.
    bool IsDoorBlockedOffset(LayerMask blocked, const SceneObject& driver, Vec3& offset,
                             bool horizontalCheckOnly = false) const override;
    void Drive(Player& driver) override;
    void GetOut() override;
    void StopVehicle() override;
    void ConstraintsSetup(bool isIn) override;
    void SteerStabilization(float steer) override;
    void SetDummyDriver(game::DummyDriver& driver) override;
    /// Any hit knocks a rider of the traffic's off.
    void OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) override;

    /// Turns its roll that share of the way to `angle`.
    void LeanTowards(float angle, float share);

private:
    void OnContactBegin(const Contact& contact) override;
    void ThrowDummyDriver(Ref<HitEntity> disturber, Vec3 direction);
    void LetFall();
};

}  // namespace game
