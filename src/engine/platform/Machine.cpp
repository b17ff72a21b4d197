#include "engine/platform/Machine.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::Machine {
namespace {

constexpr std::string_view LargePageSetting = "glibc.malloc.hugetlb";

/// Whether large pages come only to those who ask: with "always" they come anyway, with "never" not at all.
bool AreLargePagesAdvisedOnly() {
    std::ifstream policy("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    return std::getline(policy, line) && line.find("[madvise]") != std::string::npos;
}

}  // namespace

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

void AskForLargePages(char** argv) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const std::string given = tunables ? tunables : "";
    if (given.find(LargePageSetting) != std::string::npos || !AreLargePagesAdvisedOnly()) return;
    const std::string asked = std::string(LargePageSetting) + "=1";
    if (setenv("GLIBC_TUNABLES", (given.empty() ? asked : given + ":" + asked).c_str(), 1) != 0) return;
    // By its own path rather than by /proc/self/exe, which would give the process the name "exe".
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (!unknown) execv(program.c_str(), argv);
    // It could not start again, and goes on as it was started.
    if (tunables) {
        setenv("GLIBC_TUNABLES", given.c_str(), 1);
    } else {
        unsetenv("GLIBC_TUNABLES");
    }
}

}  // namespace engine::Machine
