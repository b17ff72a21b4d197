/*
 * Builds JSON from the inside out: Text and Number make single values, and List and Object join
 * them without quoting or checking, so a raw string has to pass through Text first.
 */
#include "app/driver/Json.h"

#include <fmt/core.h>

namespace game::app::Json {
namespace {

std::string Joined(const std::vector<std::string>& values) {
    std::string joined;
    for (const std::string& value : values) joined += (joined.empty() ? "" : ", ") + value;
    return joined;
}

}  // namespace

std::string Text(std::string_view text) {
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c < ' ' ? fmt::format("\\u{:04x}", c) : std::string(1, static_cast<char>(c));
    }
    return quoted + '"';
}

std::string Number(double value) {
    // JSON has no NaN or infinity. 1.23456 becomes 1.235.
    return std::isfinite(value) ? fmt::format("{}", std::round(value * 1000) / 1000) : "null";
}

std::string Position(engine::Vec3 position) {
    return List({Number(position.x), Number(position.y), Number(position.z)});
}

std::string List(const std::vector<std::string>& values) {
    return '[' + Joined(values) + ']';
}

std::string Object(const Fields& fields) {
    std::vector<std::string> members;
    for (const auto& [name, value] : fields) members.push_back(Text(name) + ": " + value);
    return '{' + Joined(members) + '}';
}

}  // namespace game::app::Json
