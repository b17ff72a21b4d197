#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "core/pool/IInitable.h"
#include "core/timers/SlowUpdateProc.h"
#include "vehicles/VehicleSpecific.h"

namespace engine {
class Body;
class BoxCollider;
class NavObstacle;
struct Material;
}  // namespace engine

namespace game {

class DriverStatus;
class DrivableVehicle;
class DummyDriver;
class HitEntity;
class Player;
class VehicleController;
class VehicleStatus;
class WaterSensor;

/// Indices into `EnterFromPositions`.
namespace EntryPoint {
enum : int { Left, Right, PulledOutDriver, ForcedEntry, Corpse, Count };
}

struct VehiclePointsContainer {
    Ref<SceneObject> CenterOfMass;  ///< a direct child of the vehicle
    Ref<SceneObject> DriverPosition;
    Ref<SceneObject> TrafficDriverPosition;
    std::vector<Ref<SceneObject>> EnterFromPositions;
    Ref<SceneObject> JumpOutPosition;
};

/// Marks the box that stands for a whole vehicle, and leads to that vehicle.
class VehicleSource : public Component {
public:
    Ref<BoxCollider> SourceCollider() const;
    Ref<DrivableVehicle> RootVehicle() const;
};

/// Hands the contacts of a collider on another body, such as a turret, to a vehicle.
class OnCollisionEnterRerouting : public Component {
public:
    Ref<DrivableVehicle> Reciever;

private:
    void OnContactBegin(const Contact& contact) override;
};

/// The top of every vehicle, beside its `Body`: where to get in, who drives, and what collisions and deep water do to
/// it. While the hero drives, a `VehicleController` from the pool moves it.
class DrivableVehicle : public Component, public IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;  ///< m/s

    Template VehicleControllerPrefab;
    TemplateOf<VehicleSpecific> VehicleSpecificPrefab;
    TemplateOf<VehicleSound> SoundsPrefab;
    VehiclePointsContainer VehiclePoints;

    Ref<SceneObject> SimpleModel;  ///< shown while no copy of the configuration stands in for it
    /// Optional, as a pair: what the vehicle stands on while nobody drives, and the `Wheel`s it does while somebody
    /// does.
    Ref<SceneObject> VehicleSubstrateColider;
    Ref<SceneObject> Wheels;
    std::vector<Ref<Renderer>> BodyRenderers;
    std::vector<std::shared_ptr<Material>> BodyMaterials;  ///< one replaces the material with "#colored" in its name
    /// Its own twin of the trim that its body is drawn in (seats, dashboard, lamps), which replaces that trim or any
    /// other twin of it, so that the trim fades with its paint. None: the body keeps the one it has.
    std::shared_ptr<Material> BodyTrim;
    bool Tuning = false;  ///< keeps its own materials instead

    float Acceleration = 1;
    float MaxSpeed = 100;       ///< km/h
    float DamagePerSpeed = 10;  ///< for each m/s of an impact
    float SpeedForImpact = 7;   ///< m/s: the slowest impact that damages
    bool DamagingFromCollision = true;

    Ref<game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;
    float ToSitPositionLerpTic = 0.15f;
    // From the vehicle's middle: the room the hero needs to get out.
    float ExitRightMinDistance = 0;
    float ExitLeftMinDistance = 0;
    float ExitUpMinDistance = 3;

    Ref<VehicleController> controller;  ///< while the hero drives
    Ref<DriverStatus> CurrentDriver;    ///< the hero's or anybody else's; set it with `SeatDriver`
    Ref<game::DummyDriver> DummyDriver;
    bool OnGround = false;  ///< also decides whether the hero jumps out of a helicopter
    bool DeepInWater = false;
    bool AnimateGetInOut = true;  ///< whether the doors move

    void Init() override;
    void DeInit() override;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    /// The "metarig" of a kind that animates its rider itself.
    virtual Ref<SceneObject> RiderSkeleton() const { return {}; }

