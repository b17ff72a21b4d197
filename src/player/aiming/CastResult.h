#pragma once

#include "core/Game.h"

namespace game {

class HitEntity;

enum class TargetType {
    Enemy,    ///< a living entity that is no friend of the shooter
    Default,  ///< anything else
    UseObject,
    None,
};

/// Where a shot ended.
struct CastResult {
    Ref<SceneObject> TargetObject;
    Vec3 HitPosition;  ///< the end of the ray if nothing was hit
    game::TargetType TargetType = game::TargetType::None;
    Ref<game::HitEntity> HitEntity;  ///< never the shooter
    Vec3 HitVector;
    float RayLength = 0;
};

}  // namespace game
