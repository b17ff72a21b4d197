#pragma once

namespace game::content {

/// For the menu, after its screens: sends a new profile to the scene below.
void BuildPerformanceGate();
/// Draws a crowd before the menu's skyline at high quality for a few seconds, and counts the frames.
void BuildPerformanceScene();

}  // namespace game::content