    Ref<Body> MainRigidbody() const;
    Ref<VehicleStatus> GetVehicleStatus() const;
    Ref<VehicleSource> GetVehicleSource() const;
    /// km/h along its forward axis, signed.
    float Speed() const;
    bool DriverIsVulnerable() const;
    /// Its sensor is in water, and that stands too high.
    bool IsSinking() const;
    /// Whether the hero is in it, from taking the seat until he is out.
    bool CarriesHero() const;
    /// Whether it was driven into what it struck rather than run into by that: `struck` is the contact as the other
    /// sees it.
    bool DroveInto(const Contact& struck) const;

    // Getting in and out

    virtual bool IsAbleToEnter() const;
    virtual bool PointOnTheLeft(Vec3 point) const;
    virtual Vec3 GetExitPosition(bool toLeft) const;
    /// `offset` is the way from the vehicle to a free place.
    virtual bool IsDoorBlockedOffset(LayerMask blocked, const SceneObject& driver, Vec3& offset,
                                     bool horizontalCheckOnly = false) const;
    /// Whether something of those layers stands within the exit distance on that side.
    bool IsSideBlocked(bool left, LayerMask blocked) const;
    /// Where the driver gets out when he would stand at `wished`: there when his body fits, else at the first of the
    /// two doors, a step further out from them and the roof where it does, so that he never lands inside a wall.
    Vec3 FreeExitPlace(LayerMask blocked, const SceneObject& driver, Vec3 wished) const;
    virtual void OpenVehicleDoor(VehicleDoor, [[maybe_unused]] bool isGettingIn) {}
    virtual void Drive(Player& driver);
    virtual void GetOut();

    /// Makes a status from the pool the `CurrentDriver` until it goes back there, and puts the vehicle on its wheels.
    void SeatDriver(DriverStatus& driver);
    void ResetDriver();
    virtual void OnDriverStatusDamageEvent([[maybe_unused]] float damage, [[maybe_unused]] Ref<HitEntity> owner) {}
    /// Seats a driver of the traffic's, until he goes back to his pool.
    virtual void SetDummyDriver(game::DummyDriver& driver);

    /// Makes walkers go round it. False if they did already.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();

    // For whatever drives it

    virtual void StopVehicle();
    virtual void ConstraintsSetup([[maybe_unused]] bool isIn) {}
    virtual void ApplyStabilization([[maybe_unused]] float force) {}
    virtual void SteerStabilization([[maybe_unused]] float steer) {}
    void ChangeSubstrate(bool isSubstrate);
    void ApplyCenterOfMass(Ref<SceneObject> point);
    /// A copy of the configuration from the pool, in this vehicle's colour, placed on `parent`.
    Ref<VehicleSpecific> TakeConfiguration(SceneObject& parent);

    void ChangeBodyColor(const std::vector<Ref<Renderer>>& renderers) const;
    /// Null for a vehicle without colours to choose from.
    std::shared_ptr<Material> GetBodyMaterial() const;
    /// Takes it off the street.
    void DestroyVehicle();

protected:
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

    virtual void OnCollisionSpecific(const Contact&) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    float waterDepth = -1000;  ///< the height of the surface, as the sensor last saw it

private:
    friend class OnCollisionEnterRerouting;

    void CalculateInertiaTensor();
    Routine WatchWater();
    void DrowningDummyDriver();
    void VerySlowUpdate();
    void CompleteExit();
    void FinishPendingExit();
    void CollisionEffects(const Contact& contact);
    void CollisionDamage(const Contact& contact);
    /// Whether this one was driven into the other rather than run into by it.
    bool DrivesInto(const Contact& contact) const;
    /// Its share of the two's closing speed, `towards` the other, is at least half.
    bool ClosesAtLeastHalf(Vec3 towards, Vec3 impulse, float impactSpeed) const;

    SlowUpdateProc verySlowUpdateProc{[this] { VerySlowUpdate(); }, 10};
    Ref<VehicleController> oldController;  ///< while it plays the exit
    Ref<NavObstacle> obstacle;
    mutable Ref<Body> mainRigidbody;
    mutable Ref<VehicleStatus> vehStatus;
    int bodyMaterialIndex = 0;
    float hitTimer = 1;  ///< light props make a sound only once it is below 0
};

}  // namespace game
