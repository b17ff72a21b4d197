/*
 * Keeps one catalogue of the vehicle models, each with its kind and template, and answers from it
 * which template a model has and which models are of a kind. The catalogue is filled from the
 * tables of cars and motorcycles and then with the single vehicles, and that order is also the
 * order of the answers. Besides, it makes the two driver's status templates, which share one
 * builder.
 */
#include "content/vehicles/Vehicles.h"

#include "content/vehicles/CarModel.h"
#include "content/vehicles/MotorcycleModel.h"
#include "content/vehicles/SpecialVehicles.h"
#include "engine/physics/Collider.h"
#include "player/damage/HitEntity.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game::content {
namespace {

struct Entry {
    VehicleList Model;
    VehicleType Kind;
    Template Prefab;
};

// Filled on the first call and not changed afterwards, so iterators and references into it stay
// valid. It is returned by reference, which lets `VehicleTemplate` compare iterators from two
// separate calls.
const std::vector<Entry>& Catalogue() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> all;
        for (const CarModel& car : CarModels()) all.push_back({car.Name, VehicleType::Car, CarTemplate(car)});
        for (const MotorcycleModel& motorcycle : MotorcycleModels()) {
            all.push_back({motorcycle.Name, VehicleType::Motorbike, MotorcycleTemplate(motorcycle)});
        }
        all.push_back({VehicleList::Bike, VehicleType::Bicycle, BicycleTemplate()});
        all.push_back({VehicleList::Helicopter, VehicleType::Copter, HelicopterTemplate()});
        all.push_back({VehicleList::HoneyBadger, VehicleType::Tank, TankTemplate()});
        for (const VehicleList mech : {VehicleList::Bigfoot, VehicleList::Spider}) {
            all.push_back({mech, VehicleType::Mech, MechTemplate(mech)});
        }
        return all;
    }();
    return entries;
}

}  // namespace

TemplateOf<DrivableVehicle> VehicleTemplate(VehicleList model) {
    const auto entry = std::ranges::find(Catalogue(), model, &Entry::Model);
    return entry == Catalogue().end() ? Template() : entry->Prefab;
}

std::vector<VehicleList> ModelsOf(VehicleType kind) {
    std::vector<VehicleList> models;
    for (const Entry& entry : Catalogue()) {
        if (entry.Kind == kind) models.push_back(entry.Model);
    }
    return models;
}

namespace {

void AddDriverStatus(SceneObject& object) {
    object.SetLayer(Layer::Character);
    DriverStatus& status = object.Add<DriverStatus>();
    // The capsule reaches from the hips, at the origin, to about 0.84 m above them. As a trigger
    // it does not push against the vehicle around it.
    status.MainCollider = object.Add<CapsuleCollider>(0.25f, 0.85f, Vec3(0, 0.42f, 0)).SetTrigger();
    status.NpcShootVectorOffset = {0, 0.6f, 0};
}

}  // namespace

Template DriverStatusTemplate() {
    return {"DriverStatus", AddDriverStatus};
}

Template HeroDriverStatusTemplate() {
    return {"HeroDriverStatus", [](SceneObject& object) {
                AddDriverStatus(object);
                object.Add<CharacterSource>();
            }};
}

}  // namespace game::content
