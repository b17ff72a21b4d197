#pragma once

#include "core/Game.h"

/// Labelled rows for developer panels. Each returns whether its value has changed.
namespace game::GUIUtils {

inline constexpr float labelMaxWidth = 200;  ///< pixels

/// These two also clamp a value that was out of range, and count that as a change.
bool SliderEdit(std::string_view label, float min, float max, float& value);
bool SliderEdit(std::string_view label, int min, int max, int& value);
bool Toggle(std::string_view label, bool& value);
bool String(std::string_view label, std::string& input);
/// A text field for each component. A text that is no number leaves its own and the following ones as they are.
bool Vector2(std::string_view label, Vec2& input);
bool Vector3(std::string_view label, Vec3& input);

}  // namespace game::GUIUtils

namespace game::Popup {

/// A button that unfolds into a list. Returns true, after calling `callBack`, when an entry has been picked.
bool List(bool& showList, int& listEntry, std::string_view buttonContent, const std::vector<std::string>& list,
          const std::function<void()>& callBack);

}  // namespace game::Popup
