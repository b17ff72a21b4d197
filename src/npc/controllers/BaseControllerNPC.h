#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"

namespace game {

class BaseNPC;

/// What a walking character rides.
enum class HumanoidBehaiviour { Walk, Idel, SkateBoard, HoverBoard, Gyro, SmallBicycle };

/// A character's brain: a pooled object that is a child of whoever has borrowed it.
class BaseControllerNPC : public Component {
public:
    AnimatorController AnimatorWithController;  ///< what the character's animator plays meanwhile; optional
    HumanoidBehaiviour behaiviour = HumanoidBehaiviour::Walk;
    Ref<SceneObject> behvObject;  ///< the thing ridden
    Template dummyPropObject;     ///< what is left lying when the rider gets off

    Ref<BaseNPC> CurrentControlledNpc;
    bool IsInited = false;

    virtual void Init(BaseNPC& npc);
    virtual void DeInit();
    void ChangeBehaviour() { behaiviour = HumanoidBehaiviour::Idel; }
};

}  // namespace game
