#pragma once

#include "camera/modes/Modes.h"
#include "core/Game.h"
#include "ui/controls/Controls.h"

namespace game {

class AnimationController;
class Player;
class WeaponController;

/// Brings a hero's components up in the order in which they need each other.
class PlayerInitializer : public Component {
public:
    void Initialaize();
};

/// On each hero template: his parts, and what the scene must do differently for him.
class PlayerSetuperHelper : public Component {
public:
    Ref<Player> PlayerScript;
    Ref<game::WeaponController> WeaponController;
    Ref<game::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;

    Modes::Type CameraModeType = Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";
    bool Rope = false;        ///< of his own, without the rope item in a slot
    bool ClimbWalls = false;  ///< of his own, without the wall-climbing item in a slot
    bool SuperFly = false;
    bool SuperKick = false;
    std::vector<ControlsType> TransformationControlsPanels;  ///< empty for a hero who cannot transform
};

/// Prepares the scene for a new hero.
namespace PlayerSetuper {

/// Points the camera, the minimap and the upgrade screen at him.
void SetUpManagers(const PlayerSetuperHelper& helper);
/// Hands him the default hero's displays and buttons, and shows only the buttons that he can use.
void SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper);

/// For templates: gives the hero a new model in the old one's place, with whatever the old one held in its hands.
SceneObject& SwitchModel(PlayerSetuperHelper& helper, const Template& newModelPrefab, SceneObject& oldModelInstance);
/// For templates: replaces the model of a transformer's vehicle form.
SceneObject& SwitchTransformationModel(PlayerSetuperHelper& helper, const Template& newModelPrefab,
                                       SceneObject& oldModel);

}  // namespace PlayerSetuper
}  // namespace game
