#pragma once

#include "core/Game.h"
#include "core/session/Constants.h"

namespace game {

enum class ControlsType;

/// What one scene hands on to the next.
struct MApplication {
    static inline PerRun<int> CurrentLevel{1};
    static inline PerRun<Constants::MenuState> MenuState;
};

/// The switches of the game scene.
class GameManager : public Component {
public:
    static inline PerRun<bool> ShowDebugs;  ///< diagnostic log lines

    bool IsTransformersGame = false;                ///< the hero changes between a vehicle and a robot
    std::vector<ControlsType> TransformationTypes;  ///< the controls of those forms

    /// Empty when the scene has none.
    static Ref<GameManager> Instance() { return FindInstance(instance); }

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<GameManager> instance;
};

}  // namespace game
