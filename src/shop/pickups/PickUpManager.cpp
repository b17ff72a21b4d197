/*
 * Places pick-ups from templates and limits how many dropped ones lie about. Each `Generate`
 * method filters the templates by component, then goes through `PlacePickupPrefab` to
 * `RegisterPickup`, which keeps the list in order of age. A pick-up leaves that list when it is
 * taken, returned to its pool or pushed out by a newer one.
 */
#include "shop/pickups/PickUpManager.h"

#include "core/pool/PoolManager.h"
#include "core/sound/PointSoundManager.h"
#include "core/util/EnumNames.h"
#include "weapons/WeaponKinds.h"

namespace game {

PickUpManager& PickUpManager::Instance() {
    return FindInstance(instance) ? *instance : SceneObject::Create("PickUpManager").Add<PickUpManager>();
}

template <class T>
std::vector<TemplateOf<PickUp>> PickUpManager::Matching(const std::function<bool(const T&)>& test) const {
    std::vector<TemplateOf<PickUp>> matching;
    for (const TemplateOf<PickUp>& prefab : Pickups) {
        const Ref<T> pickup = prefab.Object().Find<T>();
        // An empty test accepts every template that has the component. Matches keep the order of
        // `Pickups`, on which the callers' choice of first or last depends.
        if (pickup && (!test || test(*pickup))) matching.push_back(prefab);
    }
    return matching;
}

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    const auto prefabs = Matching<MoneyPickup>();
    if (prefabs.empty()) throw std::runtime_error("Pickup Money not assigned!");
    PlacePickupPrefab(prefabs.front(), position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType) {
    const auto prefabs = Matching<BulletsPickup>([=](const auto& pickup) { return pickup.BulletType == bulletsType; });
    if (prefabs.empty())
        throw std::runtime_error("Pickup bullets for weapon " + EnumName(bulletsType) + " not assigned!");
    PlacePickupPrefab(prefabs.front(), position);
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    const auto prefabs = Matching<EnergyPickup>();
    if (prefabs.empty()) throw std::runtime_error("Energy prefab not assigned!");
    // Takes the last match, where the other kinds take the first, so with several energy templates
    // their order matters.
    PlacePickupPrefab(prefabs.back(), position);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    // The draw gives 0, 1 or 2, which are Small, Medium and Large. It is made once, before the
    // filter, so all templates are tested against the same size.
    const HealthPackType size =
        healthPackType == HealthPackType::Random ? static_cast<HealthPackType>(Random().Range(0, 3)) : healthPackType;
    const auto prefabs = Matching<HealthPickup>([=](const auto& pickup) { return pickup.HealthPackType == size; });
    if (prefabs.empty())
        throw std::runtime_error("Pickup for Helathpack type of " + EnumName(healthPackType) + " not assigned!");
    PlacePickupPrefab(prefabs.front(), position);
}

void PickUpManager::PlacePickupPrefab(const TemplateOf<PickUp>& prefab, Vec3 position) {
    RegisterPickup(*PoolManager::Instance().GetFromPool(prefab, position));
}

void PickUpManager::RegisterPickup(PickUp& pickup) {
    // Destroyed pick-ups leave empty references, which would otherwise use up places under the
    // limit.
    std::erase(dropedPickup, nullptr);
    // With 20 in the list, the 21st pushes out the first, so the list never grows beyond 20.
    if (dropedPickup.size() >= MaxPlacedPickups) {
        // Held in a copy, because erasing the entry ends the one in the list.
        const Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.erase(dropedPickup.begin());
        PoolManager::Instance().ReturnToPool(oldest);
        // Makes `PickupWasTaked` true for a pushed-out pick-up as well, until its next use clears
        // the mark.
        oldest->wasTaken = true;
    }
    dropedPickup.push_back(pickup);
    // Covers returns that don't pass through here, such as leaving the active sectors. Without it
    // a pooled object would keep its place in the list.
    PoolManager::Instance().AddBeforeReturnEvent(pickup,
                                                 {this, [this, &pickup] { std::erase(dropedPickup, &pickup); }});
}

void PickUpManager::OnTakedPickup(PickUp& pickup) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(pickup.Object().Position(), SoundOf(pickup.Kind()));
    pickup.wasTaken = true;
    // Does nothing for a pick-up that was never registered.
    std::erase(dropedPickup, &pickup);
}

const AudioClip* PickUpManager::SoundOf(PickupType kind) const {
    switch (kind) {
        case PickupType::Money: return MoneyPickupSound;
        case PickupType::Bullets: return BulletsPickupSound;
        case PickupType::HealthPack: return HealthPackPickupSound;
        case PickupType::QuestItem: return QuestItemPickupSound;
        // Energy, weapon and collection pick-ups get no clip here; a collection element can play
        // its own sound in its `TakePickUp`.
        default: return nullptr;
    }
}

}  // namespace game
