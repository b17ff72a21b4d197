#pragma once

#include "camera/modes/Modes.h"
#include "core/Game.h"
#include "vehicles/VehicleType.h"

namespace engine {
class AudioSource;
class Body;
}  // namespace engine

namespace game {

class DrivableVehicle;
class Player;
class VehicleSpecific;
enum class StatsList;

/// Reads the player's controls and moves a vehicle. It comes from the pool for one drive and sits below the vehicle.
/// This base takes care of the camera, the control panel, the configuration's copy and deep water.
class VehicleController : public Component {
public:
    Modes::Type CameraModeType = Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";  ///< of that mode
    game::VehicleType VehicleType = game::VehicleType::Car;
    Ref<AudioSource> EngineAudioSource;
    Ref<AudioSource> BrakeAudioSource;

    // While it drives.
    bool IsInitialized = false;
    Ref<game::DrivableVehicle> DrivableVehicle;
    Ref<Body> MainRigidbody;
    Ref<game::VehicleSpecific> VehicleSpecific;
    bool engineEnabled = true;

    virtual game::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(game::DrivableVehicle& vehicle);
    /// Calls `callbackAfterDeInit` exactly once: at once, or after an exit animation.
    virtual void DeInit(Listener<> callbackAfterDeInit = {});
    /// Cuts an exit animation short. Nothing if none is playing.
    void FinishDeInit();

    /// Plays the vehicle's part in the hero's getting in.
    virtual void Animate(game::DrivableVehicle&) {}
    virtual void StopVehicle([[maybe_unused]] bool inMoment) {}
    /// The effects of a hard contact.
    virtual void Particles(const Contact&) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    /// False makes the hero's exit a crash.
    virtual bool EnabledToExit() const { return true; }
    /// Throws the rider off.
    virtual void DropFrom() {}
    /// It sinks in deep water, as of the latest physics step.
    bool IsDrowning() const { return isDrowning; }

protected:
    void OnPhysicsStep() override;
    /// The hero's stats come back while he sits. A kind that spends one of them itself gives that one back there.
    virtual void RegenerateStats();
    /// Stops the engine while it sinks in deep water and tells the hero he is drowning; starts it again out of it.
    void WatchDeepWater();
    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(game::DrivableVehicle& vehicle);
    /// This class's `DeInit`, after an exit animation of so many seconds.
    void DeferredDeInit(float seconds, Listener<> callbackAfterDeInit);
    /// One of the hero's multipliers.
    float PlayerStat(StatsList stat) const;

    Ref<Player> player;
    Vec3 primordialCenterOfMass;  ///< the body's, before this drive

private:
    Listener<> deInitAction;
    bool isExiting = false;
    bool isDrowning = false;
};

}  // namespace game
