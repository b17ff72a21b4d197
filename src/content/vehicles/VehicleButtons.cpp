/*
 * Connects the on-screen buttons for entering and leaving vehicles to the interactions manager,
 * which must already exist, and gives it the objects and icons it needs to present them.
 */
#include "content/screens/ControlPanels.h"
#include "content/screens/Icons.h"
#include "content/vehicles/Vehicles.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game::content {

void WireVehicleButtons() {
    using Interactions = PlayerInteractionsManager;
    Interactions& interactions = *Interactions::Instance();
    // Throws if no button has this name, so the control panels must be built first.
    Button& getIn = *ControlButtons("GetInButton").at(0);
    getIn.Clicked.Add(&interactions, &Interactions::GetIntoVehicle);
    interactions.GetInVehicleButton = getIn.Object();
    interactions.GetinVehicleAnimatedIcon = getIn.Object().FindDescendant("Icon")->Find<Image>();
    interactions.GetInSprites = {{VehicleType::Car, Icon("car")},           {VehicleType::Motorbike, Icon("motorbike")},
                                 {VehicleType::Bicycle, Icon("bicycle")},   {VehicleType::Tank, Icon("tank")},
                                 {VehicleType::Copter, Icon("helicopter")}, {VehicleType::Mech, Icon("mech")},
                                 {VehicleType::Boat, Icon("boat")}};

    // Each of these buttons gets the player out, but only the one directly under "Car" is handed
    // to the manager.
    for (const Ref<Button>& getOut : ControlButtons("GetOutButton")) {
        getOut->Clicked.Add(&interactions, [&interactions] { interactions.GetOutFromVehicle(false); });
        // The other panels show theirs by themselves.
        if (getOut->Object().Parent()->Name == "Car") interactions.GetOutVehicleButton = getOut->Object();
    }
}

}  // namespace game::content
