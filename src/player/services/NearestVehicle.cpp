// PlayerInteractionsManager: which vehicle is offered, and the buttons for getting in and out.

#include "engine/gui/Widgets.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/ControlButtons.h"
#include "vehicles/DrivableVehicle.h"

namespace game {
namespace {

constexpr float distanceForDisableGetIn = 6;
constexpr float waitingTimeForVehicleButtons = 5;

bool IsSkating() {
    return PlayerInteractionsManager::Instance()->animationController()->isSkating;
}

}  // namespace

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    if (std::ranges::count(nearestVehicles, Ref<DrivableVehicle>(vehicle)) == 0) nearestVehicles.push_back(vehicle);
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    if (inVehicle || !Player()) return;
    const Vec3 hero = Player()->Object().Position();
    const auto distanceTo = [&](const Ref<DrivableVehicle>& vehicle) {
        return Distance(vehicle->Object().Position(), hero);
    };
    const auto isGone = [](const Ref<DrivableVehicle>& vehicle) { return !vehicle || !vehicle->IsActive(); };
    // The first one in the list sets the bar, even when it is itself too far away to be offered.
    const auto first = std::ranges::find_if_not(nearestVehicles, isGone);
    const float reference = first != nearestVehicles.end() ? distanceTo(*first) : 0;
    // Gone back to its pool, or destroyed: it sends no word when it leaves the sensor.
    std::erase_if(nearestVehicles, [&](const Ref<DrivableVehicle>& vehicle) {
        return isGone(vehicle) || distanceTo(vehicle) >= distanceForDisableGetIn;
    });
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);
    if (Player()->MoveToCar) return;

    // The bar stays where the first one put it, so the last one in the list that is no farther is offered.
    Ref<DrivableVehicle> offered;
    for (const Ref<DrivableVehicle>& vehicle : nearestVehicles) {
        if (vehicle->IsAbleToEnter() && distanceTo(vehicle) <= reference) offered = vehicle;
    }
    if (!offered) return;
    LastDrivableVehicle = offered;
    SwitchInOutVehicleButtons(true, false, false);
    // One he was beside stays listed as he swims or falls away from it within reach, as off the side of a pier: F is
    // refused meanwhile, so its button is greyed, and keeps its place, and its key, for when he is on his feet again.
    if (const Ref<Button> getIn = GetInVehicleButton->Find<Button>()) getIn->Interactable = IsFreeToGetIn();
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType());

    if (!wait && !outFromCar && !IsSkating()) {
        GetInVehicleButton->SetOn(vehicleIn);
        GetOutVehicleButton->SetOn(vehicleOut);
        return;
    }
    CallLater("SwitchVehicleButtons", waitingTimeForVehicleButtons, [this, vehicleOut] {
        if (!IsSkating()) {
            // Back after the wait, mostly for the car he has just left, it is no new offer and takes no key from one.
            if (currentStateForGetInButton) {
                InputButton::ShowBehindOthers(*GetInVehicleButton);
            } else {
                GetInVehicleButton->SetOn(false);
            }
        }
        GetOutVehicleButton->SetOn(vehicleOut);
        outFromCar = false;
    });
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType vehicleType) {
    const auto sprite = GetInSprites.find(vehicleType);
    if (sprite != GetInSprites.end() && GetinVehicleAnimatedIcon) GetinVehicleAnimatedIcon->Sprite = sprite->second;
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = sitInVehicle = false;
}

void PlayerInteractionsManager::VehicleTrigerOnPoint(bool val) {
    for (const Ref<SceneObject>& button : GettingOutPopupBtns) button->SetOn(val);
}

void PlayerInteractionsManager::GettingOutBtnsOff(bool val) {
    CallLater("GettingOutBtnsOff", waitingTimeForVehicleButtons, [this, val] {
        if (GetOutVehicleParentButton) GetOutVehicleParentButton->SetOn(val);
    });
}

}  // namespace game
