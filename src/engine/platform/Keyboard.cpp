/*
 * Looks the name up among SDL's scancodes; an empty name gives false.
 */
#include "engine/platform/Keyboard.h"

#include <SDL.h>

namespace engine {

bool IsKeyName(const std::string& name) {
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

}  // namespace engine
