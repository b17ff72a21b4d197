#include "content/figures/animators/hero/HeroAbilities.h"
#include "content/figures/clips/SeatClips.h"
#include "vehicles/VehicleType.h"

namespace game::content::HeroAbilities {
namespace {

/// A state that a trigger starts for one kind of vehicle, and that leads on to `next`.
Transition& AddMove(AnimatorLayer& base, const std::string& name, AnimationClip clip, const std::string& trigger,
                    VehicleType kind, const std::string& next) {
    base.Add(name, std::move(clip)).Solo().To(next).After(1).Fade(0.1f);
    // Getting out may begin by putting him on the other side, which a fade would show.
    return base.AnyTo(name)
        .When(trigger)
        .WhenIs("VehicleType", static_cast<int>(kind))
        .Fade(trigger == "GetIn" ? 0.12f : 0);
}

}  // namespace

void AddDriving(StateMachine& machine) {
    using enum VehicleType;
    machine.Ints({"VehicleType"});
    machine.Triggers({"GetIn", "GetOut"});
    machine.Bools({"CharacterLeftFromVehicle", "JumpOut", "ForceGet"});
    AnimatorLayer& base = machine.Base();

    base.Add("SitInCar", Clips::SitInCar()).Solo();
    AddMove(base, "SeizeCar", Clips::SeizeCar(), "GetIn", Car, "SitInCar").When("ForceGet");
    AddMove(base, "GetIntoCar", Clips::GetIntoCar(), "GetIn", Car, "SitInCar");
    AddMove(base, "DiveFromCar", Clips::DiveFromCar(), "GetOut", Car, "Grounded").When("JumpOut");
    AddMove(base, "GetOutOfCar", Clips::GetOutOfCar(), "GetOut", Car, "Grounded");

    // A helicopter's seat is where a car's is.
    AddMove(base, "GetIntoCopter", Clips::GetIntoCopter(), "GetIn", Copter, "SitInCar");
    AddMove(base, "DiveFromCopter", Clips::DiveFromCar(), "GetOut", Copter, "Grounded").When("JumpOut");
    AddMove(base, "GetOutOfCopter", Clips::GetOutOfCar(), "GetOut", Copter, "Grounded");

    for (const BodySide side : {BodySide::Left, BodySide::Right}) {
        const bool isLeft = side == BodySide::Left;
        const std::string suffix = isLeft ? "Left" : "Right";
        base.Add("Ride" + suffix, Clips::Ride(side)).Solo();
        AddMove(base, "Mount" + suffix, Clips::Mount(side), "GetIn", Motorbike, "Ride" + suffix)
            .WhenIs("CharacterLeftFromVehicle", isLeft);
        AddMove(base, "Dismount" + suffix, Clips::Dismount(side), "GetOut", Motorbike, "Grounded")
            .WhenIs("CharacterLeftFromVehicle", isLeft);
    }
}

}  // namespace game::content::HeroAbilities
