// What lies about in the city.

#include "content/Palette.h"
#include "content/catalogue/ItemIds.h"
#include "content/city/plan/CityPlan.h"
#include "content/people/People.h"
#include "content/pickups/Pickups.h"
#include "content/weapons/WeaponModels.h"
#include "core/util/EnumNames.h"
#include "engine/render/MeshBuilder.h"
#include "shop/pickups/CollectionPickUpsManager.h"
#include "shop/pickups/WeaponPickup.h"
#include "world/respawn/ObjectRespawner.h"

namespace game::content {
namespace {

// Holds for the stones and the rings only, and only if the plan has that many spots. The eggs
// number as many as the sights listed in `HidingPlaces`.
constexpr std::size_t SetSize = 10;

// `Shape` is a plain function pointer, so its lambda may capture nothing. It draws with the
// colour, gloss and glow that `Collectible` has already set on the brush.
struct CollectibleSet {
    CollectionTypes Type;
    const char* Name;
    Color Colour;
    void (*Shape)(MeshBuilder&);
};

constexpr CollectibleSet Sets[] = {
    {CollectionTypes::Quendral, "Quendral stones", Palette::Violet,
     [](MeshBuilder& mesh) {
         mesh.Lathe({}, {{0, -0.5f}, {0.34f, 0.1f}, {0.22f, 0.36f}, {0, 0.36f}}, 6);
     }},
    {CollectionTypes::Skyvault, "Skyvault rings", Palette::Gold,
     [](MeshBuilder& mesh) { mesh.Torus({}, Axis::Forward, 0.42f, 0.08f).Ellipsoid({}, Vec3(0.15f), 6); }},
    {CollectionTypes::Ovellin, "Ovellin eggs", Palette::Pink,
     [](MeshBuilder& mesh) {
         mesh.Ellipsoid({}, {0.28f, 0.4f, 0.28f}).Torus({}, {0.3f, 1, 0}, 0.38f, 0.03f);
     }},
};

// The builder keeps a reference to `set` and runs later, whenever an object is made from the
// template. Pass only entries of `Sets`, which live as long as the program; a local copy would be
// gone by then.
Template Collectible(const CollectibleSet& set) {
    return {EnumName(set.Type) + "Collectible", [&set](SceneObject& object) {
                auto& pickup = object.Add<CollectionPickup>();
                pickup.CollectionType = set.Type;
                pickup.m_ShowedName = set.Name;
                MeshBuilder mesh;
                set.Shape(mesh.Paint(set.Colour).Gloss(0.8f).Glow(set.Colour.Shaded(0.5f)));
                AddPickupLook(pickup, mesh.Build(), set.Colour);
            }};
}

/// So many of the spots, spread evenly over the list.
std::vector<Vec3> Spread(const std::vector<Spot>& spots, std::size_t count, Vec3 offset = {}) {
    std::vector<Vec3> places;
    // Keeps the places distinct when there are fewer spots than asked for. With an empty list the
    // loop does not run, and nothing is returned.
    count = std::min(count, spots.size());
    // Multiplying before dividing spreads the rounding over the list: 10 out of 25 spots takes 0,
    // 2, 5, 7, 10, 12, 15, 17, 20 and 22. The offset is in each spot's own axes.
    for (std::size_t i = 0; i < count; ++i) places.push_back(spots[i * spots.size() / count].At(offset));
    return places;
}

std::vector<Vec3> HidingPlaces(CollectionTypes type) {
    const CityPlan& plan = CityPlan::Get();
    // With no offset a stone lies in the middle of a gang corner, inside the ring of 1.5 m in
    // which the gang stands.
    if (type == CollectionTypes::Quendral) return Spread(plan.Spots(SpotKind::GangCorner), SetSize);
    if (type == CollectionTypes::Skyvault) return Spread(plan.Spots(SpotKind::Roof), SetSize);

    // The Beach and the Lighthouse are where a drowned hero is brought back, under the black screen: an egg beside
    // him there would be his without his seeing it.
    struct Sight {
        Landmark Place;
        Vec3 Offset;
    };
    using enum Landmark;
    constexpr Vec3 Beside{2, 0, 0};
    // The offsets turn with the landmark. The Beach egg is 8 m from its point and the Lighthouse
    // egg about 6.4 m, against 2 m at the other sights.
    constexpr Sight Sights[] = {{Park, Beside},          {Beach, {8, 0, 0}}, {Pier, Beside},
                                {Lighthouse, {5, 0, 4}}, {TowerTop, Beside}, {MilitaryYard, Beside}};
    std::vector<Vec3> places;
    for (const Sight& sight : Sights) places.push_back(plan.At(sight.Place).At(sight.Offset));
    return places;
}

// `position` is in the world, so callers apply their offsets first. The spot made from it has no
// heading or district of its own. Like people, a pickup comes from a respawner that is off until
// its sector wakes.
void Place(SceneObject& parent, Vec3 position, Template pickup) {
    constexpr float RespawnSeconds = 240;
    AddRespawner(parent, {position}, std::move(pickup), RespawnSeconds).ObjectType = RespawnedObjectType::Pickup;
}

Template LyingWeapon(WeaponNameList weapon) {
    return {EnumName(weapon) + "Pickup", [weapon](SceneObject& object) {
                auto& pickup = object.Add<WeaponPickup>();
                pickup.GameItemWeaponId = ItemId::Of(weapon);
                AddPickupLook(pickup, WeaponBodyMesh(weapon), Palette::Orange);
            }};
}

/// A few for those who explore.
void PlaceWeapons(SceneObject& parent) {
    const CityPlan& plan = CityPlan::Get();
    // On the quay along the harbour office, clear of it (a building's inside puts the hero back out) and of the point
    // where a drowned hero is brought back, unarmed.
    Place(parent, plan.At(Landmark::Port).At({2, 0, 6}), LyingWeapon(WeaponNameList::Crowbar));
    // On the other side of the landmark's point from the Ovellin egg, which lies at +8 on the same
    // axis.
    Place(parent, plan.At(Landmark::Beach).At({-10, 0, 0}), LyingWeapon(WeaponNameList::GolfClub));
    Place(parent, plan.At(Landmark::MilitaryYard).At({0, 0, 14}), LyingWeapon(WeaponNameList::Shotgun));
}

void PlaceSupplies(SceneObject& parent) {
    const CityPlan& plan = CityPlan::Get();
    const Template supplies[] = {Pickups::Money(), Pickups::Energy(), Pickups::Money(),
                                 Pickups::Health(HealthPackType::Medium)};
    // Counts on through both calls of `scatter`, so the cycle of four does not start afresh on the
    // roofs. After 61 places on the pavements the first roof gets 61 % 4 = 1, which is energy.
    // Money is listed twice and so makes up about half of the supplies.
    int placed = 0;
    const auto scatter = [&](SpotKind kind, std::size_t count) {
        // The 1.5 m to the side keeps supplies off the bystanders, who stand within 0.6 m of a
        // pavement spot, and off the Skyvault rings, which lie right on their roof spots.
        for (const Vec3 place : Spread(plan.Spots(kind), count, {1.5f, 0, 0})) {
            Place(parent, place, supplies[placed++ % std::size(supplies)]);
        }
    };
    scatter(SpotKind::Pavement, 61);
    scatter(SpotKind::Roof, 37);
}

}  // namespace

void PlacePickups() {
    SceneObject& supplies = SceneObject::Create("Supplies");
    PlaceSupplies(supplies);
    PlaceWeapons(supplies);

    // Collectibles hang below the object that the manager is given; supplies and weapons have a
    // parent of their own and stay out of it.
    SceneObject& container = SceneObject::Create("Collections");
    SceneObject::Create("CollectionPickUpsManager").Add<CollectionPickUpsManager>().collectionsContainer = container;
    // The loop must go by reference, since `Collectible` keeps the address of the set.
    for (const CollectibleSet& set : Sets) {
        for (const Vec3 place : HidingPlaces(set.Type)) Place(container, place, Collectible(set));
    }
}

}  // namespace game::content
