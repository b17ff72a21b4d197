#pragma once

#include <variant>

#include "engine/Engine.h"

namespace game::app {

enum class Program { Game, Drive };

/// The options that the command line asks for; or, after printing the help or one line about what is wrong, the exit
/// status.
std::variant<engine::EngineOptions, int> ReadCommandLine(Program program, int argc, char** argv);

}  // namespace game::app
