/*
 * Takes a vehicle through its life from pool to street and back, with its paint, weight
 * distribution, drivers and time in water. Init and DeInit frame each stay outside the pool. Drive
 * borrows a controller for the hero, GetOut moves it to oldController while the exit plays, and
 * CompleteExit returns it, so code that needs the vehicle free calls FinishPendingExit first.
 * Physics steps refresh waterDepth, from which WatchWater derives DeepInWater. The hero's
 * controller and a DummyDriver share CurrentDriver and the status's faction, so clean-up after the
 * one checks for the other.
 */
#include "vehicles/DrivableVehicle.h"

#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "core/session/GameManager.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Renderer.h"
#include "player/body/Player.h"
#include "player/sensors/WaterSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "vehicles/controllers/VehicleController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/drivers/DummyDriver.h"
#include "vehicles/robots/RobotCars.h"
#include "world/traffic/TrafficDriver.h"

namespace game {
namespace {

constexpr float BrakeTorqueOnStart = 10;
constexpr float MagicConstant = 0.083f;  // a solid box's 1/12
constexpr float WaterCheckPeriod = 0.5f;
constexpr float HeadroomShare = 0.8f;  // of the hero's height

// Both sides are lowered, so "Door #Colored" matches too. The letter is taken as unsigned char
// because std::tolower is undefined for negative values.
bool TakesBodyColor(const MaterialPtr& material) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(material->Name, std::string_view("#colored"), {}, lower, lower).empty();
}

/// The model of a twin, or the material itself.
const Material* TwinsOf(const Material& material) {
    // Two twins of one model compare equal through this, as do a twin and its model. Only one step
    // is followed, so DrawnWith must point at the model itself and not at another twin.
    return material.DrawnWith ? material.DrawnWith.get() : &material;
}

// Casts down from the top of the capsule where the driver is now, not where he would get out. With
// a height of 2 the ray is 1.6 long and ends 0.4 above the capsule's foot, so low things do not
// count. A driver without a capsule passes.
bool HasHeadroom(const SceneObject& driver, LayerMask blocked) {
    const Ref<CapsuleCollider> capsule = driver.Find<CapsuleCollider>();
    if (!capsule) return true;
    const Vec3 top = driver.Position() + capsule->Center() + Axis::Up * capsule->Height() / 2.f;
    return !Physics::Raycast(top, Axis::Down, HeadroomShare * capsule->Height(), blocked);
}

/// Whether the driver's capsule, standing at `feet`, meets none of the blocking solids but the vehicle's own.
bool FitsAt(const SceneObject& driver, const SceneObject& vehicle, Vec3 feet, LayerMask blocked) {
    constexpr float Step = 0.2f;  // a kerb or a doorstep that he steps on
    const Ref<CapsuleCollider> capsule = driver.Find<CapsuleCollider>();
    if (!capsule) return true;
    const float radius = capsule->Radius();
    // With feet at 0, a radius of 0.3 and a height of 1.8, the sphere centres lie at 0.5 and 1.5,
    // so the test spans 0.2 to 1.8 and leaves out whatever is lower than the step. For a squat
    // capsule the max below keeps the head from sinking under the base.
    const Vec3 base = feet + Axis::Up * (radius + Step);
    const Vec3 head = feet + Axis::Up * std::max(radius + Step, capsule->Height() - radius);
    const auto solids = Physics::OverlapCapsule(base, head, radius, blocked, Triggers::Ignore);
    return std::ranges::all_of(solids, [&](const Ref<Collider>& solid) {
        return solid->Object().IsUnder(vehicle) || solid->Object().IsUnder(driver);
    });
}

}  // namespace

Ref<BoxCollider> VehicleSource::SourceCollider() const {
    return Object().Find<BoxCollider>();
}

// Finds a vehicle that is switched off as well.
Ref<DrivableVehicle> VehicleSource::RootVehicle() const {
    return Object().FindAbove<DrivableVehicle>(Search::IncludeOff);
}

// Life in the pool and on the street

void DrivableVehicle::Init() {
    // Drawn anew at each Init, so a vehicle from the pool may change colour. It has to precede
    // ChangeBodyColor, which reads the index.
    bodyMaterialIndex = Random().Range(0, static_cast<int>(BodyMaterials.size()));
    // Drive returns silently without this prefab, so its absence is reported here instead.
    if (!VehicleControllerPrefab) {
        throw std::runtime_error(Object().Name + " DrivableVehicle is missing VehicleControllerPrefab");
    }
    GetVehicleStatus()->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeBodyColor(BodyRenderers);
    if (WaterSensor) WaterSensor->Reset();
}

