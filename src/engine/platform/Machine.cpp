#include "engine/platform/Machine.h"

#include <SDL.h>

namespace engine::Machine {

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

}  // namespace engine::Machine
