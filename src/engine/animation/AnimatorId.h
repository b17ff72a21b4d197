#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The hashed name of an animator parameter or state. Strings convert to it; a `constexpr AnimatorId` is hashed only
/// once.
class AnimatorId {
public:
    constexpr AnimatorId() = default;
    constexpr AnimatorId(std::string_view name) : hash(2166136261u) {
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorId&) const = default;
    constexpr uint32_t Hash() const { return hash; }

private:
    uint32_t hash = 0;
};

}  // namespace engine
