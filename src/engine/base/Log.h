#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log goes to standard error.
namespace engine::Log {

enum class Level { Info, Warning, Error };

/// May be called from any thread.
void Write(Level level, std::string_view text);

/// Also hands every line to `listener`; an empty one ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
