/*
 * Owns the input slots and has the active preset fill them once per update. OnCreate collects the
 * presets on the same object, picks the configured one and enables all the slots. GameUpdate then
 * clears, switches the preset if the public field has changed, and fills, in that order.
 */
#include "camera/input/InputManager.h"

#include "camera/CameraInstance.h"
#include "camera/input/GameInput.h"
#include "camera/input/InputWrapper.h"
#include "camera/kit/touch/MobileControls.h"
#include "engine/Engine.h"

namespace game {

InputManager::InputManager() {
    // The type equals the index, which lets EnableInputGroup sort a slot by its own type.
    for (int i = 0; i < InputTypeCount; ++i) inputs[i].Type = static_cast<InputType>(i);
}

Ref<InputManager> InputManager::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<InputManager>("CameraInput");
    return instance;
}

void InputManager::OnCreate() {
    instance = this;
    GameInputs = Object().FindAll<GameInput>();
    // GameUpdate relies on `currInput`, so the object must carry a component for the configured
    // preset.
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart() {
    if (!App::Options().MouseIsFinger) return;
    MobileInput = true;
    kit::MobileControls::Instance()->SetEnabled(true);
    kit::MobileControls::Instance()->Object().SetOn(true);
}

void InputManager::GameUpdate() {
    InputWrapper::Mobile = MobileInput;
    IsValid = true;
    // The preset active so far decides whether to clear; a switch below affects the fill.
    if (currInput->ResetInputArray()) ResetInputArray();
    if (currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

void InputManager::ResetInputArray() {
    for (Input& input : inputs) input.Valid = false;
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (Input& input : inputs) {
        // Depends on the enum's order: Aim sorts before Fire, Crouch after it.
        const InputGroup own = input.Type < InputType::Fire ? InputGroup::CameraMove : InputGroup::Character;
        if (group == own || group == InputGroup::All) input.Enabled = status;
    }
}

void InputManager::SetInputPreset(game::InputPreset preset) {
    for (const Ref<GameInput>& candidate : GameInputs) {
        if (candidate->PresetType() != preset) continue;
        currInput = candidate;
        InputPreset = preset;
        return;
    }
}

}  // namespace game
