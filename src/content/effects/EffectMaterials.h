#pragma once

#include "engine/render/Material.h"

/// White materials for particles, lines and sprites to colour. They are shared: to change one, take
/// `Renderer::OwnMaterial`.
namespace game::content::EffectMaterials {

const engine::MaterialPtr& Puff();    ///< a lumpy cloud that takes the daylight: smoke, dust, spray
const engine::MaterialPtr& Flame();   ///< the same cloud, shining
const engine::MaterialPtr& Drop();    ///< a sharp dot that takes the daylight: blood, water, grit
const engine::MaterialPtr& Ripple();  ///< a ring that takes the daylight
const engine::MaterialPtr& Spark();   ///< a sharp dot, shining; keeps its colour against a bright sky
const engine::MaterialPtr& Halo();    ///< a soft added dot
const engine::MaterialPtr& Star();    ///< a spiky flash
const engine::MaterialPtr& Strand();  ///< for lines: shining, with soft edges
/// For meshes: added at night only, fading from the middle of each quad. Pools of light under lamps.
const engine::MaterialPtr& NightPool();

}  // namespace game::content::EffectMaterials
