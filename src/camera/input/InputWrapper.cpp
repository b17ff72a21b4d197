#include "camera/input/InputWrapper.h"

#include "engine/input/VirtualInput.h"

namespace game {

// TODO(camera): while `Mobile` is set each of these asks MobileControls::Instance() under the same name, and with
// --touch InputManager's OnStart sets `MobileInput` and switches that host on.

float InputWrapper::GetAxis(std::string_view key) {
    return VirtualInput::Axis(key);
}

bool InputWrapper::GetButton(std::string_view key) {
    return VirtualInput::Button(key);
}

bool InputWrapper::GetButtonDown(std::string_view buttonName) {
    return VirtualInput::ButtonDown(buttonName);
}

bool InputWrapper::GetButtonUp(std::string_view buttonName) {
    return VirtualInput::ButtonUp(buttonName);
}

float InputWrapper::GetZoom(std::string_view) {
    return 0;
}

float InputWrapper::GetRotation(std::string_view) {
    return 0;
}

Vec2 InputWrapper::GetPan(std::string_view) {
    return {};
}

}  // namespace game
