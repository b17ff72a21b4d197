// Who the city's people are, and how they stand to each other.

#include "content/people/Cast.h"

#include "content/figures/Looks.h"
#include "core/events/GameEvent.h"
#include "npc/factions/FactionsManager.h"

namespace game::content {
namespace {

// Supplies the fixed facts about the cast: stats and weapons by role, the looks each role may
// wear, and how the factions stand at the start. `RowOf` and `LooksOf` are both looked up by role,
// and a person is one role combined with an index into its looks. The relation table and its
// change event live together in `relations`, and `BuildFactions` gives the manager the same pair
// that the getters hand to other code, so they all work on one table.
RelationManager MakeRelationTable() {
    using enum Faction;
    constexpr float Hated = PlayerRelations::HostileRelationsTreshold;
    constexpr Relations Friendly = Relations::Friendly;
    constexpr Relations Hostile = Relations::Hostile;
    // Whoever is not named starts neutral. The friends of the police are those whom it is a crime to hit.
    return {{{{Gang, Hated}, {Yakuza, Hated}, {Transformer, Hated}, {BossMafia, Hated}, {ForLevelCustom, Hated}}},
            {{
                {Police, Police, Friendly},
                {Police, Civilian, Friendly},
                {Police, Military, Friendly},
                {Military, Civilian, Friendly},
                {Mafia, BossMafia, Friendly},
                {Gang, Rednecks, Hostile},
                {Mafia, Yakuza, Hostile},
                {Military, Transformer, Hostile},
            }}};
}

struct SharedRelations {
    std::shared_ptr<RelationManager> Table = std::make_shared<RelationManager>(MakeRelationTable());
    std::shared_ptr<GameEvent> Changed = std::make_shared<GameEvent>();
};

PerRun<SharedRelations> relations;

}  // namespace

// The role's number is the index, with no range check, so a new role needs its row at the same
// place. Neither weapon list may be empty, because `Person::Pick` takes a remainder by its length;
// a citizen's guns are a single `None`.
const CastRow& RowOf(Role role) {
    using enum ActionType;
    using enum Bearing;
    using enum Speaker;
    using enum WeaponNameList;
    using Side = game::Faction;
    // clang-format off
    static const CastRow rows[] = {  // in the order of `Role`
        //                                            health  exp
        {"Citizen",    Side::Civilian,       Coward,    40,   40,   Plain,      Man,   {Fists},               {None}},
        {"Policeman",  Side::Police,         Agressive, 120,  120,  Upright,    Man,   {Baton},               {Glock, Glock, Shotgun}},
        {"Soldier",    Side::Military,       Agressive, 180,  200,  Upright,    Man,   {Knife},               {M4A1}},
        {"Gangster",   Side::Gang,           Agressive, 90,   100,  Swaggering, Man,   {Bat, SmallKnife},     {Glock, Uzi}},
        {"Redneck",    Side::Rednecks,       Neutral,   130,  110,  Swaggering, Brute, {Crowbar, Axe},        {ShortShotgun, Magnum}},
        {"Mafioso",    Side::Mafia,          Agressive, 140,  150,  Upright,    Brute, {GolfClub, Fists},     {DesertEagle, Ak74}},
        {"Mafia Boss", Side::BossMafia,      Agressive, 600,  800,  Swaggering, Brute, {GolfClub},            {PKM}},
        {"Yakuza",     Side::Yakuza,         Agressive, 110,  150,  Plain,      Man,   {Knife},               {Uzi}},
        {"Outlaw",     Side::ForLevelCustom, Agressive, 100,  100,  Swaggering, Brute, {Crowbar, Bat, Knife}, {Glock, Ak74}},
        {"Robot",      Side::Transformer,    Agressive, 900,  1000, Lumbering,  Robot, {Fists},               {Lasergun}, 2.4f},
    };
    // clang-format on
    return rows[static_cast<int>(role)];
}

std::span<const Look> LooksOf(Role role) {
    switch (role) {
        case Role::Citizen: return Looks::Citizens();
        case Role::Policeman: return Looks::Police();
        case Role::Soldier: return Looks::Soldiers();
        case Role::Gangster: return Looks::StreetGang();
        case Role::Redneck: return Looks::Rednecks();
        case Role::Mafioso: return Looks::Mafia();
        // A span of one that points at the look itself, so it relies on `Looks::MafiaBoss()`
        // returning something that outlives the call.
        case Role::MafiaBoss: return {&Looks::MafiaBoss(), 1};
        case Role::Yakuza: return Looks::Yakuza();
        case Role::Outlaw: return Looks::Outlaws();
        // The first robot look is left out, so index 0 here is the second entry of
        // `Looks::Robots()`.
        case Role::Robot: return Looks::Robots().subspan(1);
    }
    // A new role needs its own case above, since `Person` takes a remainder by the size of this
    // span.
    return {};
}

// The position in this list becomes the id in `AiEnemyInfo`, so reordering the roles or adding a
// look shifts the ids after it: with three police looks, the first soldier would have id 3.
// Citizens and robots are left out.
const std::vector<const Look*>& EnemyLooks() {
    static const std::vector<const Look*> looks = [] {
        using enum Role;
        std::vector<const Look*> all;
        for (const Role role : {Policeman, Soldier, Gangster, Redneck, Mafioso, MafiaBoss, Yakuza, Outlaw}) {
            // Addresses are kept, not copies, because `AddModel` finds a person's look by
            // comparing pointers.
            for (const Look& look : LooksOf(role)) all.push_back(&look);
        }
        return all;
    }();
    return looks;
}

std::shared_ptr<RelationManager> RelationTable() {
    return relations->Table;
}

std::shared_ptr<GameEvent> RelationChangeEvent() {
    return relations->Changed;
}

void BuildFactions() {
    FactionsManager& factions = SceneObject::Create("FactionsManager").Add<FactionsManager>();
    factions.m_RelationManager = RelationTable();
    factions.m_RelationChangeEvent = RelationChangeEvent();
}

}  // namespace game::content
