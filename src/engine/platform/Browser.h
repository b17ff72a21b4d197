#pragma once

#include <string>

namespace engine {

/// Hands an http or https address to the desktop's browser, and tells whether it did. Anything else is refused.
bool OpenInBrowser(const std::string& address);

}  // namespace engine
