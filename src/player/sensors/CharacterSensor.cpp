/*
 * Turns what touches the trigger into offers. A greeting is tried once, on entering, while
 * vehicles and metro entrances are reported for as long as they stay in it, so
 * PlayerInteractionsManager keeps hearing of each vehicle in reach.
 */
#include "player/sensors/CharacterSensor.h"

#include "engine/physics/Collider.h"
#include "npc/TalkingObject.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "world/metro/Metro.h"

namespace game {

void CharacterSensor::OnTriggerEnter(Collider& other) {
    const Ref<TalkingObject> voice = other.Object().Find<TalkingObject>();
    if (voice && voice->IsGreetingAvaible()) voice->TalkPhraseOfType(PhraseType::Greeting);
}

void CharacterSensor::OnTriggerStay(Collider& other) {
    if (const Ref<DrivableVehicle> vehicle = other.Object().FindAbove<DrivableVehicle>()) {
        PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        // While MoveToCar is set, vehicles are reported as obstacles and not as candidates for the
        // nearest.
        if (interactions.Player()->MoveToCar) {
            interactions.AddObstacle(*vehicle);
        } else {
            interactions.NewNearestVehicle(*vehicle);
        }
    }
    if (const Ref<Metro> metro = other.Object().Find<Metro>()) {
        const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        // In flight neither the button nor CurrentMetro changes.
        if (interactions.Player()->IsFlying()) return;
        interactions.GetInMetroButton->SetOn(true);
        MetroManager::Instance().CurrentMetro = metro;
    }
}

}  // namespace game
