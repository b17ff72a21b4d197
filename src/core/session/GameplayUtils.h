#pragma once

namespace game::GameplayUtils {

bool OnPause();
/// Stops game time and silences the game's sounds.
void PauseGame();
/// Back to the time scale from before the pause.
void ResumeGame();
/// Writes a PNG of this frame, at a multiple of the screen's size, into the data folder.
void PerformScreenshot(int superSize = 0);

}  // namespace game::GameplayUtils
