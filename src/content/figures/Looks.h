#pragma once

#include <span>

#include "content/figures/Look.h"

/// The cast. Each group differs from the others in outline as well as in colour.
namespace game::content::Looks {

const Look& Hero();

std::span<const Look> Citizens();
std::span<const Look> Police();
std::span<const Look> Soldiers();
/// Purple hoods, masks and chains.
std::span<const Look> StreetGang();
/// Beards, bellies, overalls and wide hats.
std::span<const Look> Rednecks();
/// Long dark coats and fedoras.
std::span<const Look> Mafia();
const Look& MafiaBoss();
/// Lean, in white and crimson, a scabbard on the back.
std::span<const Look> Yakuza();
/// Wreckers in lime, with crests and scrap armour: the enemies of set missions.
std::span<const Look> Outlaws();
/// Of a person's height; scale the model for a giant. The first is the hero's other self.
std::span<const Look> Robots();

}  // namespace game::content::Looks