void DrivableVehicle::DeInit() {
    // GetOut only begins the exit, which may go on playing. Finishing it next brings the
    // controller back to its own pool before the vehicle goes into this one.
    if (controller) GetOut();
    FinishPendingExit();
    AnimateGetInOut = true;
    ChangeSubstrate(true);
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
    waterDepth = game::WaterSensor::defaultSurfaceHeight;
}

void DrivableVehicle::OnSwitchedOn() {
    if (!WaterSensor) WaterSensor = Object().FindBelow<game::WaterSensor>();
    StopVehicle();
    StartRoutine(WatchWater());
}

void DrivableVehicle::OnPhysicsStep() {
    verySlowUpdateProc.ProceedOnFixedUpdate();
    // The slow update above may just have taken the vehicle off the street, in which case the rest
    // of the step is skipped.
    if (!IsActive()) return;
    // From 1 this drops below 0 after about half a second, which spaces out the sounds of light
    // props, and it stops falling once it has passed -1.
    if (hitTimer > -1) hitTimer -= 2 * Time::Delta();
    if (WaterSensor) waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // Raised again at each step while the vehicle sinks with a driver, so listeners must cope with
    // repeats.
    if (CurrentDriver && IsSinking()) GameEventManager::Events().VehicleDrawingEvent(*this);
    DrowningDummyDriver();
    CheckLocationOnGround();
}

Routine DrivableVehicle::WatchWater() {
    while (true) {
        // Upright at height 10 with a limit of 0.8, the vehicle is deep once the surface is above
        // 10.8. On its roof Up().y is -1 and the threshold falls to 9.2, so it counts as deep much
        // sooner.
        DeepInWater = waterDepth > Object().Position().y + Object().Up().y * MaxAcceptableWaterHigh;
        co_await Seconds(WaterCheckPeriod);
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver) return;
    DummyDriver->DropRagdoll({}, {}, false, true, waterDepth);
    if (!controller) ResetDriver();  // the hero at the wheel keeps his seat, his status and his faction
}

void DrivableVehicle::VerySlowUpdate() {
    // Never the one he sits in: it would go back to its pool with him inside.
    if (!SectorManager::Instance().IsInActiveSector(Object().Position()) && !CarriesHero()) DestroyVehicle();
}

// A traffic driver on board takes over the removal. Otherwise the vehicle goes back to its pool,
// and only one that the pool does not accept is destroyed.
void DrivableVehicle::DestroyVehicle() {
    if (const auto driver = Object().FindBelow<TrafficDriver>()) return driver->DestroyVehicle();
    if (PoolManager::Instance().ReturnToPool(*this)) return;
    if (GameManager::ShowDebugs) Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Object().Destroy();
}

// Questions

Ref<Body> DrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) mainRigidbody = Object().Find<Body>();
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() const {
    if (!vehStatus) vehStatus = Object().FindBelow<VehicleStatus>();
    return vehStatus;
}

Ref<VehicleSource> DrivableVehicle::GetVehicleSource() const {
    return Object().FindBelow<VehicleSource>();
}

float DrivableVehicle::Speed() const {
    // The factor turns m/s into km/h: 10 m/s straight ahead gives 36, the same in reverse gives
    // -36, and a pure sideways slide gives 0.
    return Dot(MainRigidbody()->Velocity(), Object().Forward()) * 3.6f;
}

bool DrivableVehicle::DriverIsVulnerable() const {
    return !GetVehicleStatus()->IsArmored;
}

bool DrivableVehicle::IsSinking() const {
    return DeepInWater && WaterSensor && WaterSensor->InWater();
}

bool DrivableVehicle::CarriesHero() const {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->Player()) return false;
    // Either sign is enough: the interactions name this vehicle as the one he is in, or his object
    // hangs below it. LastDrivableVehicle alone proves nothing, hence the test of inVehicle.
    return (interactions->inVehicle && interactions->LastDrivableVehicle == this) ||
           interactions->Player()->Object().IsUnder(Object());
}

// Getting in and out

bool DrivableVehicle::IsAbleToEnter() const {
    return !Object().Find<CarTransformer>() && MainRigidbody()->Speed() < MaxSpeedToEnter;
}

bool DrivableVehicle::PointOnTheLeft(Vec3 point) const {
    // On the left side, as its name and its callers have it: nearer the side that lies against the right vector
    // would send the hero round to the far door.
    return Dot(point - Object().Position(), Object().Right()) < 0;
}

Vec3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    // at() throws std::out_of_range if the vehicle lists no point for that side.
    return VehiclePoints.EnterFromPositions.at(toLeft ? EntryPoint::Left : EntryPoint::Right)->Position();
}

