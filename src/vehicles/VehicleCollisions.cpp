// What a collision does to a DrivableVehicle: sound, sparks and damage.

#include "core/sound/PointSoundManager.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/controllers/VehicleController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {
namespace {

// m/s
constexpr float StrongHitSpeed = 30;
constexpr float AudibleHitSpeed = 7;  // against people and vehicles
constexpr float AudiblePropSpeed = 2;

constexpr float LightPropMass = 5;

bool IsRobotHero(const SceneObject& object) {
    return object.Tag == "Player" && PlayerInteractionsManager::Instance()->Player()->IsTransformer;
}

}  // namespace

void OnCollisionEnterRerouting::OnContactBegin(const Contact& contact) {
    if (Reciever) Reciever->OnContactBegin(contact);
}

void DrivableVehicle::OnContactBegin(const Contact& contact) {
    CollisionEffects(contact);
    if (std::abs(contact.ImpactSpeed()) < SpeedForImpact) return;
    CollisionDamage(contact);
    OnCollisionSpecific(contact);
}

void DrivableVehicle::CollisionDamage(const Contact& contact) {
    // A contact may begin while the two already part, as when a tail swings off a wall: that is no blow, and its
    // negative damage would mend both.
    if (contact.ImpactSpeed() < 0) return;
    const SceneObject& other = *contact.OtherObject;
    const float damage = contact.ImpactSpeed() * DamagePerSpeed;
    if (other.Layer() == Layer::BigDynamic) {
        Ref<VehicleStatus> victim = other.FindBelow<VehicleStatus>();
        if (!victim) victim = other.FindAbove<VehicleStatus>();
        const Vec3 direction = Normalized(contact.Point - Object().Position());
        // The blow is its driver's only when his car drives into the other: a car run into at a standstill makes no
        // attacker of the one at its wheel.
        const Ref<HitEntity> owner = DrivesInto(contact) ? Ref<HitEntity>(CurrentDriver) : nullptr;
        if (victim) victim->OnHit(DamageType::Collision, owner, damage, contact.Point, direction);
    }
    constexpr LayerMask Hard = MaskOf({Layer::ComplexStaticObject, Layer::SimpleStaticObject, Layer::Terrain});
    if (DamagingFromCollision && HasLayer(Hard, other.Layer())) {
        GetVehicleStatus()->OnHit(DamageType::Collision, CurrentDriver, damage, contact.Point, contact.Normal);
    }
}

bool DrivableVehicle::DrivesInto(const Contact& contact) const {
    // The normal points out of the other towards this one, and the impulse is the one this one was given.
    return ClosesAtLeastHalf(-contact.Normal, contact.Impulse, contact.ImpactSpeed());
}

bool DrivableVehicle::DroveInto(const Contact& struck) const {
    // The normal points out of this one, and the impulse is the one the other was given, this one's turned about.
    return ClosesAtLeastHalf(struck.Normal, -struck.Impulse, struck.ImpactSpeed());
}

bool DrivableVehicle::ClosesAtLeastHalf(Vec3 towards, Vec3 impulse, float impactSpeed) const {
    const Ref<Body> body = MainRigidbody();
    if (!body || body->Mass() <= 0) return true;
    // Its speed towards the other before the blow: the impulse that the contact gave it is taken off again.
    return Dot(body->Velocity() - impulse / body->Mass(), towards) >= impactSpeed / 2;
}

void DrivableVehicle::CollisionEffects(const Contact& contact) {
    const int layer = contact.OtherObject->Layer();
    const float speed = std::abs(contact.ImpactSpeed());
    const auto play = [&](TypeOfSound sound) { PointSoundManager::Instance()->PlaySoundAtPoint(contact.Point, sound); };
    const auto crash = [&](TypeOfSound sound) {
        play(speed < StrongHitSpeed ? sound : TypeOfSound::StrongCarHit);
        if (controller) controller->Particles(contact);
    };

    if (layer == Layer::Character && speed > AudibleHitSpeed) {
        play(IsRobotHero(*contact.OtherObject) ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
    } else if (layer == Layer::SimpleStaticObject || layer == Layer::ComplexStaticObject) {
        crash(TypeOfSound::CarHit);
    } else if ((layer == Layer::BigDynamic && speed > AudibleHitSpeed) || layer == Layer::Default) {
        crash(TypeOfSound::CarHitCar);
    } else if (layer == Layer::SmallDynamic && speed > AudiblePropSpeed) {
        if (!contact.OtherBody) {
            crash(TypeOfSound::CarHit);
        } else if (contact.OtherBody->Mass() < LightPropMass && hitTimer < 0) {
            hitTimer = 1;
            play(TypeOfSound::CarHitHuman);
        }
    }
}

}  // namespace game
