#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {
class Texture;
}

/// Immediate-mode panels for developers, to be called from `Component::OnDeveloperPanel`. Positions are pixels from the
/// top left. A widget returns true when the developer has just changed or pressed it.
namespace engine::DevPanel {

/// A movable, scrolling window, first placed at `area`. The widgets go inside `body`, one to a row.
void Window(std::string_view title, Rect area, const std::function<void()>& body);

void Label(std::string_view text);
/// A line across the window, with an optional heading.
void Separator(std::string_view heading = {});
/// Puts the next widget beside the last one, or `x` pixels from the window's left edge.
void SameRow(float x = 0);
bool Button(std::string_view label);
bool Toggle(std::string_view label, bool& value);
bool Slider(std::string_view label, float& value, float min, float max);
/// A `width` of 0 takes the rest of the row.
bool TextField(std::string_view label, std::string& text, float width = 0);

/// These stand anywhere on the screen, outside any window.
void Box(Rect area, Color color);
void Caption(Vec2 position, std::string_view text, float fontSize, Color color);
/// `shown` is the share of its width, from the left, that is drawn.
void Picture(Rect area, std::shared_ptr<const Texture> picture, float shown = 1);

/// Whether a window was shown in the latest frame, and whether the mouse is busy with one.
bool IsShowing();
bool HasMouse();

/// Whether the latest frame showed a button or a toggle with that label.
bool Shows(std::string_view label);
/// Presses it in the next frame and releases it in the one after.
void Tap(std::string_view label);

/// For the engine: runs `OnDeveloperPanel`.
void RunFrame();

}  // namespace engine::DevPanel
