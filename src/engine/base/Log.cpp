/*
 * Writes each line to standard error and then to one optional listener, both under a single lock,
 * so both receive the lines of several threads in the same order.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

// Recursive, so that a listener which logs does not deadlock on its own thread.
std::recursive_mutex mutex;
std::function<void(Level, std::string_view)> currentListener;

}  // namespace

void Write(Level level, std::string_view text) {
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    const std::scoped_lock lock(mutex);
    std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    if (currentListener) currentListener(level, text);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(mutex);
    currentListener = std::move(listener);
}

}  // namespace engine::Log
