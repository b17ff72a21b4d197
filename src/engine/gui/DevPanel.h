#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

/// Immediate-mode panels for developers, to be called from `Component::OnDeveloperPanel`. Positions are pixels from the
/// top left. A widget returns true when the developer has just changed or pressed it.
namespace engine::DevPanel {

/// A movable, scrolling window, first placed at `area`. The widgets go inside `body`, one to a row.
void Window(std::string_view title, Rect area, const std::function<void()>& body);

void Label(std::string_view text);
/// A line across the window, with an optional heading.
void Separator(std::string_view heading = {});
/// Puts the next widget beside the last one.
void SameRow();
bool Button(std::string_view label);
bool Toggle(std::string_view label, bool& value);
bool Slider(std::string_view label, float& value, float min, float max);
/// A `width` of 0 takes the rest of the row.
bool TextField(std::string_view label, std::string& text, float width = 0);
bool SelectionGrid(const std::vector<std::string>& options, int& index, int columns);

/// These stand anywhere on the screen, outside any window.
void Box(Rect area, Color color);
void Caption(Vec2 position, std::string_view text, float fontSize, Color color);

/// Whether a window was shown in the latest frame, and whether the mouse is busy with one.
bool IsShowing();
bool HasMouse();

/// For the engine: runs `OnDeveloperPanel`.
void RunFrame();

}  // namespace engine::DevPanel
