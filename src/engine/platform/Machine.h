#pragma once

namespace engine::Machine {

int MemoryMegabytes();
int ProcessorCount();

}  // namespace engine::Machine
