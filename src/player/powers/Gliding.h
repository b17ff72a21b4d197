#pragma once

#include "player/motor/MotorAbility.h"

namespace game {

/// A long fall turns into a dive that can be steered. It does not slow the fall. Rope flights share its camera.
class Gliding : public MotorAbility {
public:
    float superheroAirSpeed = 5;       ///< m/s the way he faces
    float superheroFastAirSpeed = 10;  ///< m/s more the way the stick points
    float fallToGlideSpeed = 10;       ///< m/s downwards
    float MinHeightForGlide = 5;       ///< metres free below him

    void SetGliding(bool on);
    bool EnoughHeightForGlide() const;
    /// Until he lands, clings, swims or takes to flight.
    void UseFlyCamera(bool fastTranslation);

private:
    void OnStuckToGround() override { SetGliding(false); }
    void OnAirborne() override;
    void AfterVelocityChoice() override;
    void OnResurrect() override { SetGliding(false); }

    void ReturnCamera();

    bool flyCameraEnabled = false;
};

}  // namespace game
