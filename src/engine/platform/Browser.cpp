/*
 * Checks an address's prefix and characters, then lets SDL open it in a windowed run.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace engine {

bool OpenInBrowser(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // Unsigned, so that the bytes of UTF-8 letters do not count as control characters.
    if (!isWeb || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("not a web address: {}", address);
        return false;
    }
    return App::Options().Windowed && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine
