#pragma once

#include <string_view>

#include "engine/render/Texture.h"

/// Who speaks in the story.
namespace game::content::Cast {

inline constexpr std::string_view Wren = "Wren";  ///< the hero
inline constexpr std::string_view Odile = "Nurse Odile";
inline constexpr std::string_view Bex = "Bex";  ///< runs the garage
inline constexpr std::string_view Holloway = "Inspector Holloway";
inline constexpr std::string_view Tamsin = "Old Tamsin";  ///< keeps the park and the lighthouse
inline constexpr std::string_view Doldrum = "Mr Doldrum";

/// A stranger's, for any other name.
engine::TexturePtr Portrait(std::string_view name);

}  // namespace game::content::Cast
