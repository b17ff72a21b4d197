#include "player/sensors/CharacterSensor.h"

namespace game {

void CharacterSensor::OnTriggerEnter([[maybe_unused]] Collider& other) {
    // TODO(npc): a TalkingObject on `other` with IsGreetingAvaible does TalkPhraseOfType(Greeting)
}

void CharacterSensor::OnTriggerStay([[maybe_unused]] Collider& other) {
    // TODO(vehicles): a DrivableVehicle above `other` goes to PlayerInteractionsManager: AddObstacle while the hero has
    // MoveToCar, else NewNearestVehicle
    // TODO(world): for a Metro on `other`, unless the hero IsFlying: show the interactions manager's GetInMetroButton,
    // and MetroManager's CurrentMetro = it
}

}  // namespace game
