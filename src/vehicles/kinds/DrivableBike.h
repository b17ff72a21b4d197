#pragma once

#include "vehicles/DrivableVehicle.h"

namespace game {

class BikeTrigger;

/// A bicycle. Its own animator moves its rider, and collisions do it no damage.
class DrivableBike : public DrivableVehicle {
public:
    Ref<Animator> animator;
    Ref<SceneObject> metarig;  ///< a figure without a skin below the animator, whose place the hero's skeleton takes
    Ref<game::BikeTrigger> BikeTrigger;

    void Init() override {}
    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    /// He gets on or off on either side, so its way is blocked only where both sides are.
    bool IsDoorBlockedOffset(LayerMask blocked, const SceneObject& driver, Vec3& offset,
                             bool horizontalCheckOnly = false) const override;
    Ref<SceneObject> RiderSkeleton() const override { return metarig; }
    void Drive(Player& driver) override;
    void GetOut() override;

private:
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace game
