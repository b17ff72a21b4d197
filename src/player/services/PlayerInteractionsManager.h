#pragma once

#include "core/Game.h"

namespace game {

class AnimationController;
class DrivableVehicle;
class Player;

/// How the rest of the game reaches the hero: who he is at present, where he is, and whether he drives.
class PlayerInteractionsManager : public Component {
public:
    /// Empty in a scene without a hero.
    static Ref<PlayerInteractionsManager> Instance() { return FindInstance(instance); }

    Ref<DrivableVehicle> LastDrivableVehicle;  ///< offered, entered, driven or just left
    bool inVehicle = false;
    bool sitInVehicle = false;  ///< his seated pose is applied, in something other than a bike
    bool outFromCar = false;    ///< he has just left one

    Ref<SceneObject> GetInMetroButton;
    Ref<SceneObject> GetInPropsButton;

    Ref<game::Player> Player() const;
    Ref<AnimationController> animationController() const;
    /// Of his vehicle, else of his ragdoll's hips, else his own.
    Vec3 GetPlayerPosition() const;
    bool IsDrivingAVehicle() const;
    bool IsPlayerInMetro() const;
    /// Not during a massacre, nor while reloading.
    bool InteractionsAllowed() const;

    /// Waits until he is on his own feet. A later teleport replaces one that waits. False without a hero.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = {});
    bool TeleportPlayerToPosition(const SceneObject& target);

    // TODO(vehicles): entry and exit (VehicleEntry.cpp), the nearest vehicle and its buttons (NearestVehicle.cpp), with
    // their callbacks: a 0.1 s SlowUpdateProc for the choice while not `inVehicle`, OnFrame for the final approach,
    // OnLateFrame for the seated pose.

private:
    void OnCreate() override;
    Routine Teleport(Vec3 position, Quat rotation);

    static inline Ref<PlayerInteractionsManager> instance;
    RoutineHandle m_TeleportCoroutine;
};

}  // namespace game
