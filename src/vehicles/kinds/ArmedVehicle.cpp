/*
 * Takes a gun controller from the pool when a drive begins and gives it back when the driver gets
 * out.
 */
#include "vehicles/kinds/ArmedVehicle.h"

#include "core/pool/PoolManager.h"
#include "vehicles/guns/VehicleGunController.h"

namespace game {

void ArmedVehicle::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    if (!GunController || gunControll) return;
    PoolManager& pool = PoolManager::Instance();
    gunControll = pool.GetFromPool<VehicleGunController>(GunController);
    // Tied to the return itself, so the guns go back whichever way the controller returns to the
    // pool.
    pool.AddBeforeReturnEvent(gunControll, {gunControll.Get(), &VehicleGunController::DeInit});
    gunControll->Object().SetParent(Object(), Keep::LocalPose);
    gunControll->Init(*this, driver);
}

void ArmedVehicle::GetOut() {
    DrivableVehicle::GetOut();
    PoolManager::Instance().ReturnToPool(std::exchange(gunControll, {}));
}

}  // namespace game
