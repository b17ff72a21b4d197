#pragma once

#include <string>

#include "services/outside/Outside.h"

/// Events that the game logs straight into the analytics libraries. A failure is only logged.
namespace game::Analytics {

void LogEvent(const std::string& name);
void LogProgression(ProgressionStatus status, const std::string& text);

}  // namespace game::Analytics
