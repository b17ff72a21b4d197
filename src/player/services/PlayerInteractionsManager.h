#pragma once

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"
#include "engine/render/Texture.h"
#include "vehicles/VehicleType.h"

namespace engine {
class Image;
}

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

    bool MovePlayerToVehicle = false;      ///< he is drawn the last bit of the way to the entry point
    float MovePlayerToVehicleSpeed = 10;   ///< per second
    float RotatePlayerToVehicleSpeed = 1;  ///< per frame

    Ref<SceneObject> GetInVehicleButton;
    Ref<Image> GetinVehicleAnimatedIcon;  ///< on that button
    std::map<VehicleType, TexturePtr> GetInSprites;
    Ref<SceneObject> GetOutVehicleButton;
    Ref<SceneObject> GetOutVehicleParentButton;         ///< optional; tasks hide it
    std::vector<Ref<SceneObject>> GettingOutPopupBtns;  ///< shown at quest points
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

    // VehicleEntry.cpp

    /// The get-in button: he walks to `LastDrivableVehicle`, or vanishes into it.
    void GetIntoVehicle();
    /// What the get-in button asks of him: on his feet (not swimming, falling or in a jump), on foot, not in a kick.
    bool IsFreeToGetIn() const;
    bool IsAbleToInteractWithVehicle() const;
    /// He has arrived, and takes the seat.
    void InteractionWithVehicle();
    void InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer);
    /// Makes his walk go round the vehicle.
    void AddObstacle(DrivableVehicle& vehicle);
    void RemoveObstacles();

    bool IsPossibleGetOut() const;
    /// The get-out button; `isRaggdol` when he has been thrown off already.
    void GetOutFromVehicle(bool isRaggdol);
    Ref<DrivableVehicle> InstantExitVehicle(bool isTransformer);
    void DieInCar();
    /// Whether a driver who is pulled off it falls.
    bool IsReplaceOnRagdollAfterAnimation() const { return IsVehicleOfType(VehicleType::Motorbike); }

    Ref<SceneObject> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<SceneObject> CharacterHips() const { return characterHips; }
    /// The "metarig" of the seated sample figure.
    Ref<SceneObject> SkeletonInVehicle() const { return skeletonInVehicle; }
    /// Lends his skeleton to the animator of a bicycle, or takes it back.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    /// Turns bones that share of the way to those of the same names in `sample`.
    void TweakingSkeleton(SceneObject& character, const SceneObject& sample, float tic);
    /// Puts his bones into the seat with no animation.
    void SeatAtOnce();
    void StopTweakingSkeleton();
    void ResetCharacterHipsPlace() { characterHips = skeletonOfCharacter; }

    // NearestVehicle.cpp

    void NewNearestVehicle(DrivableVehicle& vehicle);
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// With `wait`, and while he is just out of a vehicle, the buttons follow five seconds later.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    /// His vehicle has blown up.
    void ResetGetInOutButtons();
    /// Shows or hides `GettingOutPopupBtns`.
    void VehicleTrigerOnPoint(bool val);
    /// The same for `GetOutVehicleParentButton`, five seconds later.
    void GettingOutBtnsOff(bool val);

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    /// The last bit of the way to the entry point.
    void OnFrame() override;
    /// Holds a car driver's pose, and times his settling in.
    void OnLateFrame() override;
    Routine Teleport(Vec3 position, Quat rotation);

    bool IsVehicleOfType(VehicleType type) const;
    Ref<SceneObject> EntryPointOnHisSide() const;
    Ref<SceneObject> FindSkeletonInVehicle() const;
    void FinishEntry();
    /// Gives him back his model and his skeleton, whichever the vehicle took.
    void RestoreFigure();
    void LeaveByKind(bool isRagdoll);
    void LeaveCar();
    void FinishExit();
    void DropCorpse();
    void ChooseNearestVehicle();
    void SwitchSpriteOnGetInButton(VehicleType vehicleType);

    static inline Ref<PlayerInteractionsManager> instance;
    RoutineHandle m_TeleportCoroutine;

    bool forceEnter = false;  ///< he takes the seat from somebody
    float tweakTimer = 0;
    Ref<SceneObject> skeletonOfCharacter;
    Ref<SceneObject> characterHips;
    Ref<SceneObject> skeletonInVehicle;
    std::vector<Ref<DrivableVehicle>> vehiclesWithObstacles;
    std::vector<Ref<DrivableVehicle>> nearestVehicles;
    bool currentStateForGetInButton = false;
    SlowUpdateProc slowUpdateProc{[this] { ChooseNearestVehicle(); }, 0.1f};
};

}  // namespace game