bool DrivableVehicle::IsSideBlocked(bool left, LayerMask blocked) const {
    const Vec3 origin = Object().Position() + Object().Up() * VehicleSpecificPrefab->MaxHeight / 2.f;
    const Vec3 direction = left ? -Object().Right() : Object().Right();
    // All hits are gathered because the ray starts inside the vehicle and may meet its own
    // colliders first. A nearest hit alone could hide the wall behind them.
    const auto hits =
        Physics::RaycastAll(origin, direction, left ? ExitLeftMinDistance : ExitRightMinDistance, blocked);
    return std::ranges::any_of(hits, [this](const RaycastHit& hit) { return !hit.Object->IsUnder(Object()); });
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blocked, const SceneObject& driver, Vec3& offset,
                                          bool horizontalCheckOnly) const {
    const Vec3 right = Object().Right();
    // The left door is preferred. If it is blocked the offset leads to the right, and if that side
    // is blocked too, upwards. The result speaks of the left door only, so true still comes with
    // an offset to use.
    if (!IsSideBlocked(true, blocked) && (horizontalCheckOnly || HasHeadroom(driver, blocked))) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    offset = IsSideBlocked(false, blocked) ? Axis::Up * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

Vec3 DrivableVehicle::FreeExitPlace(LayerMask blocked, const SceneObject& driver, Vec3 wished) const {
    if (FitsAt(driver, Object(), wished, blocked)) return wished;
    const Ref<CapsuleCollider> capsule = driver.Find<CapsuleCollider>();
    // One capsule's width: a radius of 0.3 gives a step of 0.6.
    const float stride = capsule ? 2 * capsule->Radius() : 1.f;
    std::vector<Vec3> places;
    for (const bool left : {true, false}) {
        const Vec3 door = GetExitPosition(left);
        // Flattened so that the step outwards stays level. A door point straight above or below
        // the middle gives no direction, and the vehicle's own side is taken instead.
        const Vec3 out = Flat(door - Object().Position());
        places.push_back(door);
        places.push_back(door + Normalized(IsZero(out) ? (left ? -Object().Right() : Object().Right()) : out) * stride);
    }
    places.push_back(Object().Position() + Axis::Up * ExitUpMinDistance);
    const auto free =
        std::ranges::find_if(places, [&](Vec3 place) { return FitsAt(driver, Object(), place, blocked); });
    // If no place fits, the wish stands, so the caller gets a position in any case.
    return free == places.end() ? wished : *free;
}

void DrivableVehicle::Drive(Player& driver) {
    if (!VehicleControllerPrefab || controller) return;
    // Has to come before ChangeSubstrate: CompleteExit puts the vehicle back on its substrate,
    // which would undo the switch to wheels if it ran later.
    FinishPendingExit();
    ChangeSubstrate(false);
    // Tests the cached field itself, since GetVehicleStatus would fill it. Init has filled it
    // already, so a vehicle that went through Init is not initialized twice.
    if (!vehStatus) GetVehicleStatus()->Initialization(true);
    GetVehicleStatus()->SetCameraIgnoreCollision();
    GetVehicleStatus()->Faction = driver.Faction;
    MainRigidbody()->SetVelocity({});

    PoolManager& pool = PoolManager::Instance();
    controller = pool.GetFromPool<VehicleController>(VehicleControllerPrefab);
    // Tied to the controller's return rather than to GetOut, so the simple model reappears
    // whichever way the controller gets back to its pool.
    pool.AddBeforeReturnEvent(controller, {this, [this] {
                                               if (SimpleModel) SimpleModel->SetOn(true);
                                           }});
    controller->Object().SetParent(Object(), Keep::LocalPose);
    controller->Init(*this);
    if (SimpleModel) SimpleModel->SetOn(false);

    pool.ReturnToPool(Object().FindBelow<TrafficDriver>());
    GameEventManager::Events().GetIntoVehicleEvent(*this);
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = {};
    if (controller) {
        // Moved before DeInit is called, so that CompleteExit finds it in oldController even if
        // the callback runs at once. With controller empty, the vehicle already counts as not
        // driven.
        oldController = std::exchange(controller, {});
        oldController->DeInit({this, &DrivableVehicle::CompleteExit});
    }
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    ResetDriver();
}

void DrivableVehicle::CompleteExit() {
    ChangeSubstrate(true);
    // The field is emptied before the return and the event, so a listener that calls Drive finds
    // no exit pending.
    PoolManager::Instance().ReturnToPool(std::exchange(oldController, {}));
    GameEventManager::Events().GetOutVehicleEvent(*this);
}

void DrivableVehicle::FinishPendingExit() {
    if (oldController) oldController->FinishDeInit();
}

void DrivableVehicle::SeatDriver(DriverStatus& driver) {
    CurrentDriver = driver;
    ChangeSubstrate(false);
    // The seat is cleared only if this driver still has it. When A is followed by B and A then
    // goes back to the pool, B stays seated.
    PoolManager::Instance().AddBeforeReturnEvent(driver, {this, [this, seated = CurrentDriver] {
                                                              if (CurrentDriver == seated) CurrentDriver = {};
                                                          }});
}

void DrivableVehicle::SetDummyDriver(game::DummyDriver& driver) {
    DummyDriver = driver;
    SeatDriver(*driver.DriverStatus);
    const auto unseat = [this] {
        DummyDriver = {};
        // With the hero at the wheel, CurrentDriver and the faction are his and must outlast the
        // dummy's return.
        if (!controller) ResetDriver();
    };
    PoolManager::Instance().AddBeforeReturnEvent(driver, {this, unseat});
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = {};
    GetVehicleStatus()->Faction = Faction::NoneFaction;
}

bool DrivableVehicle::AddObstacle() {
    const Ref<VehicleSource> source = GetVehicleSource();
    if (obstacle || !source) return false;
    // The obstacle sits on the collider's own object, so size and centre can be copied without
    // conversion.
    obstacle = source->Object().Add<NavObstacle>();
    obstacle->Size = source->SourceCollider()->Size();
    obstacle->Center = source->SourceCollider()->Center();
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (obstacle) std::exchange(obstacle, {})->Destroy();
}

// The body

void DrivableVehicle::StopVehicle() {
    for (const Ref<Wheel>& wheel : Object().FindAllBelow<Wheel>()) {
        wheel->MotorTorque = 0;  // or a driverless car would pull against so light a brake
        wheel->BrakeTorque = BrakeTorqueOnStart;
    }
}

// One of the two is on at a time. If either is unset nothing is switched, so a vehicle is never
// left without both.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetOn(!isSubstrate);
    VehicleSubstrateColider->SetOn(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(Ref<SceneObject> point) {
    if (!MainRigidbody() || !point) return;
    // The point's local position does not include the vehicle's scale: 0.5 under a scale of 2
    // becomes 1. The inertia follows at once, as it belongs to the same setup.
    MainRigidbody()->SetCenterOfMass(point->LocalPosition() * Object().LocalScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    const Quat rotation = Object().Rotation();
    // World bounds are aligned to the world's axes, so they are measured unrotated. A box 2 wide
    // and 4 long turned by 45 degrees would measure about 4.24 both ways.
    Object().SetRotation({});
    const Vec3 size = GetVehicleStatus()->Object().Find<Collider>()->WorldBounds().Size();
    Object().SetRotation(rotation);

    const Vec3 squares = size * size;
    Body& body = *MainRigidbody();
    // Each axis takes the squares of the two other sides. For a mass of 1200 and a size of 2 by
    // 1.5 by 4 this gives about 1818, 1992 and 623.
    body.SetInertia(body.Mass() * MagicConstant *
                    Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y));
    body.SetAngularVelocity({});
}

Ref<VehicleSpecific> DrivableVehicle::TakeConfiguration(SceneObject& parent) {
    if (!VehicleSpecificPrefab) return {};
    const Ref<VehicleSpecific> copy = PoolManager::Instance().GetFromPool(VehicleSpecificPrefab);
    copy->Object().SetParent(parent, Keep::LocalPose);
    // A pooled copy may still wear another vehicle's colour, so it is painted at each taking.
    if (const auto car = copy.As<CarSpecific>()) ChangeBodyColor(car->BodyRenderers);
    return copy;
}

MaterialPtr DrivableVehicle::GetBodyMaterial() const {
    return BodyMaterials.empty() ? nullptr : BodyMaterials[bodyMaterialIndex];
}

void DrivableVehicle::ChangeBodyColor(const std::vector<Ref<Renderer>>& renderers) const {
    if (Tuning) return;
    for (const Ref<Renderer>& renderer : renderers) {
        if (BodyTrim) {
            for (MaterialPtr& material : renderer->Materials)
                if (material && TwinsOf(*material) == TwinsOf(*BodyTrim)) material = BodyTrim;
        }
        if (BodyMaterials.empty()) continue;
        // Searches from the back, so only the last matching slot of each renderer is painted. The
        // replacement needs "#colored" in its own name too, or the slot would be missed at the
        // next repaint.
        const auto paint = std::find_if(renderer->Materials.rbegin(), renderer->Materials.rend(), TakesBodyColor);
        if (paint != renderer->Materials.rend()) *paint = GetBodyMaterial();
    }
}

}  // namespace game
