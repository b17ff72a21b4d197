#pragma once

#include "vehicles/ai/Autopilot.h"
#include "vehicles/kinds/DrivableCar.h"

namespace game {

class Transformer;

/// The car that the robot hero folds into.
class DrivableCarForTransformer : public DrivableCar {
public:
    bool IsAbleToEnter() const override { return true; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }

private:
    static constexpr float DamagePerDrow = 10;    ///< a second
    static constexpr float DrowningHeight = -14;  ///< he drowns once the car is below this

    void OnPhysicsStep() override;
};

/// Marks a car in traffic as a folded robot. It is as hard to destroy, and worth as much.
class CarTransformer : public Component {
public:
    TemplateOf<Transformer> NPCRobotPrefab;

    const HitEntity& RobotStatus() const;

private:
    void OnStart() override;
};

/// Chases the hero like any autopilot. Its passenger is the car itself, which unfolds.
class TransformerAutopilot : public Autopilot {
public:
    void DropPassangers() override;
    void ChangeDropedCopKillEvent() override;
    bool IsTransformer() const override { return true; }
    void EquipSpawnedVehicle(DrivableVehicle& vehicle) override;

private:
    Ref<SceneObject> transformer;  ///< the robot that came out
};

}  // namespace game
