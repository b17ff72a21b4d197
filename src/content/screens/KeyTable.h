#pragma once

#include <string_view>

#include "core/Game.h"

namespace engine {
class Button;
}

namespace game::content {

/// Hands the one table of keys to the engine, for the run.
void SetUpKeys();

/// Lets the key that the table has for `name` ("Map", "Shop", "Weapons", ...) click the button while that can be seen,
/// and shows the key on it.
void BindKey(Button& button, std::string_view name);

/// Shows the key of `name` at the bottom of the element while the keyboard is in use. `direction` picks the end of an
/// axis. Throws if the table has no such key. Returns the hint.
SceneObject& AddKeyHint(SceneObject& element, std::string_view name, float direction = 1);

/// As a hint writes it: "W", "Shift", "LMB".
std::string_view KeyLabel(std::string_view name, float direction = 1);

}  // namespace game::content
