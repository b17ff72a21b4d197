#pragma once

#include "core/Game.h"
#include "player/damage/ForceMultipliers.h"

namespace engine {
class Body;
}

namespace game {

class AnimationController;
class HitEntity;
class Human;
class HumanoidStatusNPC;
class Player;

/// On a trigger in front of the hero: offers to kick the first thing that comes into it. The kick's item enables it.
class SuperKick : public Component {
public:
    static constexpr float MaxKickDistance = 5;
    /// From the press to the hit.
    static inline PerRun<bool> isInKickState;

    Ref<SceneObject> SuperKickButton;
    LayerMask TargetLayerMask = 0;
    float TimeOffsetForAnimation = 0.5f;  ///< seconds from the press to the hit
    float kickDamage = 100;
    float HorizontalPushForce = 700;  ///< N for one step, as is the next
    float VerticalPushForce = 250;
    bool IgnoreMass = true;  ///< the forces are for each kilogram
    int staminaForKick = 50;
    ForceMultipliers multipliers;

    /// Of that hero, enabled or not; may be empty.
    static Ref<SuperKick> Of(const Player& hero);

    bool KickConditions() const;
    /// Forgets the target and a kick that is under way.
    void Reset();

private:
    void OnStart() override;
    void OnSwitchedOff() override { Reset(); }
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void DistanceCheck();
    void StartAnim();
    void Kick();
    void KickHuman(Human& human);
    void KickPerson(HumanoidStatusNPC& person);
    void KickLooseBody(Body& body);
    void KickVehicle(Body& body);
    void Hurt(HitEntity& victim, float damage) const;
    void Push(Body& body, float multiplier) const;

    Ref<Player> player;
    Ref<AnimationController> animationController;
    Ref<Collider> lastTarget;
    Vec3 hitPosition;
    float kickTimer = 0;  ///< a kick needs it below 0
};

}  // namespace game
