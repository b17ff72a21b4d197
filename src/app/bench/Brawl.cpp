#include "app/bench/Brawl.h"

#include "app/bench/Benchmarks.h"
#include "content/people/People.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Explosions.h"
#include "content/weapons/Weapons.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "quests/GameEventManager.h"
#include "weapons/holder/WeaponController.h"
#include "world/traffic/TrafficManager.h"

namespace game::app::bench {
namespace {

using content::Armament;
using content::Role;

constexpr Vec3 Crossing{0, 0, -90};
constexpr int PoliceCars = 5;  ///< the traffic sends these, one for each star
constexpr int ParkedCars = 5;
constexpr int FramesPerBlast = 132;  ///< as fast as a rocket launcher is fired and reloaded
constexpr int GunSlot = 3;
constexpr float TurnPerFrame = 3;  ///< pixels of the mouse

Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

void SetPoliceStanding(float standing) {
    FactionsManager& factions = FactionsManager::Instance();
    factions.ChangePlayerRelations(Faction::Police, standing - factions.GetPlayerRelationsValue(Faction::Police));
}

/// A pool is meant to throw long before the largest crowd has been served.
void LiftLimit(const Template& prefab) {
    PoolManager::Instance().InitPoolingPrefab(prefab, 1);
    PoolManager::Instance().GetConfig(prefab)->MaximumCount = 1000;
}

}  // namespace

Brawl::Brawl(Driver& game, int characters) : driver(game), fighters(characters) {
    // Every fight is the same fight, whatever scenes came before it: the game's dice and calendar start afresh.
    Random() = RandomSource(App::Options().Seed);
    Clock::Simulate(BenchDay);
    Scenes::Load("Game");
    driver.Wait(1);
    GameEventManager::Instance()->activeAchievements.clear();  // their rewards would pause the game
    driver.Go(Crossing, 0);
    driver.Wait(2.5f);  // for the sectors to follow him

    for (const NPCControllerLink& link : content::PersonTemplate(Role::Soldier)->Controllers)
        LiftLimit(link.Controller);
    TrafficManager& traffic = TrafficManager::Instance();
    traffic.MaxCountPedestrians = 0;
    traffic.MaxCountVehicles = PoliceCars;
    traffic.CopsSpawnCooldown = 0;

    Hero().Immortal = true;
    Hero().WeaponController()->PutInSlot(content::WeaponTemplate(WeaponNameList::Ak74), GunSlot, true);
    Hero().WeaponController()->ChooseSlot(GunSlot);
    driver.KeyDown(Key::MouseLeft);
}

Brawl::~Brawl() {
    driver.KeyUp(Key::MouseLeft);
    SetPoliceStanding(0);
    Scenes::Load("Game");
    driver.Wait(1);
}

void Brawl::PlayFrame() {
    ++frame;
    SetPoliceStanding(-5 * PlayerRelations::OneStarWeight);

    // One newcomer a frame, as the game itself never brings a crowd at once.
    const auto gap = std::ranges::find(fighters, Ref<BaseNPC>());
    if (gap != fighters.end()) {
        CallFighter(*gap, gap - fighters.begin());
    } else if (vehicles.size() < ParkedCars) {
        CallVehicle();
    }
    if (frame % FramesPerBlast == 0) Blast();
    driver.MoveMouse({TurnPerFrame, 0});
}

void Brawl::CallFighter(Ref<BaseNPC>& place, size_t index) {
    const Role role = index % 2 == 0 ? Role::Policeman : Role::Soldier;
    const Armament arms = index % 3 == 0 ? Armament::Melee : Armament::Gun;
    PoolManager& pool = PoolManager::Instance();
    place = pool.GetFromPool(content::PersonTemplate(role, int(index / 2), arms), PlaceInStreet(10, 30));
    pool.AddBeforeReturnEvent(place, {this, [&place] { place = nullptr; }});
    place->TurnOn(Hero());
}

void Brawl::CallVehicle() {
    const Vec3 place = PlaceInStreet(8, 30);
    if (!Physics::OverlapSphere(place, 3, MaskOf({Layer::Character, Layer::Ragdoll, Layer::BigDynamic})).empty())
        return;
    PoolManager& pool = PoolManager::Instance();
    const auto car = pool.GetFromPool(content::VehicleTemplate(VehicleList::Police), place);
    pool.AddBeforeReturnEvent(car, {this, [this, car] { std::erase(vehicles, car); }});
    vehicles.push_back(car);
}

void Brawl::Blast() {
    const Vec3 place = PlaceInStreet(9, 20) + Axis::Up / 2.f;
    PoolManager::Instance().GetFromPool(content::ExplosionTemplate(content::Blast::Grenade), place)->Init(Hero());
}

Vec3 Brawl::PlaceInStreet(float nearest, float farthest) {
    const Quat street = Euler(0, 90.f * dice.Range(0, 4), 0);
    const float across = dice.Range(-4.f, 4.f);
    return Crossing + street * Vec3(across, 0, dice.Range(nearest, farthest));
}

}  // namespace game::app::bench
