/*
 * Answers input queries from the touch controls or from VirtualInput. The Mobile flag, which
 * InputManager sets at each update, is read anew on every call, so a change of source takes effect
 * at once. The two sources are not combined: with Mobile set, a key held down goes unreported
 * here.
 */
#include "camera/input/InputWrapper.h"

#include "camera/kit/touch/MobileControls.h"
#include "engine/input/VirtualInput.h"

namespace game {

using kit::MobileControls;

float InputWrapper::GetAxis(std::string_view key) {
    return Mobile ? MobileControls::Instance()->GetAxis(key) : VirtualInput::Axis(key);
}

bool InputWrapper::GetButton(std::string_view key) {
    return Mobile ? MobileControls::Instance()->GetButton(key) : VirtualInput::Button(key);
}

bool InputWrapper::GetButtonDown(std::string_view buttonName) {
    return Mobile ? MobileControls::Instance()->GetButtonDown(buttonName) : VirtualInput::ButtonDown(buttonName);
}

bool InputWrapper::GetButtonUp(std::string_view buttonName) {
    return Mobile ? MobileControls::Instance()->GetButtonUp(buttonName) : VirtualInput::ButtonUp(buttonName);
}

float InputWrapper::GetZoom(std::string_view key) {
    // Zooming, like rotating and panning, has no counterpart in VirtualInput.
    return Mobile ? MobileControls::Instance()->GetZoom(key) : 0;
}

float InputWrapper::GetRotation(std::string_view key) {
    return Mobile ? MobileControls::Instance()->GetRotation(key) : 0;
}

Vec2 InputWrapper::GetPan(std::string_view key) {
    return Mobile ? MobileControls::Instance()->GetPan(key) : Vec2();
}

}  // namespace game
