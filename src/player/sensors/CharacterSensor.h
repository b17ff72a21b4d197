#pragma once

#include "core/Game.h"

namespace game {

/// The trigger round the hero that notices people who greet him, vehicles and metro entrances.
class CharacterSensor : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

// TODO(npc): NPCSensor, the trigger that feeds a SmartHumanoidController its targets, belongs beside this class

}  // namespace game
