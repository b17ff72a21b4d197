/*
 * Two flows meet here. A repeating probe looks through the crosshair's rest position and stores a
 * target, and the frame update then glides the crosshair towards it. Shots take the crosshair's
 * drawn position, find the point it covers from the camera, and cast again from the muzzle to that
 * point. The shooting methods all end in CastWithRay, which refills the one shared result, so a
 * reference from an earlier shot changes with the next.
 */
#include "player/aiming/TargetManager.h"

#include "camera/CameraManager.h"
#include "core/profile/BaseProfile.h"
#include "engine/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Widgets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "npc/factions/FactionsManager.h"
#include "player/damage/HitEntity.h"
#include "player/services/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {
namespace {

constexpr const char* AutoAimKey = "AutoAim";
constexpr Color TargetColor{1, 0, 0};

bool AreFriendly(Faction shooter, Faction target) {
    return FactionsManager::Instance().AreFriendly(shooter, target);
}

/// The first thing along a ray, but for the vehicle that the shooter sits in: a gun that fires from inside a
/// helicopter, a tank or a mech would otherwise hit its own hull and nothing else.
std::optional<RaycastHit> CastFor(Ref<HitEntity> shooter, const Ray& ray, float distance, LayerMask mask) {
    // A shooter on foot, or none at all, takes the cheaper single cast.
    const Ref<DrivableVehicle> ridden = shooter ? shooter->Object().FindAbove<DrivableVehicle>() : nullptr;
    if (!ridden) return Physics::Raycast(ray.Origin, ray.Direction, distance, mask);
    // Taking the first match relies on the hits coming nearest first.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin, ray.Direction, distance, mask)) {
        if (!hit.Object->IsUnder(ridden->Object())) return hit;
    }
    return std::nullopt;
}

}  // namespace

void TargetManager::OnStart() {
    if (!Camera) Camera = CameraManager::Instance()->ViewCamera;
    // All three start at rest, so the first frame has no gap to glide across.
    ropeAimPosition = crosshairImagePosition = lastRestPosition = RestPosition();

    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    // Without both elements there is no probe, no stored setting and no toggle binding, but shots
    // still work through RestPosition().
    if (!CrosshairImage || !CrosshairStart) {
        UseAutoAim = false;
        return;
    }
    CallRepeating("ProbeAutoAim", 0, aimingUpdateRate, &TargetManager::ProbeAutoAim);
    LoadAutoAim();
    if (AutoAimToggle) AutoAimToggle->Changed.Add(this, &TargetManager::OnToggleChanged);
}

void TargetManager::OnFrame() {
    // The first layout and a resized window move the rest position; the crosshair must not trail after it.
    const Vec3 restShift = RestPosition() - std::exchange(lastRestPosition, RestPosition());
    // Covers a share of the remaining gap: at speed 1 and a frame of 0.02 s, a gap of 100 pixels
    // shrinks by 2. The shift is added to the goal below as well, so a resize leaves the gap
    // unchanged.
    ropeAimPosition =
        Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta()) + restShift;
    crosshairImagePosition += restShift;
    if (!CrosshairImage) return;
    if (UseAutoAim) CrosshairImage->Object().SetPosition(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    CrosshairImage->Object().SetOn(!HideCrosshair);
    if (HideCrosshair) return;

    // Resting is the default goal, so a lost target or one behind the camera sends the crosshair
    // back.
    crosshairImagePosition = RestPosition();
    if (AutoAimTarget && MoveCrosshair) {
        const Vec3 onScreen = Camera->WorldToScreenPoint(AutoAimTarget->Position() + TargetLocalOffset());
        if (onScreen.z > 0) crosshairImagePosition = {onScreen.x, onScreen.y, 0};  // behind the camera it has no place
    }
    CrosshairImage->Color = AutoAimTarget && ColorCrosshair && UseAutoAim ? TargetColor : CrosshairColor;
}

void TargetManager::ProbeAutoAim() {
    // Cleared first, so every early return below leaves no target. Between probes the target may
    // be out of date by up to aimingUpdateRate seconds.
    AutoAimTarget = nullptr;
    if (!IsEnabled()) return;
    // Looks through the rest position and not the moving crosshair, or the glide onto a target
    // would change what the next probe sees.
    const Ray ray = GetCameraScreenPointToRay();
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, Camera->FarClip, AimingLayerMask);
    if (!hit) return;
    // A limb's collider may sit on a child object, so the entity is looked up on the object of the
    // body it belongs to.
    const Ref<HitEntity> entity = (hit->Body ? hit->Body->Object() : *hit->Object).Find<HitEntity>();
    // The camera looks past the hero's shoulder, and sometimes through it.
    if (!entity || entity->IsDead() || entity->Faction == Faction::Player) return;
    AutoAimTarget = entity->Object();
    autoAimOffset = entity->NPCShootVectorOffset();
}

// Without a start element this is the middle of the screen: (960, 540, 0) at 1920 by 1080.
Vec3 TargetManager::RestPosition() const {
    return CrosshairStart ? CrosshairStart->Position() : Vec3(App::ScreenSize() / 2.f, 0);
}

// The drawn position, even in the middle of a glide, so shots go where the player sees the
// crosshair.
Vec3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage ? CrosshairImage->Object().Position() : RestPosition();
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    return Camera->ScreenPointToRay(Vec2(RestPosition()));
}

CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatterVector, Ref<RangedWeapon> customWeapon) {
    Vec3 direction;
    // Without a weapon the distance is 0, which CastWithRay turns into the camera's far clip.
    return ShootFromCamera(owner, scatterVector, direction, customWeapon ? customWeapon->AttackDistance : 0,
                           customWeapon, false);
}

CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vec3 scatterVector, Vec3& shotDirVector,
                                           float maxShotDistance, Ref<RangedWeapon> customWeapon, bool humanoidShoot) {
    // Without customWeapon the hero must be holding a ranged weapon, because the result is
    // dereferenced unchecked.
    const RangedWeapon& gun =
        customWeapon ? *customWeapon : *PlayerManager::Instance()->WeaponController->CurrentRangedWeapon();
    const SceneObject& muzzle = gun.Muzzle ? *gun.Muzzle : owner->Object();
    ShootFromMuzzle(owner, muzzle, gun.IgnoreMuzzleDirection, scatterVector, maxShotDistance, humanoidShoot);
    // This direction already includes the scatter.
    shotDirVector = castResult.HitVector;
    return castResult;
}

CastResult& TargetManager::ShootFromMuzzle(Ref<HitEntity> owner, const SceneObject& muzzle, bool ignoreMuzzleDirection,
                                           Vec3 scatterVector, float maxShotDistance, bool humanoidShoot) {
    // The first of two casts only finds the aim point. The second starts at the gun, so an
    // obstacle between gun and aim point still stops the shot.
    const Ray sight = Camera->ScreenPointToRay(Vec2(CurrCrosshairPosition()));
    const auto seen = CastFor(owner, sight, Camera->FarClip, ShootingLayerMask);
    const Vec3 aimPoint = seen ? seen->Point : sight.At(Camera->FarClip);

    Vec3 origin = muzzle.Position();
    if (humanoidShoot) {
        const SceneObject& shooter = owner->Object();
        // Keeps only the sideways place of the muzzle: (0.3, 1.4, 0.8) in the shooter's axes
        // becomes (0.3, 1, 0) with the default hold position. Starting level with the body lets
        // the ray meet things nearer than the tip of the barrel.
        origin = shooter.TransformPoint({shooter.InverseTransformPoint(origin).x, HumanoidWeaponHoldPosition.y, 0});
    }
    Vec3 direction = Normalized(aimPoint - origin);
    // An aim point behind the muzzle, such as a wall close to the camera, would send the shot
    // backwards; it follows the camera's view instead.
    if (!ignoreMuzzleDirection && Dot(direction, muzzle.Forward()) < 0) direction = Camera->Object().Forward();
    return CastWithRay(owner, {origin, direction + scatterVector}, maxShotDistance);
}

CastResult& TargetManager::ShootAt(Ref<HitEntity> owner, Vec3 direction, float maxShootDistance) {
    // The hold position is added in world axes and does not turn with the owner.
    return ShootFromAt(owner, owner->Object().Position() + HumanoidWeaponHoldPosition, direction, maxShootDistance);
}

CastResult& TargetManager::ShootFromAt(Ref<HitEntity> owner, Vec3 fromPos, Vec3 direction, float maxShootDistance) {
    return CastWithRay(owner, {fromPos, direction}, maxShootDistance);
}

CastResult& TargetManager::CastWithRay(Ref<HitEntity> owner, Ray ray, float maxDistance) {
    if (maxDistance <= 0) maxDistance = Camera->FarClip;
    // Filled in as a miss first; a hit then overwrites what differs. The reset keeps the last
    // shot's target out of this one.
    castResult = {};
    castResult.HitVector = ray.Direction;
    castResult.RayLength = maxDistance;
    castResult.HitPosition = ray.At(maxDistance);

    const auto hit = CastFor(owner, ray, maxDistance, ShootingLayerMask);
    if (!hit) return castResult;
    castResult.TargetObject = hit->Object;
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit->Point;
    castResult.RayLength = hit->Distance;

    const Ref<HitEntity> entity = hit->Object->Find<HitEntity>();
    // A hit on the shooter himself still reports the object and the point, but no entity.
    if (!entity || entity == owner) return castResult;
    castResult.HitEntity = entity;
    // The dead and friends are reported as HitEntity while the type stays Default, so callers must
    // check the type before treating an entity as an enemy.
    if (entity->IsDead() || AreFriendly(owner ? owner->Faction : Faction::NoneFaction, entity->Faction))
        return castResult;
    castResult.TargetType = TargetType::Enemy;

    if (entity->CarriesPassengers()) {
        // Goes on from the point on the hull. A passenger found within range replaces the entity
        // and the position, while TargetObject and RayLength still describe the vehicle.
        const auto inside = Physics::Raycast(hit->Point, ray.Direction, VehiclePierceRange, MaskOf({Layer::Character}));
        if (const Ref<HitEntity> passenger = inside ? inside->Object->Find<HitEntity>() : nullptr) {
            castResult.HitPosition = inside->Point;
            castResult.HitEntity = passenger;
        }
    }
    return castResult;
}

void TargetManager::ChangeAutoAim() {
    // Flipped before the toggle is updated: if that raises Changed, OnToggleChanged finds both
    // values equal and does not flip it back.
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle) AutoAimToggle->SetChecked(UseAutoAim);
    // OnFrame stops placing the image once auto-aim is off, so it would stay wherever the glide
    // had left it.
    if (CrosshairImage) CrosshairImage->Object().SetPosition(RestPosition());
    SaveAutoAim();
}

void TargetManager::OnToggleChanged(bool checked) {
    if (checked != UseAutoAim) ChangeAutoAim();  // mirroring the value on the toggle is no change
}

void TargetManager::SaveAutoAim() {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    if (AutoAimToggle) AutoAimToggle->SetChecked(UseAutoAim);
}

}  // namespace game
