#pragma once

#include <vector>

#include "core/pool/IInitable.h"
#include "core/timers/SlowUpdateProc.h"
#include "npc/TalkingObject.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace game {

class BaseControllerNPC;
class BaseStatusNPC;
class PedestrianHumanoidController;
class HitEntity;
class WaterSensor;
class WeaponForSmartHumanoidNPC;

enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian };

/// What a character does about an enemy: flees, fights until badly hurt, or fights to the end.
enum class ActionType { Coward, Neutral, Agressive };

struct NPCControllerLink {
    NPCControllerType ControllerType = NPCControllerType::None;
    TemplateOf<BaseControllerNPC> Controller;
};

/// What a controller needs to know of the character that it is lent to.
class SpecificNPCLinks : public Component {
public:
    Ref<SceneObject> Hips;
    Ref<SceneObject> Head;
    Ref<SceneObject> LeftHand;
    Ref<SceneObject> RightHand;
    std::vector<Ref<Collider>> ModelColliders;
    TemplateOf<WeaponForSmartHumanoidNPC> UsingWeapons;
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2;  ///< seconds of a flight at full speed
};

/// The top of a pooled character. It has no behaviour of its own: it borrows a controller from a pool, and swaps that
/// for the combat controller when it is alarmed. It goes back to its pool when the hero has left it behind.
class BaseNPC : public Component, public IInitable {
public:
    std::vector<NPCControllerLink> Controllers;  ///< the first of a type counts
    NPCControllerType QuietControllerType = NPCControllerType::Simple;
    Ref<Body> NPCRigidbody;
    Ref<Animator> NPCAnimator;
    Ref<SceneObject> RootModel;  ///< has the bones and the capsule
    Ref<SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;
    Ref<game::WaterSensor> WaterSensor;  ///< the first one below if empty

    void Init() override;
    void DeInit() override { DeInitCurrentController(); }

    Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    /// Returns the controller of that type; one that runs already goes on undisturbed. Throws if none is linked.
    Ref<BaseControllerNPC> ChangeController(NPCControllerType type);

    /// Turns on anyone but a friend.
    virtual void OnAlarm(Ref<HitEntity> disturber);
    /// Takes up the combat controller until the enemy, who may be empty, is gone.
    void TurnOn(Ref<HitEntity> enemy);
    void TryTalk(PhraseType type);

protected:
    /// The current controller if it is a walker's or a rider's, found once as it is taken up: the figure asks for it
    /// every time it is posed.
    Ref<PedestrianHumanoidController> CurrentRider() const { return currentRider; }

private:
    static constexpr float ToCheckSectorTime = 1;  ///< seconds of grace after leaving the pool

    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void SlowUpdate();
    void InitController(const TemplateOf<BaseControllerNPC>& controller);
    void DeInitCurrentController();

    NPCControllerType currentControllerType = NPCControllerType::None;
    Ref<BaseControllerNPC> currentNpcController;
    Ref<PedestrianHumanoidController> currentRider;
    float toCheckSectorTimer = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
};

class HumanoidNPC : public BaseNPC {
public:
    /// The moment at which a ground smash lands.
    void Smash();
    /// Moves the capsule up the model, which lifts a rider onto his board.
    void SetCapsuleCenter(float height);

private:
    void OnAnimationEvent(std::string_view name) override;
    void OnAnimatorIK() override;
};

/// Marks an enemy for the take-down, and shows again the model that the take-down hid.
class AiEnemyInfo : public Component {
public:
    int Id = 0;
    Ref<SceneObject> Model;

private:
    void OnSwitchedOn() override;
};

}  // namespace game
