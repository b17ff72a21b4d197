/*
 * Fits a hero into the scene and rebuilds hero templates. For a swap, the camera, minimap and
 * upgrade panels are pointed at him, the default hero's displays and buttons are lent to him, and
 * his components are then initialised. The buttons are shared objects, so switching them for one
 * hero changes them for the next, and each setup sets them again from that hero's own flags. The
 * model functions put a new model in an old one's place and relink the components that refer to
 * it.
 */
#include "player/services/PlayerSetuper.h"

#include "camera/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/progress/UpgradeManager.h"
#include "player/sensors/SurfaceSensor.h"
#include "player/strikes/SuperKick.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/map/MiniMap.h"
#include "vehicles/robots/Transformer.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

void SetAllOn(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const Ref<SceneObject>& object : objects) object->SetOn(on);
}

/// A hero who transforms does that in place of getting in and out of vehicles.
void ShowTransformationButtons(const std::vector<ControlsType>& forms) {
    using enum ControlsType;
    ControlsPanelManager& panels = *ControlsPanelManager::Instance();
    const SceneObject& onFoot = *panels.GetControlPanel(Character)->FindChild("OnGroundControls");
    // The two buttons exclude each other: with an empty list he sees the get-in button, with any
    // form at all the transformation button.
    onFoot.FindChild("Transformation")->SetOn(!forms.empty());
    onFoot.FindChild("GetInButton")->SetOn(forms.empty());
    for (const ControlsType type : {Moto, Car, Copter, Mech, Tank}) {
        const SceneObject& panel = *panels.GetControlPanel(type);
        // With forms {Car, Copter}, the transformation button shows on those two panels and is off
        // on Moto, Mech and Tank, while the get-out button is off on all five.
        panel.FindChild("Transformation")->SetOn(std::ranges::count(forms, type) > 0);
        panel.FindDescendant("GetOutButton")->SetOn(forms.empty());
    }
}

// Leaves the old object alone; the caller decides what becomes of it.
SceneObject& CopyInPlaceOf(const Template& prefab, const SceneObject& old) {
    SceneObject& model = prefab.Copy(old.Position(), old.Rotation(), old.Parent());
    for (const Ref<SkinnedRenderer>& skin : model.FindAllBelow<SkinnedRenderer>(Search::IncludeOff)) {
        skin->CastsShadows = true;
        skin->ReceivesShadows = false;
    }
    return model;
}

}  // namespace

void PlayerInitializer::Initialaize() {
    // All four components must be present, as each result is used without a test.
    Object().Find<AnimationController>()->Initialization();
    Object().Find<WeaponController>()->Initialization();
    Object().Find<Player>()->Initialization(true);
    Object().FindBelow<SurfaceSensor>()->Init();
}

void PlayerSetuper::SetUpManagers(const PlayerSetuperHelper& helper) {
    CameraManager::Instance()->SetCameraTarget(helper.Object());
    if (const Ref<MiniMap> map = MiniMap::Instance()) map->SetTarget(helper.Object());
    // The search includes switched-off objects, so a closed upgrade screen is found too.
    const Ref<UISetUpHelper> display = SceneObject::FindInScene<UISetUpHelper>(Search::IncludeOff);
    if (display && UpgradeManager::Instance()) UpgradeManager::Instance()->Panels = display->Panels;
}

void PlayerSetuper::SetUpUI(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& defaultHelper) {
    helper.WeaponController->AmmoText = defaultHelper.WeaponController->AmmoText;
    helper.WeaponController->WeaponImage = defaultHelper.WeaponController->WeaponImage;
    const Ref<SuperKick> kick = SuperKick::Of(*helper.PlayerScript);
    // The default hero is passed as both arguments when he returns; his kick then keeps its button
    // and its enabled state, whatever the helper's flag says.
    if (kick && &helper != &defaultHelper) {
        kick->SuperKickButton = SuperKick::Of(*defaultHelper.PlayerScript)->SuperKickButton;
        kick->SetEnabled(helper.SuperKick);
    }
    AnimationController& motor = *helper.AnimationController;
    const AnimationController& defaultMotor = *defaultHelper.AnimationController;
    motor.SprintButton = defaultMotor.SprintButton;
    motor.ShootRopeButtons = defaultMotor.ShootRopeButtons;
    motor.FlyInputs = defaultMotor.FlyInputs;
    // Follows the copying above, so that the shared buttons are switched and not whatever the
    // hero's own lists held.
    SetAllOn(motor.ShootRopeButtons, helper.Rope);
    SetAllOn(motor.FlyInputs, helper.SuperFly);

    helper.PlayerScript->Health.StatDisplay = defaultHelper.PlayerScript->Health.StatDisplay;
    helper.PlayerScript->stats.stamina.StatDisplay = defaultHelper.PlayerScript->stats.stamina.StatDisplay;
    ShowTransformationButtons(helper.TransformationControlsPanels);
}

SceneObject& PlayerSetuper::SwitchModel(PlayerSetuperHelper& helper, const Template& newModelPrefab,
                                        SceneObject& oldModelInstance) {
    SceneObject& model = CopyInPlaceOf(newModelPrefab, oldModelInstance);
    for (const char* name : {"WeaponsPlaceholder", "HookPlaceholder", "LeftWeaponsPlaceholder"}) {
        const Ref<SceneObject> placeholder = oldModelInstance.FindDescendant(name);
        if (!placeholder) continue;
        // The hand is matched by bone name, so the new model needs a bone named like the
        // placeholder's old parent.
        const Ref<SceneObject> hand = model.FindDescendant(placeholder->Parent()->Name);
        // Removed first, or the hand would hold two children of the same name.
        if (const Ref<SceneObject> own = hand->FindChild(name)) own->Destroy();
        // Keeping the local pose leaves the placeholder set in the new hand as it was in the old
        // one.
        placeholder->SetParent(hand, Keep::LocalPose);
    }
    // The animator takes the first bones of each name that it finds.
    model.SetSiblingIndex(oldModelInstance.SiblingIndex());
    helper.AnimationController->CharacterModel = helper.PlayerScript->rootModel = model;
    // Comes after the model is in its place among its siblings, because that order decides which
    // bones are bound. The old model is still there when this returns.
    helper.Object().Find<Animator>()->Rebind();
    if (!helper.TransformationControlsPanels.empty()) helper.Object().Find<Transformer>()->robotModel = model;
    return model;
}

SceneObject& PlayerSetuper::SwitchTransformationModel(PlayerSetuperHelper& helper, const Template& newModelPrefab,
                                                      SceneObject& oldModel) {
    SceneObject& model = CopyInPlaceOf(newModelPrefab, oldModel);
    // The vehicle form starts hidden.
    model.SetOn(false);
    helper.Object().Find<Transformer>()->transformationModel = model;
    // Destroyed last, after its pose and parent have been copied; SwitchModel, by contrast, leaves
    // its old model to the caller.
    oldModel.Destroy();
    return model;
}

}  // namespace game
