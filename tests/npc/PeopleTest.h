/*
 * Starts the game, clears away the people already about, and gives tests shortcuts to spawn, place
 * and inspect new ones. Spawning goes through the pool, so somebody returned to it may come back
 * as the very same object. Offsets are measured from where the hero stands at the moment of the
 * call.
 */
#pragma once

#include "content/people/People.h"
#include "core/pool/PoolManager.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "support/PlayTest.h"

namespace game {

using content::Armament;
using content::Role;

/// The hero on the hospital's forecourt, facing north, with nobody about but those whom the test brings.
class PeopleTest : public testing::PlayTest {
protected:
    PeopleTest() {
        driver->Start();
        driver->Wait(0.5f);
        // Passers-by left over from the start could otherwise join in the fights or be found by a
        // test's searches.
        for (const auto& npc : SceneObject::FindAllInScene<BaseNPC>()) PoolManager::Instance().ReturnToPool(npc);
    }

    static Player& Hero() { return *PlayerInteractionsManager::Instance()->Player(); }
    // The offset runs along the world's axes whichever way he is turned, so Near({}) is simply his
    // position.
    static Vec3 Near(Vec3 offset) { return Hero().Object().Position() + offset; }
    static float PoliceStanding() { return FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police); }
    /// What a crime leaves: half a star, and the police after him for 20 s and more.
    static void MakeWanted() { FactionsManager::Instance().CommitedACrime(); }

    /// He faces south.
    static HumanoidStatusNPC& Spawn(const Template& person, Vec3 offset) {
        return *PoolManager::Instance().GetFromPool<HumanoidStatusNPC>(person, Near(offset), Euler(0, 180, 0));
    }
    static HumanoidStatusNPC& Spawn(Role role, Vec3 offset, Armament armament = Armament::Melee) {
        return Spawn(content::PersonTemplate(role, 0, armament), offset);
    }
    static Ref<SmartHumanoidController> Fighter(const HumanoidStatusNPC& person) {
        return person.BaseNPC->CurrentController().As<SmartHumanoidController>();
    }
    static bool IsInUse(const Component& pooled) { return bool(PoolManager::Instance().PrefabOf(pooled)); }
    static float DistanceToHero(const HitEntity& entity) { return Distance(entity.Object().Position(), Near({})); }

    int RagdollCount() const {
        // Bearing the name is not enough: an object without a source is left out of the count.
        return int(std::ranges::count_if(driver->Find("Ragdoll "), [](auto object) { return bool(object->Source()); }));
    }
};

}  // namespace game
