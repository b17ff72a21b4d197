/*
 * Prepares bodies that are about to be thrown, so that nothing holds them back. HipsAbove climbs
 * from a struck bone to the ragdoll's hips, and Unsettle frees a vehicle according to the
 * components found on its object.
 */
#include "player/strikes/Victims.h"

#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "vehicles/drivers/DummyDriver.h"
#include "vehicles/kinds/DrivableCar.h"
#include "vehicles/kinds/DrivableMotorcycle.h"

namespace game {

// The climb starts at the bone itself, so passing the hips works too; running out of parents gives
// an empty result.
Ref<Body> HipsAbove(Ref<SceneObject> bone) {
    while (bone && bone->Name != "mixamorig:Hips") bone = bone->Parent();
    return bone ? bone->Find<Body>() : nullptr;
}

void Unsettle(Body& vehicle, Ref<HitEntity> disturber) {
    if (const Ref<DrivableCar> car = vehicle.Object().Find<DrivableCar>()) {
        for (const Ref<Wheel>& wheel : car->wheels) wheel->BrakeTorque = 0;
    }
    const Ref<DrivableMotorcycle> motorcycle = vehicle.Object().Find<DrivableMotorcycle>();
    // Without a rider the motorcycle keeps its rotation locks and stays upright.
    if (!motorcycle || !motorcycle->DummyDriver) return;
    vehicle.SetLocks(RotationLocks::None());
    DummyDriver& rider = *motorcycle->DummyDriver;
    rider.DropRagdoll(disturber, vehicle.Object().Up(), !rider.DriverDead);
}

}  // namespace game
