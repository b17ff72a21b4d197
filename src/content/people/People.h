#pragma once

#include <memory>
#include <span>
#include <vector>

#include "content/figures/Figure.h"
#include "npc/BaseNPC.h"
#include "npc/controllers/BaseControllerNPC.h"
#include "npc/factions/Faction.h"

namespace game {
class GameEvent;
class ObjectRespawner;
class RelationManager;
}  // namespace game

namespace game::content {

struct Spot;

enum class Role { Citizen, Policeman, Soldier, Gangster, Redneck, Mafioso, MafiaBoss, Yakuza, Outlaw, Robot };

/// A gunman has a melee weapon too. Citizens have only their fists, whatever is asked for.
enum class Armament { Melee, Gun };

/// A pooled character, named like "Gangster 2" or "Policeman 1 armed". `look` wraps round `LooksOf(role)`. Out of the
/// pool he stands still; he has all three controllers, so a spawner may set `QuietControllerType` and change to it.
TemplateOf<HumanoidNPC> PersonTemplate(Role role, int look = 0, Armament armament = Armament::Melee);
/// A citizen who walks the sidewalks, or rides along them.
TemplateOf<HumanoidNPC> PedestrianTemplate(int look, HumanoidBehaiviour ride = HumanoidBehaiviour::Walk);
std::span<const Look> LooksOf(Role role);
/// Of all who can be taken down, by `AiEnemyInfo::Id`: everybody but citizens and robots.
const std::vector<const Look*>& EnemyLooks();

/// The body that stands for a fallen character.
Template RagdollTemplate(Role role, int look);
/// What any ragdoll, the hero's too, needs to be hurt and to get up. That ragdoll needs an `Animator` on its top
/// object.
Template WakeUperTemplate();

/// Shared by the scene's `FactionsManager` and whoever shows a standing.
std::shared_ptr<RelationManager> RelationTable();
std::shared_ptr<GameEvent> RelationChangeEvent();
void BuildFactions();

/// Adds a respawner below `parent`. `StashManager::UpdateObjects` lists it.
ObjectRespawner& AddRespawner(SceneObject& parent, const Spot& spot, Template prefab, float respawnSeconds);
/// People standing about, gang corners and guards. No corner stands in `storyYards`, which the jobs fought there fill.
void BuildStreetLife(std::span<const Vec3> storyYards);
/// After the screens, where they show their progress.
void BuildCashMachines();

}  // namespace game::content
