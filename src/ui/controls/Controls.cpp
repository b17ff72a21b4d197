#include "ui/controls/Controls.h"

#include "engine/input/VirtualInput.h"

namespace game {

float Controls::GetAxis(std::string_view name) {
    return engine::VirtualInput::Axis(name);
}
bool Controls::GetButton(std::string_view name) {
    return engine::VirtualInput::Button(name);
}
bool Controls::GetButtonDown(std::string_view name) {
    return engine::VirtualInput::ButtonDown(name);
}
bool Controls::GetButtonUp(std::string_view name) {
    return engine::VirtualInput::ButtonUp(name);
}

}  // namespace game
