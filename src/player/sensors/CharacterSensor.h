#pragma once

#include "core/Game.h"

namespace game {

/// The trigger round the hero that notices people who greet him, vehicles and metro entrances.
class CharacterSensor : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace game
