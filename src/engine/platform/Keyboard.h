#pragma once

#include <string>

namespace engine {

/// Whether SDL has a key of that name, also one that `Key` does not list.
bool IsKeyName(const std::string& name);

}  // namespace engine
