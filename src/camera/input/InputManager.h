#pragma once

#include <array>
#include <variant>

#include "camera/input/InputType.h"
#include "core/Game.h"

namespace game {

class GameInput;

/// The input hub: the player's intentions of this frame, one slot for each `InputType`. The camera manager has the
/// active preset refill it before anything else runs, so all physics steps up to the next frame see the same values.
class InputManager : public Component {
public:
    using InputValue = std::variant<std::monostate, bool, float, Vec2, Vec3>;

    struct Input {
        bool Valid = false;  ///< written since the last clearing
        InputType Type{};
        InputValue Value;
        bool Enabled = false;  ///< presets write only enabled slots
    };
    using Inputs = std::array<Input, InputTypeCount>;

    static constexpr float DoubleClickTimeout = 0.25f;  ///< seconds

    game::InputPreset InputPreset = game::InputPreset::ThirdPerson;  ///< a change holds from the next update
    bool FilterInput = true;   ///< whether presets that follow the pointer smooth it
    bool MobileInput = false;  ///< whether `InputWrapper` answers from the camera kit's touch controls
    bool IsValid = false;      ///< updated at least once

    InputManager();

    /// Made under the camera root if there is none.
    static Ref<InputManager> Instance();

    void GameUpdate();

    Input& GetInput(InputType type) { return inputs[static_cast<size_t>(type)]; }
    /// `T` must be the slot's own kind.
    template <class T>
    T GetInput(InputType type, T defaultValue) {
        const Input& input = GetInput(type);
        return input.Valid ? std::get<T>(input.Value) : defaultValue;
    }
    Inputs& GetInputArray() { return inputs; }
    void ResetInputArray();
    void EnableInputGroup(InputGroup group, bool status);

    /// The first component of the hub's object that provides the preset; nothing changes if none does.
    void SetInputPreset(game::InputPreset preset);
    Ref<GameInput> GetInputPresetCurrent() const { return currInput; }

private:
    void OnCreate() override;
    void OnStart() override;

    static inline Ref<InputManager> instance;

    Inputs inputs;
    std::vector<Ref<GameInput>> GameInputs;
    Ref<GameInput> currInput;
};

}  // namespace game
