#pragma once

#include "core/Game.h"

namespace game {

/// A part of the scene that stays off until a quest or a task that names its id starts.
class LevelsItem : public Component {
public:
    int id = 0;
    bool UpdateArrowPos = false;  ///< the path line leads to it

private:
    void OnSwitchedOn() override;
};

/// On a level item: keeps its respawners at work while a task needs what they spawn, so that the task can always be
/// done, however many of its people or vehicles are lost. Afterwards they rest.
class Reinforcements : public Component {
    void OnStart() override;
    void Refill();
};

class LevelsDataHandler : public Component {
public:
    std::vector<Ref<LevelsItem>> Levelitems;
};

/// On a character who is a part of a level instead of coming from a pool: he attacks whomever he sees.
class PlacedInScene : public Component {
public:
    bool updateArrowPos = false;  ///< the path line leads to him

private:
    void OnCreate() override;
    void OnSwitchedOn() override;
};

}  // namespace game
