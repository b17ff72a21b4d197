#pragma once

#include <vector>

#include "npc/controllers/BaseControllerNPC.h"
#include "player/motor/MotorAbility.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Marks a board or a small bicycle that lies in the world. Its trigger is how near the hero must come.
class PropPickUpDummy : public Component {
public:
    HumanoidBehaiviour type = HumanoidBehaiviour::SkateBoard;
};

/// Lets the hero ride what a `PropPickUpDummy` marks. He rides a copy of his own, and carries the world's one hidden
/// until he gets off. The motor's `isSkating` tells whether he rides.
class CharacterPropsController : public MotorAbility {
public:
    struct Prop {
        HumanoidBehaiviour behaviour = HumanoidBehaiviour::SkateBoard;
        Ref<SceneObject> propObject;  ///< his own copy
        float speed = 0;              ///< m/s while sprinting
        Vec3 RootPlayerPosition;      ///< of his model while he rides
        Vec3 rootPlayerRotation;
        Ref<SceneObject> leftHand, rightHand;  ///< optional
        Ref<SceneObject> leftLeg, rightLeg;    ///< optional
    };

    static inline Ref<CharacterPropsController> instance;

    std::vector<Prop> props;
    std::vector<Ref<SceneObject>> BtnOnOff;  ///< controls that a rider has no use for
    Ref<SceneObject> GetOffBtn;
    Ref<AudioSource> audiosource;  ///< his footsteps

    /// Gets on the prop in reach, or off the one he is on or getting on.
    void PropHandles(bool value);
    /// The same for whoever must get him off, if the scene has a rider at all.
    static void Dismount();
    /// From the start of getting on.
    bool HasProp() const { return ridden != nullptr; }
    /// What the get-on button would get him on, if anything.
    Ref<PropPickUpDummy> PropInReach() const { return dummyProp; }

private:
    void OnCreate() override;
    void OnSwitchedOff() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnAnimatorIK() override;
    void AfterGroundCheck() override;
    void WriteAnimator() override;

    void GetOn();
    void TakeProp();
    void StartRiding();
    void GetOff();
    void DropProp();
    void ShowRidingControls(bool riding);
    void SetPropInReach(Ref<PropPickUpDummy> prop);

    Ref<PropPickUpDummy> dummyProp;  ///< in reach
    Ref<SceneObject> currentProp;    ///< the world's one, from getting on
    const Prop* ridden = nullptr;
    std::vector<Ref<SceneObject>> hiddenControls;
    Vec3 TempPos;  ///< the model's pose on foot
    Quat tempRot;
    float TempWeight = 0;
};

}  // namespace game
