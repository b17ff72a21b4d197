#pragma once

#include "camera/modes/FollowCameraMode.h"

namespace game {

/// The camera of a hero: the player turns it freely, it swings after him as he moves sideways, and each press of aim
/// turns it a little towards the auto-aim target.
class HeroCameraMode : public FollowCameraMode {
public:
    bool AutoReset = true;       ///< it returns behind the hero by itself
    float AutoResetTimeout = 1;  ///< seconds after the player last turned it
    float AutoResetSpeed = 1;
    float AutoAimSensitivity = 1;  ///< per second
    float AutoAimDuration = 0.2f;  ///< seconds that one turn towards the target lasts

    void OnActivate() override;
    void GameUpdate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    /// Whether it also keeps drifting behind the hero while the player has not turned it.
    virtual bool DriftsWhenUntouched() const = 0;

private:
    void UpdateFollow();
    void UpdateYRotation();
    void UpdateDir();
    void UpdateAutoReset(Vec3& dir);
    void UpdateAutoAim();

    bool hasRotated = false;   ///< the player has turned it since it last returned
    float targetVelocity = 0;  ///< level speed, m/s
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;
};

/// For heroes of human size: it looks over the right shoulder. Reads a `ThirdPersonConfig`.
class ThirdPersonCameraMode : public HeroCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }

private:
    bool DriftsWhenUntouched() const override { return true; }
    Ref<SceneObject> FallbackTarget() const override { return Hero(); }
    Vec3 GetOffsetPos() const override;
    bool LooksOverShoulder() const override { return true; }
};

/// For the large heroes. Reads a `ThirdPersonConfigBIG`.
class ThirdPersonCameraModeBIG : public HeroCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }

private:
    bool DriftsWhenUntouched() const override { return false; }
};

}  // namespace game
