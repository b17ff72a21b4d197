#pragma once

namespace game {

/// The side that a damageable thing belongs to. The numbers are stored in the profile.
enum class Faction {
    NoneFaction,
    Player,
    Civilian,
    Gang,
    Police,
    Military,
    Rednecks,
    Mafia,
    Yakuza,
    Transformer,
    BossMafia,
    ForLevelCustom,
};

enum class Relations { Friendly, Neutral, Hostile };

}  // namespace game
