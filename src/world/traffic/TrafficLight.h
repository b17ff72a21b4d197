#pragma once

#include <vector>

#include "core/Game.h"

namespace game {

/// Switches groups of objects on in turn: red, yellow, green, yellow. A group holds lamps, and unseen boxes that
/// traffic stops for. Every light takes its phase from the game's clock, so that they agree without talking.
class TrafficLight : public Component {
public:
    enum class TrafficLightColor { None = -1, Red, Yellow, Green };

    struct LightObjects {
        float ActiveTime = 0;  ///< seconds; those of red and green are halved on creation
        std::vector<Ref<SceneObject>> Objects;
    };

    bool RedFirst = false;                      ///< lights that differ in this show opposite colours
    std::vector<LightObjects> LightAndObjects;  ///< by colour

    TrafficLightColor CurrentTrafficLight() const { return static_cast<TrafficLightColor>(current); }

private:
    void OnCreate() override;
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;

    void Activate(int lamp);
    void Switch(int lamp, bool on);

    int current = -1;
    bool redPhase = false;     ///< it runs from red towards green
    double cycleTime = 0;      ///< from the middle of red to the middle of green
    double signalEndTime = 0;  ///< game time
};

}  // namespace game
